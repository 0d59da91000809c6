/*
 * Prepares the two action buttons each time the item viewer turns to an item. InitItemWindowButton
 * drops the click actions of the previous item, then branches on the viewer mode; the use mode
 * alone goes on to ConfigureUseButtons, which branches on the item's type. Both end in
 * SetItemWindowButton, which writes the row id, label, mode and closing behaviour into a button.
 * Kinds whose use function lives with the kind also get that function through SetCallBack, so it
 * has to run after the clearing.
 */
#include <algorithm>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/artifacts/GoldGenerator.h"
#include "items/artifacts/UsableArtifacts.h"
#include "items/chests/TreasureChestItem.h"
#include "items/kinds/ConquestItemService.h"
#include "items/kinds/DungeonEscapeItem.h"
#include "items/kinds/GeneralItemUseService.h"
#include "items/kinds/ItemPack.h"
#include "items/kinds/MagickMap.h"
#include "items/kinds/Potion.h"
#include "items/kinds/SmokeScreen.h"
#include "items/kinds/Torch.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "player/activity/PlayerActivityState.h"
#include "ui/IVCanvas.h"

// Which of the item window's two buttons an item shows, with what label, and what each does: A mostly throws the item
// away, B uses, equips, plants or takes it, by the item's kind and where the player is.

namespace Ui = Engine::Ui;
using Mode = G::ItemWindowButtonMode;
using Quarn::Item::Item;

// Two arguments can mean "leave as it is": a missing label keeps the old text, and Mode::none
// keeps the old mode. A button hidden this way therefore still holds the mode of the item before
// it, so whoever shows it again must pass a real mode. The row id and the closing behaviour are
// overwritten on every call.
void IVCanvas::SetItemWindowButton(std::string_view btnName, bool isActive, std::int64_t id,
                                   const std::optional<std::string>& label, G::ItemWindowButtonMode mode,
                                   ItemWindowButton::OnClickoMode onClickMode) {
    ItemWindowButton* button = Button(btnName);
    // A wrong button name is a programming error here, so it is logged and thrown. SetCallBack, in
    // contrast, passes over an unknown name in silence.
    if (!button) {
        Engine::Log::Error("想定しないボタン名です:{}", btnName);
        throw std::invalid_argument("想定しないボタン名です:" + std::string(btnName));
    }
    button->SetActiveWithItemID(isActive, id);
    if (label) button->Owner().Find("Text")->GetComponent<Ui::Label>()->SetTerm(*label);
    if (mode != Mode::none) button->SetItemWindowBtnMode(mode);
    button->SetOnClickMode(onClickMode);
}

// An empty action takes the present one away, after which HasClickCallBack is false.
void IVCanvas::SetCallBack(std::string_view btnName, ItemWindowButton::ClickAction action) {
    if (ItemWindowButton* button = Button(btnName)) button->SetClickCallBack(std::move(action));
}

// For callers that bring their own use function instead of going by the item's type. B gets the
// same pairing as in UseWith below, mode noget plus a click action. A's action is not touched.
void IVCanvas::SetItemButtonsAsDisposeUseCall(ItemWindowButton::ClickAction action, std::int64_t id) {
    SetItemWindowButton("A", true, id, "ItemBtn/dispose", Mode::discard_stack, ItemWindowButton::OnClickoMode::none);
    SetItemWindowButton("B", true, id, "ItemBtn/use", Mode::noget, ItemWindowButton::OnClickoMode::none);
    SetCallBack("B", std::move(action));
}

