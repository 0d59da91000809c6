#include "items/kinds/Torch.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "player/skills/SkillClasses.h"

namespace {

// The fire-saving skill's correction of a torch's life.
float FireSavingFactor() {
    return Quarn::Skill::FireSaving::GetCorrectionValue(Locator::GetSkillManager());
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
