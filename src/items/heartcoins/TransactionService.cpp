/*
 * Moves the coin balance between the integer status store and HeartCoin values. It keeps no copy,
 * so each payment starts from the stored amount.
 */
#include "items/heartcoins/TransactionService.h"

#include <stdexcept>

#include "app/status/RepositoryLocator.h"

namespace Quarn::Item::HeartCoins {

using Models::IntStatus::KeyName;
using ServiceLocator::RepositoryLocator;

HeartCoin TransactionService::GetCurrentCoinFromRepository() const {
    return HeartCoin(RepositoryLocator::GetIntStatusRepository().Load(KeyName::heart_coin, 0));
}

void TransactionService::SaveCoinToRepository(const HeartCoin& coin) const {
    RepositoryLocator::GetIntStatusRepository().Save(KeyName::heart_coin, coin.Value());
}

void TransactionService::PayFromRepository(const HeartCoin& cost) const {
    HeartCoin balance = GetCurrentCoinFromRepository();
    // Tested before Pay, which would go below zero. A balance equal to the cost passes and leaves
    // 0.
    if (!balance.HasEnough(cost)) throw std::runtime_error("Not Enough Coin");
    balance.Pay(cost);
    SaveCoinToRepository(balance);
}

}  // namespace Quarn::Item::HeartCoins