void IVCanvas::InitItemWindowButton(const Quarn::Item::Item::ItemInfo& itemInfo, ItemViewerMode mode) {
    // The buttons are reused from item to item. Without this, a hp potion shown after an item pack
    // would still carry ItemPack::Use on B, because the potion's branch sets a mode but no action.
    SetCallBack("A", {});
    SetCallBack("B", {});
    const std::int64_t id = itemInfo.id;
    using Close = ItemWindowButton::OnClickoMode;
    switch (mode) {
        // Looking only: both buttons are hidden, and their labels and modes stay as they were.
        case ItemViewerMode::look:
            SetItemWindowButton("A", false, id, std::nullopt, Mode::none, Close::none);
            SetItemWindowButton("B", false, id, std::nullopt, Mode::none, Close::none);
            break;
        case ItemViewerMode::pick:
            // An artifact cannot be declined.
            SetItemWindowButton("A", itemInfo.rarity != 100, id, "ItemBtn/dispose", Mode::noget, Close::none);
            SetItemWindowButton("B", true, id, "ItemBtn/take", Mode::get, Close::none);
            break;
        // The battle check has to follow ConfigureUseButtons, which shows A for nearly every kind;
        // done earlier, it would be undone. In battle nothing can be thrown away from here, while
        // B stays as the item's type set it.
        case ItemViewerMode::use:
            ConfigureUseButtons(itemInfo);
            if (PlayerActivityState::IsBattle())
                SetItemWindowButton("A", false, id, std::nullopt, Mode::none, Close::none);
            break;
    }
}

