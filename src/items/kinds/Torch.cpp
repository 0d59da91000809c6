#include "items/kinds/Torch.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "player/skills/AbstractSkill.h"
#include "player/skills/ISkillManager.h"

namespace {

// 1 plus 0.5 per learned level of fire saving.
// TODO(skills): the fire-saving skill's own correction.
float FireSavingFactor() {
    auto* skills = Locator::GetSkillManager();
    const int level = skills ? skills->GetSkillLevel(Quarn::Skill::AbstractSkill::SkillType::fire_saving) : 0;
    return 1.0f + 0.5f * static_cast<float>(level);
}

}  // namespace

int Torch::CalcLifeTime(std::string_view itemName) {
    int base = 0;
    if (itemName == FiniteInfiniteTorchName || itemName == TorchName || itemName == JackOLanternName)
        base = BaseLifeTime;
    else if (itemName == SpiritTorchName)
        base = BaseLifeTime * 10;
    else
        throw std::invalid_argument("not implemented torch: " + std::string(itemName));
    const int sec = static_cast<int>(static_cast<float>(base) * FireSavingFactor());
    Engine::Log::Info("{}sec", sec);
    return sec;
}

std::string Torch::GenFinitInfinitTorchItemDetail(std::int64_t id) {
    std::string text = Utility::Translate("ItemDesc/" + std::string(FiniteInfiniteTorchName));
    if (id == -1) return text;
    const auto row = Storage::GetSQLDataByID(id);
    const auto dict = nlohmann::ordered_json::parse(row ? row->Json : "", nullptr, false);
    const std::string num = dict.is_object() ? Quarn::Item::Item::TextOf(dict, "num").value_or("") : "";
    return text + "\n" + Utility::Translate("etc/remain_use") + ": " + num;
}
