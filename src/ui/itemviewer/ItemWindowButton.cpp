/*
 * Carries out what a tap on an item window button does to the item whose id the button holds.
 * Click runs a custom action when one is set and otherwise picks a handler by mode; the handlers
 * check that the use is allowed, change storage, the player, the field or the databases, and close
 * the windows. Work that waits for a dialog runs in callbacks that hold copies of the id, and it
 * goes through ItemActions, which needs no button. Changes to worn equipment are followed by
 * UpdateEquipEffects, so that gems and resistances match what is worn.
 */
#include "ui/itemviewer/ItemWindowButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/db/MapObjectRemoval.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/GameTime.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/GameLog.h"
#include "dialogs/GeneralSliderInputPanel.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/devices/FieldAlchemyTable.h"
#include "field/devices/FieldStorages.h"
#include "field/devices/FieldWarpDevices.h"
#include "field/devices/FieldWorkshop.h"
#include "field/objects/FieldCampFire.h"
#include "items/Item.h"
#include "items/ItemText.h"
#include "items/Storage.h"
#include "items/gems/Gem.h"
#include "items/kinds/MMEProvider.h"
#include "items/kinds/Potion.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "items/weapons/usecase/WeaponSlotSizeCalc.h"
#include "platform/app/PositionOverride.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "platform/map/TileMap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/text/TextFormat.h"
#include "player/HungerConst.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "player/activity/PlayerActivityState.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/timed/PotionEffects.h"
#include "player/heal/HealHPService.h"
#include "player/resistance/PlayerAttributeResistance.h"
#include "player/skills/SkillManager.h"
#include "ui/IVCanvas.h"
#include "ui/UIManager.h"
#include "ui/VisualEffectUtil.h"
#include "ui/hud/MapCanvas.h"
#include "ui/itemviewer/ItemTake.h"
#include "ui/weaponslot/WeaponSlotSelectUI.h"
#include "worldmap/camera/NearMapFeatureNameService.h"
#include "worldmap/objects/MapSeed.h"
#include "worldmap/spawner/MapItemGen.h"

using Mode = G::ItemWindowButtonMode;
using Quarn::Item::Item;
using Quarn::Item::Weapons::usecase::WeaponSlotAccess;

namespace {

// A seed planted on the map within this many metres of the player keeps another from being planted.
constexpr float kSeedSpacing = 90.0f;

// Sounds play at 0.4 unless the caller passes a volume, as Unequip does.
void Play(const char* path, float volume = 0.4f) {
    Locator::GetSpeaker().PlaySound(path, volume);
}

// A refusal: the translated toast and the refusal sound.
void Refuse(std::string_view term) {
    Utility::TransToast(term, true, std::string(SpeakerPaths::ngSE1));
}

// Either singleton may be missing, in which case its half is skipped. It uses no button state, so
// dialog callbacks can call it too.
void CloseBoth() {
    if (auto* canvas = IVCanvas::Instance()) canvas->CloseItemWindow(false);
    if (auto* ui = UIManager::Instance()) ui->OnCloseInventoryButton(false);
}

// The end of a farming tool's use: closed either way, with "cannot use" when the crop did not take it.
void FinishFarmTool(bool used) {
    if (!used) {
        Utility::TransToast("etc/cannot_use");
        Play(SpeakerPaths::ngSE1);
    }
    CloseBoth();
}

// The farm object the player tapped last, when it is of that kind.
template <class T>
T* TappedFieldObject() {
    // The result is null when there is no field manager, when nothing was tapped, or when the
    // tapped object lacks the component, so callers must test it before use.
    auto* manager = Quarn::Field::FieldManager::Instance();
    Engine::Object* tapped = manager ? manager->ClickedObject() : nullptr;
    return tapped ? tapped->GetComponent<T>() : nullptr;
}

// A missing battle manager counts as not being in battle.
bool InBattle() {
    auto* battle = Locator::GetBattleManager();
    return battle && battle->BattleMode();
}

// The fallback stands in only for a missing key; text that is present goes to ParseInt whatever it
// holds.
int JsonInt(const Item::ItemInfo& info, std::string_view key, int fallback) {
    auto text = Item::GetFieldFromItemInfoJson(info, key);
    return text ? Quarn::Item::Text::ParseInt(*text, key) : fallback;
}

// The heal percentage of an HP potion by name, replaced by its own "amount" when it has one.
int PotionPercentage(const Item::ItemInfo& info) {
    return JsonInt(info, "amount", Potion::GetHPHealAmount(info.name));
}

}  // namespace

