/*
 * Builds the provider's item dictionary and works out its energy figures: storage limit, timed
 * gains and what WP or items convert to. The figures are returned as plain integers and nothing is
 * stored here, so adding them up and holding them to the limit is left to the caller. Placing
 * hands the item's id to the put window.
 */
#include "items/kinds/MMEProvider.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "field/devices/FieldMMEProvider.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "windows/put/PutItemUI.h"

nlohmann::ordered_json MMEProvider::GenItemDict() {
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    item["rarity"] = "3";
    item["mme"] = "0";
    item["type"] = "magick_device";
    item["name"] = std::string(ItemName);
    item["icon"] = std::string(ItemIcon);
    item["model"] = std::string(PrefabPath4View);
    item["view_fov"] = "90";
    item["view_rot_x"] = "0";
    item["view_rot_y"] = "0";
    item["view_rot_z"] = "0";
    return item;
}

int MMEProvider::ClacMaxMME(int capacityLevel) {
    return DefaultMaxMME + capacityLevel * 1000;
}

// The span is taken from the clock at the call, so the caller must move lastSec forward after
// banking the result. At level 3 over 1000 seconds the rate is 1.2, giving 1200 x 0.05 = 60.
int MMEProvider::CalcAutoCollectedMME(std::int64_t lastSec, int level) {
    if (level <= 0) return 0;
    const auto now = static_cast<std::int32_t>(UnixTime::Now());
    const float rate = static_cast<float>(level - 1) * 0.1f + 1.0f;
    const float elapsed = static_cast<float>(now - lastSec);
    const float collected = rate * elapsed;
    return static_cast<int>(collected * 0.05f);
}

// The time is cut to a whole number before the level multiplies it: level 3 over 250 seconds gives
// 3 x 2 = 6, not 7.
int MMEProvider::CalcAutoChargeMME(int autoChargeLevel, float elpasedSec) {
    return autoChargeLevel * static_cast<int>(elpasedSec * 0.01f);
}

int MMEProvider::CalcMMEByWP(int wp) {
    if (Quarn::Item::Gems::Gem::HasGemEfefct<GemManaMMEEfficiency>()) {
        const float mme = static_cast<float>(wp * 100) * 1.4f;
        return static_cast<int>(mme);
    }
    return wp * 100;
}

// Level 1 is the 100 percent point. A weapon with three filled gem slots is worth 3 x 3 + 2 = 11,
// and level 2 makes that 11.55, cut to 11. Capsules ignore the level.
int MMEProvider::CalcItemMME(const Quarn::Item::Item::ItemInfo& itemInfo, int convertLevel) {
    const float convertPer = static_cast<float>(convertLevel * 5 + 95) / 100.0f;
    Engine::Log::Info("convertPer {}", convertPer);
    if (itemInfo.type == "weapon") {
        int gems = 0;
        for (auto effect : Quarn::Item::Gems::Gem::GetCurrentEffectList(itemInfo))
            if (effect != Quarn::Item::Gems::Gem::EffectType::empty) ++gems;
        return static_cast<int>(convertPer * static_cast<float>(3 * gems + 2));
    }
    if (itemInfo.name == "1000_mme_capsule") return 1000;
    if (itemInfo.name == "100_mme_capsule") return 100;
    return static_cast<int>(convertPer * 20.0f);
}

void MMEProvider::Put(std::int64_t itemID) {
    Quarn::UI::PutItemUI::StartPutFieldObj(
        std::string(PrefabPath), itemID, std::nullopt, std::nullopt, [](Engine::Object& object) {
            if (auto* provider = object.GetComponent<Quarn::Field::Device::FieldMMEProvider>()) provider->Init();
        });
}
