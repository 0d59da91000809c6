/*
 * Builds the forge window and runs one level-up of the equipped weapon, paid in energy and
 * fragments. SetCostByEquipedItem reads the weapon and keeps its ID, level and price in members;
 * the text, the affordability test and the payment all work from those. A press of the button
 * checks level and cost again, takes the payment, rewrites the weapon's stored JSON and destroys
 * the window. Init has to come before the cost is worked out, because fragments are counted in the
 * place and database it sets.
 */
#include "windows/devices/MagickForgeUI.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/devices/FieldMMEProvider.h"
#include "items/Item.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/weapons/EquipmentFlagment.h"
#include "items/weapons/WeaponUtility.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "windows/devices/DeviceWindowParts.h"

namespace Build = Engine::Build;
namespace DW = Quarn::UI::DeviceWindow;
using Engine::Object;
using Quarn::Field::Device::FieldMMEProvider;
using Quarn::Item::Item;

namespace {

constexpr const char* kNotWeapon = "装備中のアイテムは武器ではありません";

std::string Red(const std::string& text) {
    return "<color=red>" + text + "</color>";
}

}  // namespace

void MagickForgeUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        DW::Frame("MagickForgeCanvas", "Item/magick_forge", &MagickForgeUI::OnCloseButton)
            .Children({
                DW::InfoBox("InfoBox", {DW::InfoLine("ExplainText")}),
                DW::ActionButton("LevelUPButton", "forge/level_up", "device_forge")
                    .OnClick(&MagickForgeUI::OnLevelUPButton)
                    .Active(false),
            })
            .After([](Object& o) {
                auto& ui = o.AddComponent<MagickForgeUI>();
                ui.explainText = DW::LabelOf(o, "ExplainText");
                // The template leaves the button inactive, and SetCostByEquipedItem shows it once
                // the cost is covered. If the name isn't found, the handle stays empty and
                // ShowButton does nothing.
                if (Object* b = o.FindDeep("LevelUPButton")) ui.levelUPButton = Engine::Handle<Object>(*b);
            })(root);
    });
}

void MagickForgeUI::Init(const std::string& placeName, const std::string& dbFullPath) {
    placeName_ = placeName;
    dbFullPath_ = dbFullPath;
}

void MagickForgeUI::SetExplain(const std::string& text) {
    if (explainText) explainText->SetText(text);
}

void MagickForgeUI::ShowButton(bool on) {
    if (levelUPButton) levelUPButton->SetActive(on);
}

// The player's level is the cap: at player level 5 a weapon of level 4 may rise to 5, and one of
// level 5 is refused. Without a player the cap is 0, which refuses a weapon of level 0 too.
bool MagickForgeUI::IsLevelLimit(int currentLevel) const {
    PlayerManager* player = PlayerManager::Instance();
    return currentLevel >= (player ? player->PlayerLevel() : 0);
}

void MagickForgeUI::SetCostByEquipedItem(bool setExplainText) {
    reqItemNameDict_.clear();
    const int weaponID = Storage::GetWeaponID();
    if (weaponID < 0) {
        ShowButton(false);
        if (setExplainText) SetExplain(Red(Utility::Translate("etc/equip_wana_levelup", false)));
        return;
    }
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(weaponID);
    if (info.type != "weapon") {
        ShowButton(false);
        // The largest int as the price keeps HasEnoughCost false for any smaller amount of energy.
        // The fragment list is empty at this point and would not hold anything back by itself.
        reqMME_ = 2147483647;
        if (setExplainText) SetExplain(Red(kNotWeapon));
        throw std::runtime_error(kNotWeapon);
    }
    currentLevel_ = WeaponUtility::GetWeaponInfo(info).level;
    if (IsLevelLimit(currentLevel_)) {
        ShowButton(false);
        reqMME_ = 2147483647;
        if (setExplainText) SetExplain(Red(Utility::Translate("etc/its_over_level_limit", false)));
        return;
    }
    targetItemName_ = info.name;
    targetItemID_ = weaponID;
    // A level 3 weapon costs 3 * 100 + 100 = 400 energy, and the next line asks for 3 + 1 = 4
    // fragments of its kind.
    reqMME_ = MMECostAt(currentLevel_);
    reqItemNameDict_[EquipmentFlagment::GetFlagmentItemNameByItem(info)] = FragmentsAt(currentLevel_);
    if (setExplainText) SetExplain(GenExplainText());
    if (HasEnoughCost()) ShowButton(true);
}