// The product is widened before the division, so a large maximum HP cannot overflow int. The
// result rounds down: 30 percent of 1234 is 37020 / 100, which gives 370.
int ItemWindowButton::PotionHeal(int maxHP, int percentage) {
    // In whole numbers, so that no rounding of a fraction of a percent creeps in.
    return static_cast<int>(static_cast<long long>(maxHP) * percentage / 100);
}

// Finds the fewest potions that cover the missing HP, capped by the stack. With 250 missing and
// 100 per potion it is 2 plus 1 for the remainder, so 3, or 2 when only 2 are left.
int ItemWindowButton::BatchPotionCount(int missingHP, int healPerPotion, int stack) {
    // This also guards the division below: a small maximum HP can round the heal of one potion
    // down to 0.
    if (healPerPotion <= 0 || missingHP <= 0) return 0;
    int count = missingHP / healPerPotion + (missingHP % healPerPotion != 0 ? 1 : 0);
    return std::min(count, stack);
}

// Remembers the battle state from when the button appeared. UseHPPotoin offers the batch dialog
// only if there was no battle at that moment, whatever the state is at the tap.
void ItemWindowButton::OnEnable() {
    battleWhenEnabled_ = InBattle();
}

// The id is stored before the object is switched on, so anything that runs on activation finds the
// new item. It is stored when switching off as well.
void ItemWindowButton::SetActiveWithItemID(bool active, std::int64_t id) {
    itemID_ = id;
    Owner().SetActive(active);
}

// An empty path closes the windows without a sound.
void ItemWindowButton::CloseDetailWindow(const std::string& sePath) {
    if (!sePath.empty()) Play(sePath.c_str());
    CloseBoth();
}

// Applies to taps handled by a custom action; the built-in mode handlers decide for themselves
// when to close.
void ItemWindowButton::ApplyCloseMode() const {
    switch (onClickMode_) {
        case OnClickoMode::none:
            CloseBoth();
            break;
        case OnClickoMode::only_close_itemwindow:
            if (auto* canvas = IVCanvas::Instance()) canvas->CloseItemWindow(false);
            break;
        case OnClickoMode::no_close:
            break;
    }
}

// A custom action comes before the mode. If the action is still set after it has run, the tap ends
// there; if it cleared itself, the tap goes on to the mode's own handler.
void ItemWindowButton::Click() {
    if (clickAction_) {
        // The action may reconfigure this very button; a copy keeps it alive while it runs.
        auto action = clickAction_;
        action(itemID_);
        // The member is tested again, not the local copy, because the action may have removed or
        // replaced it while it ran.
        if (clickAction_) {
            ApplyCloseMode();
            return;
        }
    }
    switch (mode_) {
        case Mode::seed:
            return UseSeed();
        case Mode::discard:
        case Mode::discard_stack:
            // Both discard modes share one handler, which looks at the stack size itself to decide
            // whether to ask for an amount.
            return DiscardItem();
        case Mode::equip:
            return Equip();
        case Mode::use_hp_potion:
            return UseHPPotoin();
        case Mode::use_amnesia_potion:
            return UseAmnesiaPotion();
        case Mode::use_perception_potion:
            return UsePerceptionPotion();
        case Mode::use_food:
            return UseFood();
        case Mode::use_watch:
            return UseWatch();
        case Mode::fertilize:
            return UseFertilizer();
        case Mode::crop_checker:
            return UseCropChecker();
        case Mode::get:
            return GetItem();
        case Mode::noget:
            return NoGetItem();
        case Mode::put_device:
            return PutDevice();
        case Mode::unequip:
            return Unequip();
        case Mode::none:
        case Mode::nouse:
        case Mode::use_potion:
            break;
    }
    // The modes none, nouse and use_potion have no handler here, so a button in one of them needs
    // a custom action that stays set; otherwise the tap ends in this exception.
    throw std::logic_error("想定外のbutton modeです");
}

