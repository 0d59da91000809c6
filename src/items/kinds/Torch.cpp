/*
 * Lights a torch under the field player and spends it or one of its uses. Use refuses outside a
 * field, and does nothing but close the window when a light already burns. CalcLifeTime gives the
 * burning time, which LightUnder turns into a delayed destruction of the light object, so no timer
 * has to be kept here.
 */
#include "items/kinds/Torch.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/lights/PortableLight.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "items/kinds/ItemUseWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "player/skills/SkillClasses.h"

namespace {

// The fire-saving skill's correction of a torch's life.
float FireSavingFactor() {
    return Quarn::Skill::FireSaving::GetCorrectionValue(Locator::GetSkillManager());
}

// A light under the parent that goes out after the torch's life.
void LightUnder(Engine::Object& parent, const char* path, int lifeSec) {
    if (Engine::Object* light = Engine::Templates::Instantiate(path, &parent))
        Engine::Object::Destroy(*light, static_cast<double>(lifeSec));
}

// The search covers the player's own object tree, so a torch's light has to hang under the player
// to count as burning.
bool LightBurns(const Engine::Object& player) {
    return player.GetComponentInChildren<Quarn::Field::PortableLight>() != nullptr;
}

}  // namespace

void Torch::Use(std::int64_t itemID) {
    if (!Locator::GetFieldManager()) {
        Utility::TransToast("etc/cannot_use_here");
        Quarn::Sound::SEPlayer::PlayCannotSound();
        Quarn::Item::ItemUseWindow::CloseInventoryOnUseItem();
        return;
    }
    const auto info = Quarn::Item::Item::GetOwnItemInfoByID(itemID, {}, true);
    Engine::Object* player = Quarn::Field::FieldManager::PlayerTrans();
    if (player && !LightBurns(*player)) {
        // This throws for an unknown name before any light is made or any item is taken.
        const int life = CalcLifeTime(info.name);
        if (info.name == FiniteInfiniteTorchName) {
            LightUnder(*player, TorchLightPath, life);
            const auto num = Quarn::Item::Item::GetFieldFromItemInfoJson(info, "num");
            // A torch without a stored count is on its last use. With "3" the text becomes "2" and
            // the item stays; with "1" the item itself is taken.
            const int left = num ? std::stoi(*num) : 1;
            if (left <= 1) {
                Storage::SubItemByID(itemID, 1);
            } else {
                // Parsing without exceptions gives a discarded value for bad JSON, which the
                // object test below catches. Only "num" is changed, so the item's other fields
                // survive the update.
                auto dict = nlohmann::ordered_json::parse(info.json, nullptr, false);
                if (!dict.is_object()) throw Quarn::Item::DamagedItemError(itemID, "a torch whose JSON is damaged");
                dict["num"] = std::to_string(left - 1);
                Storage::UpdateItemJsonByID(itemID, dict.dump());
            }
        } else if (info.name == TorchName) {
            LightUnder(*player, TorchLightPath, life);
            Storage::SubItemByID(itemID, 1);
        } else if (info.name == SpiritTorchName) {
            LightUnder(*player, SpiritTorchLightPath, life);
            // The slowing is applied once, around the place where the player lights the torch.
            Quarn::Field::SlowFieldEnemiesNear(player->Position(), SpiritSlowRange, SpiritSlowFactor);
            Storage::SubItemByID(itemID, 1);
        } else if (info.name == JackOLanternName) {
            LightUnder(*player, TorchLightPath, life);
            // The lantern prop is optional: without the head object the player still gets the
            // light. Both get the same life, so they go out together.
            if (Engine::Object* head = Engine::World::Get().Find("Skeleton_Head"))
                LightUnder(*head, JackOLanternPath, life);
            Storage::SubItemByID(itemID, 1);
        } else {
            throw std::invalid_argument("no light is known for " + info.name);
        }
        Locator::GetSpeaker().PlaySound(SpeakerPaths::fireSE2, 0.4f);
    }
    Quarn::Item::ItemUseWindow::CloseInventoryOnUseItem();
}

int Torch::CalcLifeTime(std::string_view itemName) {
    int base = 0;
    if (itemName == FiniteInfiniteTorchName || itemName == TorchName || itemName == JackOLanternName)
        base = BaseLifeTime;
    else if (itemName == SpiritTorchName)
        base = BaseLifeTime * 10;
    else
        throw std::invalid_argument("no light is known for " + std::string(itemName));
    // The fraction is cut off after the correction. A factor of 1.5 makes 300 seconds 450, and a
    // spirit torch's 3000 become 4500.
    const int sec = static_cast<int>(static_cast<float>(base) * FireSavingFactor());
    Engine::Log::Info("{}sec", sec);
    return sec;
}

std::string Torch::GenFinitInfinitTorchItemDetail(std::int64_t id) {
    std::string text = Utility::Translate("ItemDesc/" + std::string(FiniteInfiniteTorchName));
    // An id of -1 stands for a torch that is not in storage, so there is no count to show.
    if (id == -1) return text;
    const auto row = Storage::GetSQLDataByID(id);
    // A missing row is parsed as empty text, which is no object, so the count is left blank
    // instead of throwing.
    const auto dict = nlohmann::ordered_json::parse(row ? row->Json : "", nullptr, false);
    const std::string num = dict.is_object() ? Quarn::Item::Item::TextOf(dict, "num").value_or("") : "";
    return text + "\n" + Utility::Translate("etc/remain_use") + ": " + num;
}
