/*
 * Uses the escape charm: in a dungeon it takes one from storage and opens the leave dialog,
 * elsewhere it only plays a refusal sound.
 */
#include "items/kinds/DungeonEscapeItem.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "items/kinds/ItemUseWindow.h"
#include "ui/fields/DungeonEscapeUI.h"

void DungeonEscapeItem::Use(std::int64_t itemID) {
    auto* field = Locator::GetFieldManager();
    if (field && field->IsDungeon()) {
        Storage::SubItemByID(itemID, 1);
        DungeonEscapeUI::Open(DungeonEscapeUI::Mode::entrance,
                              Utility::Translate("etc/would_you_like_to_bring_items_from_dungeon", true));
    } else {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
    }
    // Runs after either outcome, so the inventory closes on a refused use too.
    Quarn::Item::ItemUseWindow::CloseInventoryOnUseItem();
}