// The item and how it was got come from the canvas, not from itemID_, because a got item is not in
// storage until ItemTake has stored it.
void ItemWindowButton::GetItem() {
    auto* canvas = IVCanvas::Instance();
    if (!canvas) return;
    Quarn::UI::ItemTake::Result result = Quarn::UI::ItemTake::Take(canvas->GotItemDict(), canvas->GotItemHowGot());
    if (result == Quarn::UI::ItemTake::Result::no_space) {
        // The window stays open, so the player can decline the item or make room first.
        Refuse("etc/no_inventory_space");
        return;
    }
    CloseBoth();
}

// Storage needs no change here, since a declined item was never stored.
void ItemWindowButton::NoGetItem() {
    Play(SpeakerPaths::throwAwaySE);
    CloseBoth();
}

// Plants the seed in one of three ways by its type. A house seed is kept and put on a cool time, a
// crop seed goes into the tapped mound, and other types are used up. House and other seeds then
// get one row in the map database and one in the plant database, while a crop returns before that.
void ItemWindowButton::UseSeed() {
    if (PlayerManager* player = PlayerManager::Instance()) {
        // Counts only objects that carry one of the listed components, over the wide spacing. A
        // disturbed player gets the same message.
        if (player->CountAroundObjectsWithComponent("MapObj", kSeedSpacing, SeedBlockCompoNames) > 0 ||
            player->IsDisturbed()) {
            Refuse("etc/plant_exist_around");
            CloseBoth();
            return;
        }
        // The second check is much tighter but counts map objects whatever their components, so
        // that the seed has room to stand.
        if (player->CountAroundObjects("MapObj", 5) > 0) {
            Refuse("etc/you_need some_space_to_plant_a_seed");
            CloseBoth();
            if (auto* tutorials = PlayerActivityManager::Instance())
                tutorials->TryTutorial(PlayerActivityManager::Tutorial::plant_space, "plant-space");
            return;
        }
        // Without an avatar there is no position to test, and the water check is skipped.
        Engine::Object* avatar = player->AvatarTransform();
        if (avatar &&
            Quarn::WorldMap::NearMapFeatureNameService::IsOnTargetFeature(
                Engine::Map::TileMap::kWaterTag, avatar->Position().x, avatar->Position().z, 0.0f, 100.0f, false)) {
            Refuse("etc/cannot_plant_in_water");
            CloseBoth();
            return;
        }
    }
    // From here on the windows are closed, so later refusals only show a message. The seed has not
    // been spent yet at this point.
    CloseBoth();
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(itemID_);
    auto dict = Item::GenItemDictFromItemInfo(info);
    if (!dict) {
        Engine::Log::Error("seed {} has no item dictionary", itemID_);
        return;
    }
    auto seedTypeText = Item::TextOf(*dict, "seed-type");
    // A seed without a type cannot be planted by any of the branches below, so it stops here,
    // before storage or a database is changed. An unknown type name throws on the next line.
    if (!seedTypeText) throw std::runtime_error("seed-typeが設定されていません");
    const G::SeedType seedType = Engine::ParseEnumOrThrow<G::SeedType>(*seedTypeText);
    const std::int64_t now = UnixTime::Now();
    const auto growText = Item::TextOf(*dict, "grow-time");
    // In the player's own item this is a duration in seconds, and 0 when the key is missing.
    const std::int64_t growTime = growText ? Quarn::Item::Text::ParseInt64(*growText, "grow-time") : 0;

    if (seedType == G::SeedType::house) {
        const auto lastText = Item::TextOf(*dict, "last-unixtime");
        // A house seed that was never used has no such entry; the 0 puts its cool time far in the
        // past, so it can be planted at once.
        const std::int64_t last = lastText ? Quarn::Item::Text::ParseInt64(*lastText, "last-unixtime") : 0;
        // The seconds left to wait. If the last use lies 10 seconds in the future, this is the
        // cool time plus 10, which the upper bound below lets through.
        const std::int64_t remain = last + HouseSeedCoolTime - now;
        // A use ahead of the clock, as after the clock was set back, holds the seed no longer than its cool time.
        if (remain > 0 && remain <= HouseSeedCoolTime) {
            Utility::Toast(Utility::Translate("etc/cannot_use_yet", true) + " " +
                               Engine::FormatText(Utility::Translate("etc/remain_x_sec", true), remain),
                           std::string(SpeakerPaths::ngSE1));
            return;
        }
        (*dict)["last-unixtime"] = std::to_string(now);
        // The time of use is saved on the item, and no piece is subtracted, so the same house seed
        // can be planted again after the cool time.
        Storage::UpdateItemJsonByID(itemID_, Item::GenJsonFromitemDict(*dict));
    } else if (seedType == G::SeedType::crop) {
        // Only offered on the farm: the seed goes into the tapped mound when the player stands at it.
        Quarn::Field::IPlantable* mound = TappedFieldObject<Quarn::Field::IPlantable>();
        // The position of the field player decides here, not the map avatar tested above.
        auto* player = Locator::GetFieldPlayer();
        if (!mound || !player || !mound->CanPlant(player->Owner().Position())) {
            Utility::TransToast("etc/cannot_use");
            Play(SpeakerPaths::ngSE1);
            return;
        }
        // A missing number is read as 0 rather than refused.
        const auto intOf = [&](const char* key) {
            const auto text = Item::TextOf(*dict, key);
            return text ? static_cast<int>(Quarn::Item::Text::ParseInt64(*text, key)) : 0;
        };
        const auto cropType = Item::TextOf(*dict, "crop-type");
        // The mound gets the grow time as a duration, unlike the map rows below, which store the
        // moment when growth ends.
        mound->Plant(cropType.value_or(""), intOf("level"), intOf("rarity"), intOf("quality"), growTime);
        // The seed is subtracted only after the mound check has passed, so a refused crop seed
        // stays in the bag. The return keeps the crop out of the map and plant tables.
        Storage::SubItemByID(itemID_, 1);
        return;
    } else {
        Storage::SubItemByID(itemID_, 1);
    }

    // The location service's position; before its first fix the driver's, else the middle of the sample map.
    Engine::GeoPosition at = Engine::PositionOverride::Get().value_or(Engine::GeoPosition{37.7664, -122.4481});
    // A fix from the location service replaces the position override as well as the default, so
    // the override counts only while there is no fix.
    if (auto* location = Engine::LocationManager::Find())
        if (location->HasLocation()) at = location->CurrentLocation().Position();
    Play(SpeakerPaths::useSeedSE);
    // Works on a copy, because grow-time changes its meaning for the planted seed: from a duration
    // to a point in time. With now at 1000 and a grow time of 600, the rows hold 1600.
    Quarn::Item::ItemDict planted = *dict;
    planted["grow-time"] = std::to_string(now + growTime);
    // Both tables are prepared before the first insert, so that planting does not depend on the
    // map having been loaded earlier.
    MapItemGen::InitMapObjectTable();
    MapItemGen::InitPlantTable();
    const std::string mapDB = DBHelper::MapDBPath();
    const std::string plantDB = DBHelper::PlantDBPath();
    // Both rows get the same expiry, so the map object and its plant run out together.
    const std::int64_t expire = now + PlantedSeedLifeSec;
    // The map object goes in first because the plant row stores its id in mapobj_id. Both inserts
    // narrow the position to float in the same way, so the coordinates in the two rows are equal.
    const std::int64_t mapID = DBHelper::Insert(
        mapDB, "insert into map_object (type, json, lat, lon, seed, expire_time) values (?, ?, ?, ?, ?, ?)",
        {std::string(Engine::EnumName(G::MapObjectType::seed)), Item::GenJsonFromitemDict(planted),
         static_cast<double>(static_cast<float>(at.latitude)), static_cast<double>(static_cast<float>(at.longitude)),
         now, expire});
    // The seed stands on the map at once.
    if (auto* gen = Engine::World::Get().FindObjectOfType<MapItemGen>()) gen->AddLoadMapObject(mapID);
    // The transaction covers the plant database only; the map object above has already been
    // inserted. The removal of the old house and the insert of the new plant both stand before the
    // commit.
    DBTransaction tx(plantDB);
    // One house grows at a time.
    if (seedType == G::SeedType::house) DBHelper::ExeQuery(plantDB, "delete from plant where seed_type = 'house'");
    DBHelper::Insert(plantDB,
                     "insert into plant (seed_type, json, lat, lon, mapobj_id, expire_time, mature) values (?, ?, ?, "
                     "?, ?, ?, 0)",
                     {std::string(Engine::EnumName(seedType)), Item::GenJsonFromitemDict(planted),
                      static_cast<double>(static_cast<float>(at.latitude)),
                      static_cast<double>(static_cast<float>(at.longitude)), mapID, expire});
    tx.Commit();
}

