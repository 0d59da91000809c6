/*
 * Draws artifacts in two stages, first a tier from one weighted value and then a kind within that
 * tier, both from the shared random generator. The fixed tier lists are widened at draw time by
 * kinds whose tier depends on the copies in storage, so one seed can give different artifacts for
 * different holdings. The cube runs the same draw and hands the result to the loot manager before
 * it pays with itself.
 */
#include "items/artifacts/ArtifactUtil.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/artifacts/GoldGenerator.h"
#include "items/loot/LootManager.h"
#include "online/IPushAchieve.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Quarn {

using AF = ArtifactUtil::AF;

const std::vector<AF> ArtifactUtil::T1Artifacts{AF::no_lock_key, AF::horn_of_red_ancient_dragon};
const std::vector<AF> ArtifactUtil::T2Artifacts{
    AF::glasses_of_misayairu, AF::revive_potion, AF::grimoire_of_oblivion, AF::multidimensional_pot, AF::gem_remover,
    AF::snow_mountain_orb,    AF::plain_orb};
const std::vector<AF> ArtifactUtil::T3Artifacts{AF::spoon_of_full, AF::noisy_bird};
const std::vector<AF> ArtifactUtil::T4Artifacts{AF::gold_generator, AF::finite_infinite_torch,
                                                AF::whetstone_of_kugamikibu, AF::ivy_of_guidance,
                                                AF::bell_of_botanizer};
// While this is empty GenT5 passes its draws to GenT4, so values above 0.9 also end in tier 4.
const std::vector<AF> ArtifactUtil::T5Artifacts{};
const std::vector<AF> ArtifactUtil::TierVariableArtifacts{
    AF::avoid_trap_necklace, AF::escape_necklace, AF::charm_of_good_sleep, AF::charm_of_hiding, AF::purse_of_kogasily};
const std::vector<AF> ArtifactUtil::AttributeResistanceAF{AF::horn_of_red_ancient_dragon};

Item::ItemDict ArtifactUtil::GenRandomArtifact(std::int32_t seed, bool noSeed) {
    // The frame count is the whole seed, so two such calls within one frame give the same artifact
    // if the holdings have not changed between them.
    if (noSeed) seed = static_cast<std::int32_t>(Engine::Clock::FrameCount());
    auto& random = Engine::Random::Global();
    random.InitState(seed);
    float v = 0;
    for (int i = 0; i < 7; ++i) v = random.Value();
    AF af;
    // The bounds are cumulative: for a uniform value tier 1 gets 0.5 %, tier 2 10.5 %, tier 3 19
    // %, tier 4 60 % and tier 5 10 %. A value of 0.25 fails the first two tests and lands in tier
    // 3.
    if (v <= 0.005f)
        af = GenT1();
    else if (v <= 0.11f)
        af = GenT2();
    else if (v <= 0.3f)
        af = GenT3();
    else if (v <= 0.9f)
        af = GenT4();
    else
        af = GenT5();
    return GenItemDictt(af);
}

Item::ItemDict ArtifactUtil::GenItemDictt(AF af) {
    // This call also creates the payout flag when it is absent, so drawing a generator has an
    // effect even before the item is stored.
    if (af == AF::gold_generator) return Item::Artifacts::GoldGenerator::GenItemAsItemDict();
    return ItemGen::GenItemDictByName(Engine::EnumName(af));
}

// The list must not be empty, since front is undefined on an empty vector; callers whose list
// could be empty test it first. Keys of 0.7, 0.2 and 0.5 pick the second entry.
AF ArtifactUtil::PickOf(const std::vector<AF>& candidates) {
    auto& random = Engine::Random::Global();
    AF best = candidates.front();
    float bestKey = 2.0f;
    for (AF af : candidates) {
        const float key = random.Value();
        // Strictly smaller: a tie keeps the earlier entry.
        if (key < bestKey) {
            bestKey = key;
            best = af;
        }
    }
    return best;
}

