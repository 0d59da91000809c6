/*
 * Turns elapsed Unix time into gold, with a single flag as the only state: creating the item sets
 * the flag if needed, using it pays and moves the flag forward, and the description reads it to
 * show the amount waiting.
 */
#include "items/artifacts/GoldGenerator.h"

#include <nlohmann/json.hpp>

#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "items/kinds/ItemUseWindow.h"
#include "player/PlayerManager.h"

namespace Quarn::Item::Artifacts {

namespace {

// Enough waiting for 5000 gold at the first use.
constexpr std::int64_t kFirstWaitSec = 1'800'000;

}  // namespace

ItemDict GoldGenerator::GenItemAsItemDict() {
    // Backdating by 1800000 seconds at 360 seconds per gold gives the 5000. The check matters:
    // resetting the flag for a later generator would grant that sum again.
    if (!Flag::Check(FlagName)) Flag::CreateFlag(FlagName, static_cast<int>(UnixTime::Now() - kFirstWaitSec));
    return ItemDict{{"rarity", "100"},
                    {"type", "gold_generator"},
                    {"name", std::string(ItemName)},
                    {"model", std::string(ModelPath)},
                    {"view_fov", "30"},
                    {"view_rot_x", "-19"},
                    {"view_rot_y", "0.2"},
                    {"view_rot_z", "-5.5"},
                    {"icon", std::string(ItemIcon)}};
}

void GoldGenerator::Use(std::int64_t itemID) {
    (void)itemID;
    if (Flag::Check(FlagName)) {
        const std::int64_t now = UnixTime::Now();
        const std::int64_t elapsed = now - Flag::GetValue(FlagName);
        // A refused use leaves the flag alone, so the waiting done so far still counts.
        if (elapsed >= PerMoneySec) {
            // Accrual restarts from now and not from the last whole gold: after 1000 seconds 2
            // gold are due and the other 280 seconds are not carried over.
            Flag::UpdateValue(FlagName, static_cast<int>(now));
            if (auto* player = Locator::GetPlayerManager())
                player->AddMoney(static_cast<int>(elapsed / PerMoneySec), false);
            Quarn::Sound::SEPlayer::PlayRegister();
        } else {
            Quarn::Sound::SEPlayer::PlayCannotSound();
        }
    }
    ItemUseWindow::CloseInventoryOnUseItem();
}

std::string GoldGenerator::GenItemDetail(std::int64_t id) {
    std::string text = Utility::Translate("ItemDesc/gold_generator");
    // Integer division shows whole gold only, so 719 seconds read as 1G.
    if (id != -1 && Flag::Check(FlagName))
        text += "\n" + std::to_string((UnixTime::Now() - Flag::GetValue(FlagName)) / PerMoneySec) + "G";
    return text;
}

}  // namespace Quarn::Item::Artifacts