// The flag names a free ring place; without one there is no room for another ring, and nothing is
// changed.
void ItemWindowButton::TryEquipRing() {
    if (auto flag = Storage::GetUnequipRingFlagname()) {
        Storage::EquipRing(static_cast<int>(itemID_), *flag);
        Quarn::Sound::SEPlayer::PlayEquipWeapon();
    } else {
        // A refused ring plays the refusal alone.
        Refuse("etc/cannot_equip_anymore");
    }
}

// Rings take a free ring place. A weapon in battle only switches the current slot, while outside
// battle it is put into a slot, which the player chooses when there are at least two.
void ItemWindowButton::Equip() {
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(itemID_);
    const int id = static_cast<int>(itemID_);
    if (info.type == "ring") {
        TryEquipRing();
    } else if (PlayerActivityState::IsBattle()) {
        WeaponSlotAccess access;
        access.ChangeCurrentEquipSlot(Quarn::Item::Weapons::domain::EquipSlot(id));
        Quarn::Sound::SEPlayer::PlayEquipWeapon();
        Storage::ReplaceEquip(id);
        // A weapon changed in battle costs the turn.
        if (BattleManager* battle = Locator::GetBattleManager()) battle->OnChangeWeaponButton();
    } else {
        const int slots = Quarn::Item::Weapons::usecase::WeaponSlotSizeCalc(PlayerManager::Instance()).Calc();
        // With fewer than two slots there is nothing to choose, so the weapon goes straight into
        // slot 0, which also becomes the current one.
        if (slots < 2) {
            WeaponSlotAccess access;
            access.SetItem(id, 0);
            access.ChangeCurrentEquipSlot(0);
            Quarn::Sound::SEPlayer::PlayEquipWeapon();
        } else {
            ShowWeaponSlotSelectUI(itemID_);
            Quarn::Sound::SEPlayer::PlaySelect();
        }
        Storage::ReplaceEquip(id);
    }
    // Runs after the branches above so that the effects are worked out from the new equipment. The
    // slot window calls it again from its own callbacks, since the choice is made later.
    Quarn::UI::ItemActions::UpdateEquipEffects();
    CloseBoth();
}

