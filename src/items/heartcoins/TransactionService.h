#pragma once

#include "items/heartcoins/HeartCoin.h"

namespace Quarn::Item::HeartCoins {

// Reads and writes the heart-coin balance (integer status heart_coin).
class TransactionService {
  public:
    HeartCoin GetCurrentCoinFromRepository() const;
    void SaveCoinToRepository(const HeartCoin& coin) const;
    // Throws std::runtime_error "Not Enough Coin" and changes nothing when the balance is short.
    void PayFromRepository(const HeartCoin& cost) const;
};

}  // namespace Quarn::Item::HeartCoins