std::string MagickForgeUI::GenExplainText() const {
    std::string text = Utility::Translate("etc/levelup_target", true) + "\n" + targetItemName_;
    text += Engine::FormatText("\nLEVEL {0}", std::to_string(currentLevel_));
    text += "\n\n" + Utility::Translate("etc/cost", true) + "\n";
    const int available = FieldMMEProvider::GetAvailableMMEInField();
    const std::string energy =
        Engine::FormatText("{0}MME / {1}MME", std::to_string(reqMME_), std::to_string(available));
    text += available < reqMME_ ? Red(energy) : energy;
    for (const auto& [name, need] : reqItemNameDict_) {
        // Counted in the same place and database that ConsumeCost later takes from, so the figure
        // shown is the one that can be spent.
        const int held = Storage::CountItemByName(name, placeName_, dbFullPath_);
        std::string line = Utility::Translate("Item/" + name, true) + "  " +
                           Engine::FormatText("{0} / {1}", std::to_string(need), std::to_string(held));
        text += "\n" + (held < need ? Red(line) : line);
    }
    return text;
}

bool MagickForgeUI::HasEnoughCost() const {
    if (FieldMMEProvider::GetAvailableMMEInField() < reqMME_) return false;
    for (const auto& [name, need] : reqItemNameDict_)
        if (Storage::CountItemByName(name, placeName_, dbFullPath_) < need) return false;
    return true;
}

void MagickForgeUI::OnLevelUPButton() {
    // A second tap before the window closes raises nothing.
    if (raised_) return;
    // Tested again at the press, since the player's level, the energy and the stored fragments can
    // change while the window is open.
    if (IsLevelLimit(currentLevel_)) {
        Utility::TransToast("etc/its_over_level_limit", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    if (!HasEnoughCost()) {
        Utility::TransToast("etc/not_enough_item", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    // Set before anything is spent, so one window pays once. The refusals above leave it unset,
    // and the player can try again.
    raised_ = true;
    ConsumeCost();
    LevelUP();
    Object::Destroy(Owner());
}

void MagickForgeUI::ConsumeCost() {
    // Without a field manager or a player the position stays at the origin, and the energy is
    // still requested.
    glm::vec3 at(0.0f);
    if (Quarn::Field::FieldManager::Instance())
        if (auto* player = Engine::World::Get().FindObjectOfType<Quarn::Field::FieldPlayer>())
            at = player->Owner().Position();
    FieldMMEProvider::ConsumeMMEFromMMEProviders(reqMME_, at);
    for (const auto& [name, need] : reqItemNameDict_) Storage::SubItemByName(name, placeName_, need, dbFullPath_);
}

void MagickForgeUI::LevelUP() {
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(targetItemID_);
    auto dict = Item::GenItemDictFromItemInfo(info);
    if (!dict) return;
    const WeaponUtility::WeaponInfo weapon = WeaponUtility::GetWeaponInfo(info);
    const int rolled =
        ItemGen::DecideWeaponAttack(std::string(Engine::EnumName(weapon.weaponType)), weapon.level + 1, weapon.rarity);
    // From an old attack of 40, a roll of 46 gives 46 and a roll of 38 gives 41, so a level always
    // adds at least one.
    const int attack = RaisedAttack(weapon.attack, rolled);
    (*dict)["attack"] = std::to_string(attack);
    (*dict)["level"] = std::to_string(weapon.level + 1);
    // Attack and level are the only keys replaced; the rest of the item's dictionary goes back as
    // it was read.
    Storage::UpdateItemJsonByID(targetItemID_, dict->dump());
    Locator::GetSpeaker().PlaySound(SpeakerPaths::magicStatusUPSE, 0.4f);
    Utility::Toast(Engine::FormatText("{0}\nLEVEL {1} -> {2}\nATTACK {3} -> {4}",
                                      Utility::Translate("etc/increased_weapon_level", true),
                                      std::to_string(weapon.level), std::to_string(weapon.level + 1),
                                      std::to_string(weapon.attack), std::to_string(attack)));
}

void MagickForgeUI::OnCloseButton() {
    Object::Destroy(Owner());
}