// The window answers through two callbacks: one puts the weapon into the chosen slot, the other
// takes it out of its slot. They capture the id alone, because Equip closes the item window right
// after this call.
void ItemWindowButton::ShowWeaponSlotSelectUI(std::int64_t itemID) {
    Engine::Object* window = Engine::Templates::Instantiate(Quarn::UI::WeaponSlot::WeaponSlotSelectUI::kTemplatePath);
    if (!window) return;
    const int id = static_cast<int>(itemID);
    window->GetComponent<Quarn::UI::WeaponSlot::WeaponSlotSelectUI>()->Init(
        [id](int slot) {
            // Filling a slot does not make it the current one; that happens only when the player
            // confirms the question that follows.
            WeaponSlotAccess().SetItem(id, slot);
            // Whatever the slot held before is off the player now, so its gems stop counting at once.
            Quarn::UI::ItemActions::UpdateEquipEffects();
            if (auto* ui = UIManager::Instance())
                ui->ConfirmCanvas().Init(Utility::Translate("etc/equip_confirm", true),
                                         [slot] {
                                             Engine::Log::Info("Equip!");
                                             WeaponSlotAccess().ChangeCurrentEquipSlot(slot);
                                             Quarn::UI::ItemActions::UpdateEquipEffects();
                                         },
                                         {});
            Quarn::Sound::SEPlayer::PlayEquipWeapon();
        },
        [id] {
            WeaponSlotAccess().UnSlotAndEquipOther(id);
            Quarn::UI::ItemActions::UpdateEquipEffects();
            Quarn::Sound::SEPlayer::PlayEquipWeapon();
        });
}

