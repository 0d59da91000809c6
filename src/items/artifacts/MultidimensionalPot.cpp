/*
 * Picks a dish by one draw against bounds that depend on the pots owned. Generating neither tests
 * nor starts the cool time, so the caller does both through CanUse and SetCoolTime.
 */
#include "items/artifacts/MultidimensionalPot.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/random/RandomFunctions.h"
#include "items/CoolTimeUtil.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "platform/core/Random.h"

namespace Quarn::Item::Artifacts {

bool MultidimensionalPot::CanUse() {
    return CoolTimeUtil::CanUse(CoolTimeName, CoolTimeUtil::Type::item);
}

void MultidimensionalPot::SetCoolTime() {
    CoolTimeUtil::SetCoolTime(CoolTimeName, GetCoolTime(), CoolTimeUtil::Type::item);
}

ItemDict MultidimensionalPot::GenMultidimensionalPotItemDict() {
    const int pots = Storage::CountArtifact(CoolTimeName);
    // One pot gives 35, so a draw of 34 is a ration and 35 a normal dish; from eight pots on it is
    // 0 and rations stop. The bound of 85 stays put, so extra pots favour only the normal dishes.
    const int threshold = std::max(0, 40 - 5 * pots);
    const int d = Engine::Random::Global().Range(0, 100);
    std::string_view name;
    if (d < threshold)
        name = "ration";
    else if (d < 85)
        name = Utility::RandomChoice(NormalRarityDishes);
    else
        name = Utility::RandomChoice(RareDishes);
    return ItemGen::GenItemDictByName(name);
}

}  // namespace Quarn::Item::Artifacts