std::vector<AF> ArtifactUtil::TierCandidates(const std::vector<AF>& fixed, int tier) {
    std::vector<AF> list = fixed;
    // A kind already in the fixed list is skipped, or it would draw two keys and double its
    // chance. With no copies owned all five variable kinds join tier 4, making ten candidates.
    for (AF af : GetSpecificTierAFFromVariableAF(tier))
        if (std::find(list.begin(), list.end(), af) == list.end()) list.push_back(af);
    return list;
}

AF ArtifactUtil::GenT1() {
    auto list = TierCandidates(T1Artifacts, 1);
    return list.empty() ? GenT2() : PickOf(list);
}

AF ArtifactUtil::GenT2() {
    // T2Artifacts must keep at least one entry, because there is no fallback here and GenT1 falls
    // back to this method.
    return PickOf(TierCandidates(T2Artifacts, 2));
}

AF ArtifactUtil::GenT3() {
    auto list = TierCandidates(T3Artifacts, 3);
    return list.empty() ? GenT4() : PickOf(list);
}

AF ArtifactUtil::GenT4() {
    return PickOf(TierCandidates(T4Artifacts, 4));
}

AF ArtifactUtil::GenT5() {
    // The variable kinds are not consulted, as their tier only runs from 1 to 4.
    return T5Artifacts.empty() ? GenT4() : PickOf(T5Artifacts);
}

std::string ArtifactUtil::GetTier(AF af) {
    auto in = [af](const std::vector<AF>& list) { return std::find(list.begin(), list.end(), af) != list.end(); };
    if (in(TierVariableArtifacts)) return "X";
    if (in(T5Artifacts)) return "5";
    if (in(T4Artifacts)) return "4";
    if (in(T3Artifacts)) return "3";
    if (in(T2Artifacts)) return "2";
    if (in(T1Artifacts)) return "1";
    if (af == AF::artifact_cube) return "?";
    Engine::Log::Warning("Cant get tier {}", Engine::EnumName(af));
    return {};
}

int ArtifactUtil::GetTierFromTierVariable(AF af) {
    const int owned = Storage::CountItemByName(Engine::EnumName(af), StoragePlace);
    // The clamp keeps a kind drawable: four copies would otherwise give tier 0, which no draw asks
    // for.
    return owned >= 3 ? 1 : 4 - owned;
}

std::vector<AF> ArtifactUtil::GetSpecificTierAFFromVariableAF(int tier) {
    std::vector<AF> list;
    for (AF af : TierVariableArtifacts)
        if (GetTierFromTierVariable(af) == tier) list.push_back(af);
    return list;
}

bool ArtifactUtil::Has(std::string_view name, int num) {
    return Storage::HasItem(name, StoragePlace, num);
}

bool ArtifactUtil::Has(AF af, int num) {
    return Has(Engine::EnumName(af), num);
}

bool ArtifactUtil::IsAttributeResistanceAF(std::string_view name) {
    auto af = Engine::ParseEnum<AF>(name);
    if (!af) return false;
    return std::find(AttributeResistanceAF.begin(), AttributeResistanceAF.end(), *af) != AttributeResistanceAF.end();
}

void ArtifactUtil::UseArtifactCube(std::int64_t itemID) {
    // No tier list holds artifact_cube, so a cube cannot turn into another cube.
    const Item::ItemDict artifact = GenRandomArtifact(0, true);
    auto* loot = Item::Loot::LootManager::Instance();
    if (!loot) {
        Engine::Log::Error("The artifact cube needs the scene's loot manager");
        return;
    }
    // Refused while other loot is being got: the cube stays and nothing is reported.
    if (!loot->GetSpecificItem(artifact, Item::Loot::HowGot::chest)) return;
    Storage::SubItemByID(itemID, 1);
    auto name = artifact.find("name");
    // The type is tested as well as the key, because get would throw on a value that is not a
    // string.
    const std::string got = name != artifact.end() && name->is_string() ? name->get<std::string>() : "none";
    Locator::GetPushAchieve().StartPushAchieve("UseAC " + got, nullptr, nullptr);
}

}  // namespace Quarn