// A ring is removed by its id, while for a weapon the id -1 stands for wearing none.
void ItemWindowButton::Unequip() {
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(itemID_);
    if (info.type == "ring")
        Storage::UnequipRing(static_cast<int>(itemID_));
    else
        Storage::ReplaceEquip(-1);
    Quarn::UI::ItemActions::UpdateEquipEffects();
    CloseBoth();
    Play(SpeakerPaths::equipWeaponSE, 1.0f);
}

// Drinks one potion at once, or outside battle offers to drink as many as the missing HP needs.
// Declining the batch still drinks one.
void ItemWindowButton::UseHPPotoin() {
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return;
    // Resistance blocks potions only in battle, and the check comes before anything is spent.
    if (InBattle()) {
        auto* hook = PlayerEffectHook::Instance();
        if (hook && hook->HasEffect<PotionResistanceEffect>()) {
            Refuse("etc/cannot_use_cause_postion_resitance");
            CloseBoth();
            return;
        }
    }
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(itemID_);
    const int heal = PotionHeal(player->MaxHP(), PotionPercentage(info));
    const int missing = player->MaxHP() - player->HP();
    const int batch = BatchPotionCount(missing, heal, info.num);
    // Asks only when one potion is not enough and the stack has more. With 1000 maximum HP, 350
    // left and 30 percent per potion, 650 is missing and each heals 300, so a stack of 5 leads to
    // an offer of 3.
    if (info.num > 1 && heal < missing && batch > 1 && !battleWhenEnabled_ && info.name == "hp_potion") {
        // The dialog is answered after this window has closed, when the button may hold another
        // item, so the callbacks keep their own copy of the id.
        const std::int64_t id = itemID_;
        if (auto* ui = UIManager::Instance())
            ui->ConfirmCanvas().Init(
                Utility::Translate("etc/confirm_use_potions", true) + "\n" +
                    Engine::FormatText(Utility::Translate("etc/x_posion_will_be_consumed", true), batch),
                [id, batch] { Quarn::UI::ItemActions::BatchUsePostions(id, batch); },
                [id] { Quarn::UI::ItemActions::UseOnePotion(id); });
        CloseBoth();
        return;
    }
    Quarn::UI::ItemActions::UseOnePotion(itemID_);
    if (InBattle()) {
        // The name comes from the copy read before drinking, so it is still there when that was
        // the last potion. The resistance is added before the turn ends.
        Potion::AddPotionResistance(Potion::GetPotionResistanceValue(info.name));
        Potion::EndTurnIfBattle();
    }
    CloseBoth();
}

void ItemWindowButton::UseAmnesiaPotion() {
    Play(SpeakerPaths::magickDrainSE);
    Quarn::Skill::SkillManager::ForgetAllSkill();
    Storage::SubItemByID(itemID_, 1);
    // The map screen's badge shows the points given back.
    if (auto* ui = UIManager::Instance())
        if (Engine::Object* canvas = ui->MapCanvas())
            if (auto* map = canvas->GetComponent<MapCanvas>()) map->UpdateSkillCount();
    CloseBoth();
}