void IVCanvas::ConfigureUseButtons(const Quarn::Item::Item::ItemInfo& itemInfo) {
    using T = G::ItemType;
    using Close = ItemWindowButton::OnClickoMode;
    const std::int64_t id = itemInfo.id;
    // A type text that matches no enumerator becomes T::none, which has no case of its own and so
    // ends in the default branch: it can be discarded but not used.
    const T type = Engine::ParseEnum<T>(itemInfo.type, true).value_or(T::none);
    auto a = [&](Mode mode) { SetItemWindowButton("A", true, id, "ItemBtn/dispose", mode, Close::none); };
    // Label and mode are written even when the button is hidden, unlike hideB, which leaves both
    // alone.
    auto b = [&](bool shown, const char* label, Mode mode) {
        SetItemWindowButton("B", shown, id, std::string(label), mode, Close::none);
    };
    auto hideB = [&] { SetItemWindowButton("B", false, id, std::nullopt, Mode::none, Close::none); };
    // A kind whose use lives with the kind: button B runs it, then closes as asked.
    auto UseWith = [&](Mode discardMode, void (*use)(std::int64_t), Close close) {
        // The discard mode differs by kind: discard_stack for most kinds used through here,
        // discard for the gold generator and the magick map.
        a(discardMode);
        SetItemWindowButton("B", true, id, "ItemBtn/use", Mode::noget, close);
        SetCallBack("B", use);
    };
    switch (type) {
        case T::seed: {
            a(Mode::discard);
            auto seedType = Item::GetFieldFromItemInfoJson(itemInfo, "seed-type");
            // A seed without its seed-type is broken item data, so it throws rather than pass for
            // a seed that merely can't be planted here.
            if (!seedType) throw std::runtime_error("seed-typeが設定されていません");
            const bool onMap = Engine::World::Get().ActiveScene().Name() == G::MapSceneName;
            auto* field = Locator::GetFieldManager();
            // Chest and house seeds need the map scene, crop seeds a farm field. A crop seed
            // looked at on the map, where the field type is not farm or there is no field manager,
            // gets no plant button. Any other seed-type is never plantable.
            const bool plantable = ((*seedType == "chest" || *seedType == "house") && onMap) ||
                                   (*seedType == "crop" && field &&
                                    field->CurrentFieldType() == Quarn::Field::FieldManager::FieldType::farm);
            b(plantable, "ItemBtn/plant", Mode::seed);
            break;
        }
        case T::hp_potion:
            a(Mode::discard_stack), b(true, "ItemBtn/use", Mode::use_hp_potion);
            break;
        case T::food:
            a(Mode::discard_stack), b(true, "ItemBtn/use", Mode::use_food);
            break;
        case T::lockpick:
            a(Mode::discard_stack), hideB();
            break;
        case T::amnesia_potion:
            a(Mode::discard), b(true, "ItemBtn/use", Mode::use_amnesia_potion);
            break;
        case T::perception_potion:
            a(Mode::discard), b(true, "ItemBtn/use", Mode::use_perception_potion);
            break;
        case T::watch:
            a(Mode::discard), b(true, "ItemBtn/use", Mode::use_watch);
            break;
        case T::fertilizer: {
            a(Mode::discard);
            auto* field = Locator::GetFieldManager();
            // The same farm test as for crop seeds; a missing field manager counts as no farm.
            b(field && field->CurrentFieldType() == Quarn::Field::FieldManager::FieldType::farm, "ItemBtn/use",
              Mode::fertilize);
            break;
        }
        case T::crop_checker:
            a(Mode::discard_stack), b(true, "ItemBtn/use", Mode::crop_checker);
            break;
        case T::magick_device:
        case T::storage:
        case T::device:
            a(Mode::discard), b(true, "ItemBtn/put", Mode::put_device);
            break;
        case T::ring: {
            // The worn ids are read anew for each shown ring, so the button follows the present
            // state. A worn ring loses its discard button and has to be taken off first.
            const auto worn = Storage::GetAllEquipedItemIDs();
            if (std::ranges::count(worn, static_cast<int>(id)) > 0) {
                SetItemWindowButton("A", false, id, std::nullopt, Mode::none, Close::none);
                b(true, "ItemBtn/unequip", Mode::unequip);
            } else {
                a(Mode::discard), b(true, "ItemBtn/equip", Mode::equip);
            }
            break;
        }
        // No worn check here, unlike rings: a weapon is offered both equip and discard, whether or
        // not it is in use.
        case T::weapon:
            a(Mode::discard), b(true, "ItemBtn/equip", Mode::equip);
            break;
        case T::gold_generator:
            UseWith(Mode::discard, Quarn::Item::Artifacts::GoldGenerator::Use, Close::none);
            break;
        case T::training_potion:
            UseWith(Mode::discard_stack, TrainingPotion::Use, Close::none);
            break;
        case T::revive_potion:
            UseWith(Mode::discard_stack, Quarn::Item::Artifacts::RevivePotion::Use, Close::none);
            break;
        case T::whetstone:
            UseWith(Mode::discard_stack, Quarn::Item::Artifacts::Whetstone::Use, Close::none);
            break;
        // The one kind in this switch that asks for a closing behaviour: only the item window
        // closes after the use.
        case T::item_pack:
            UseWith(Mode::discard_stack, ItemPack::Use, Close::only_close_itemwindow);
            break;
        case T::artifact_cube:
            UseWith(Mode::discard_stack, Quarn::ArtifactUtil::UseArtifactCube, Close::none);
            break;
        case T::potion:
            UseWith(Mode::discard_stack, Potion::Use, Close::none);
            break;
        case T::treasure_chest:
            UseWith(Mode::discard_stack, Quarn::Item::TreasureChestItem::Use, Close::none);
            break;
        case T::conquest:
            UseWith(Mode::discard_stack, Quarn::Item::ConquestItemService::Use, Close::none);
            break;
        case T::magick_map:
            UseWith(Mode::discard, MagickMap::Use, Close::none);
            break;
        case T::light:
            UseWith(Mode::discard_stack, Torch::Use, Close::none);
            break;
        case T::smoke:
            UseWith(Mode::discard_stack, SmokeScreen::Use, Close::none);
            break;
        case T::dungeon_escape:
            UseWith(Mode::discard_stack, DungeonEscapeItem::Use, Close::none);
            break;
        // UseWith takes a plain function pointer, so this lambda must not capture anything; with a
        // capture it would no longer convert.
        case T::general_usable:
            // A service of its own for each use.
            UseWith(
                Mode::discard_stack, [](std::int64_t itemID) { UI::GeneralItemUseService().Use(itemID); }, Close::none);
            break;
        default:
            a(Mode::discard), hideB();
            break;
    }
}
