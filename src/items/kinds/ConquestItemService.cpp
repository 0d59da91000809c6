/*
 * Uses the two dungeon items, chosen by name, and draws one of them at random. The flag acts at
 * once and is consumed right after the conquest; the renamer only opens a dialog, and its callback
 * does the rest. A refused use plays a sound and keeps the item.
 */
#include "items/kinds/ConquestItemService.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/util/Utility.h"
#include "dialogs/GeneralTextInputUI.h"
#include "field/FieldManager.h"
#include "items/ItemGen.h"
#include "items/ItemUtil.h"
#include "platform/core/Random.h"

namespace Quarn::Item {

using Quarn::Sound::SEPlayer;

void ConquestItemService::Use(std::int64_t itemID) {
    const auto info = Item::GetOwnItemInfoByID(itemID);
    if (info.name == ConquestFlagName)
        UseConquestFlag(itemID);
    else if (info.name == FieldRenamerName)
        UseFieldRenamer(itemID);
}

void ConquestItemService::UseConquestFlag(std::int64_t itemID) {
    auto* field = Locator::GetFieldManager();
    if (!field) {
        Utility::TransToast("etc/cannot_use_here");
        SEPlayer::PlayCannotSound();
        return;
    }
    if (field->IsConquerable()) {
        field->OnConquer();
        ItemUtil::ConsumeItem(itemID, 1);
        return;
    }
    Utility::TransToast("Field/cannot_conquer_or_already");
    SEPlayer::PlayCannotSound();
}

void ConquestItemService::UseFieldRenamer(std::int64_t itemID) {
    auto* field = Locator::GetFieldManager();
    // The null test comes first, as IsOwnDungeon needs a field. Unlike the flag, a refusal here
    // shows no toast.
    if (!field || !field->IsOwnDungeon()) {
        SEPlayer::PlayCannotSound();
        return;
    }
    Quarn::UI::GeneralTextInputUI::Generate(
        Utility::Translate("etc/change_name"), "",
        [itemID](const std::string& newName) {
            // The field is looked up again because the one seen at opening may be gone when the
            // player answers; the callback captures only the item id.
            if (auto* current = Locator::GetFieldManager()) current->ChangeReadableName(newName);
            SEPlayer::PlayPutMagickItem();
            ItemUtil::ConsumeItem(itemID, 1);
        },
        nullptr, 20, field->ReadableName());
}

ItemDict ConquestItemService::GenRandomConquestItem() {
    const int d = Engine::Random::Global().Range(0, 99);
    // 81 to 98 give the flag: 18 of the 99 values.
    return ItemGen::GenItemDictByName(d > 80 ? ConquestFlagName : FieldRenamerName);
}

}  // namespace Quarn::Item