// The effect is given the moment it ends, the current time plus its default length, not a
// duration.
void ItemWindowButton::UsePerceptionPotion() {
    Play(SpeakerPaths::lightSE);
    Storage::SubItemByID(itemID_, 1);
    if (auto* hook = PlayerEffectHook::Instance())
        hook->MySceneObject().AddComponent<PerceptionEffect>().Init(
            100, static_cast<int>(UnixTime::Now() + PerceptionEffect::DefaultRemainTime));
    CloseBoth();
}

void ItemWindowButton::UseFood() {
    Food::UseFood(itemID_);
}

// Looking at the watch neither uses it up nor closes the window.
void ItemWindowButton::UseWatch() {
    Utility::Toast(
        fmt::format("{}    <{}>", GameTime::GetLocalTimeStr(),
                    Utility::Translate("time/" + std::string(Engine::EnumName(GameTime::GetTimePeriod())), true)));
}

void ItemWindowButton::UseFertilizer() {
    Quarn::Field::ICrop* crop = TappedFieldObject<Quarn::Field::ICrop>();
    // The conditions run from left to right, so Fertilize is reached only with a tapped crop that
    // can take fertilizer; in the other cases the tool counts as not used.
    FinishFarmTool(crop && crop->CanFertilize() && crop->Fertilize(itemID_));
}

void ItemWindowButton::UseCropChecker() {
    Quarn::Field::ICrop* crop = TappedFieldObject<Quarn::Field::ICrop>();
    FinishFarmTool(crop && crop->UseCropChecker(itemID_));
}

// The item's name selects the device, and the matching Put gets the id.
void ItemWindowButton::PutDevice() {
    Engine::Log::Info("Put {}", itemID_);
    auto* field = Quarn::Field::FieldManager::Instance();
    // The place is checked before the number of devices, so a bad place gives its own message.
    // Both refusals leave the windows open.
    if (!field || !field->CanPutItem()) return Refuse("Field/cannot_put_here");
    if (!field->CanPutItemAnyMore()) return Refuse("Field/cannot_put_item_any_more");
    namespace D = Quarn::Field::Device;
    namespace S = Quarn::Field::FieldStorage;
    const std::string name = Item::GetOwnItemInfoByID(itemID_).name;
    const std::int64_t id = itemID_;
    if (name == "alchemy_device")
        AlchemyTable::Put(id);
    else if (name == "player_warp_rune")
        D::FieldPlayerWarpRune::Put(id);
    else if (name == "ice_barrel")
        S::FieldIceBarrel::Put(id);
    else if (name == "singing_tree")
        D::FieldSingingTree::Put(id);
    else if (name == "player_warp_anchor")
        D::WarpAnchor::Put(id);
    else if (name == "magick_forge")
        D::FieldMagickForge::Put(id);
    else if (name == "big_workbench")
        D::FieldBigWorkbench::Put(id);
    else if (name == "weapon_rack")
        S::FieldWeaponRack::Put(id, 1);
    else if (name == "campfire")
        Quarn::Field::FieldCampFire::Put(id);
    else if (name == "small_workbench")
        D::FieldSmallWorkbench::Put(id);
    else if (name == MMEProvider::ItemName)
        MMEProvider::Put(id);
    if (auto* ui = UIManager::Instance()) ui->CloseInventoryOnUseItem();
}

// A single piece is thrown away without asking; for a larger stack a slider asks for the amount
// first.
void ItemWindowButton::DiscardItem() {
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(itemID_);
    const std::int64_t id = itemID_;
    // Captures nothing, so the slider can still run it after the button has changed or its window
    // has closed.
    auto reopen = [] {
        CloseBoth();
        if (auto* ui = UIManager::Instance()) ui->OnInventoryButton(false);
    };
    if (info.num <= 1) {
        Play(SpeakerPaths::throwAwaySE);
        Quarn::UI::ItemActions::Discard(id, 1);
        reopen();
        return;
    }
    // A dialog of its own over the item window, so that it takes the drags over the model beneath.
    Engine::Object* panel = Engine::Templates::Instantiate(GeneralSliderInputPanel::PrefabPath);
    if (!panel) return;
    // The slider goes when a battle starts.
    if (auto* ui = UIManager::Instance()) ui->RegisterOnBattleDestroy(*panel);
    const int stack = info.num;
    // The slider runs from 0 to 1, so no amount outside the stack can be chosen.
    auto pieces = [stack](float value) { return std::clamp(static_cast<int>(stack * value), 0, stack); };
    panel->GetComponent<GeneralSliderInputPanel>()->Init(
        Utility::Translate("etc/how_many_items_do_you_want2discard", true), "0", Utility::Translate("UI/confirm", true),
        [pieces](float v) { return std::to_string(pieces(v)); },
        [id, pieces, reopen](float v) {
            const int n = pieces(v);
            // Confirming at 0 discards nothing and plays no sound, but the inventory still opens
            // again.
            if (n > 0) {
                Play(SpeakerPaths::throwAwaySE);
                Quarn::UI::ItemActions::Discard(id, n);
            }
            reopen();
        });
}

namespace Quarn::UI {

// Runs when the player accepts the batch dialog. The heal is worked out anew from the current
// maximum HP instead of being carried over from the question.
void ItemActions::BatchUsePostions(std::int64_t id, int count) {
    PlayerManager* player = PlayerManager::Instance();
    if (!player || count <= 0) return;
    Engine::Log::Info("In BatchUsePotions");
    const ::Quarn::Item::Item::ItemInfo info = ::Quarn::Item::Item::GetOwnItemInfoByID(id);
    const int heal = ItemWindowButton::PotionHeal(player->MaxHP(), PotionPercentage(info));
    // The stack is read again here: a second tap must not drink what the first one already took.
    const int have = Storage::CountItemByID(id);
    count = std::min(count, have);
    // The potions are paid for before the heal, so a failed subtraction gives neither HP nor
    // hunger.
    if (count <= 0 || !Storage::SubItemByID(id, count)) return;
    // One heal covers the whole batch: 3 potions of 150 restore 450. The hunger on the next line
    // grows with the count in the same way.
    Quarn::Player::HealHPService(heal * count).HealPlayer(*player);
    player->AddHunger(Quarn::EntityStatus::HungerConst::PotionRecovery * count);
    Quarn::VisualEffect::VisualEffectUtil::PlayerHealEffect(true);
}

// Notes whether the piece is worn before subtracting, then undoes the equipment only if the
// subtraction worked and none are left. A worn stack with pieces remaining stays equipped.
void ItemActions::Discard(std::int64_t id, int n) {
    const bool worn = std::ranges::count(Storage::GetAllEquipedItemIDs(), static_cast<int>(id)) > 0;
    if (!Storage::SubItemByID(id, n)) return;
    if (worn && Storage::CountItemByID(id) <= 0) {
        // The piece the player wore is gone: its slot frees and its gems stop counting.
        WeaponSlotAccess access;
        // The id may belong to a slotted weapon, a ring or the current weapon, so each place is
        // checked on its own.
        if (access.GetWeaponIDSlotNum().contains(static_cast<int>(id)))
            access.UnSlotAndEquipOther(static_cast<int>(id));
        for (int ring : Storage::GetEquipRingIDList())
            if (ring == id) Storage::UnequipRing(ring);
        // Checked after the slot was freed, because that step may already have equipped another
        // weapon, which must then stay.
        if (Storage::GetWeaponID() == id) Storage::ReplaceEquip(-1);
        UpdateEquipEffects();
    }
}

// Must follow a change of worn weapons or rings; otherwise gems and resistances keep counting for
// the old equipment.
void ItemActions::UpdateEquipEffects() {
    Quarn::Item::Gems::Gem::UpdateGemHook();
    PlayerAttributeResistance::UpdateEquip(true);
}

}  // namespace Quarn::UI
