#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/Item.h"
#include "platform/core/Enum.h"

namespace Quarn {

// The artifact catalogue: rare permanent items of rarity 100, kept in place "artifact" and mostly effective just by
// being owned. It knows the kinds, their tiers, the random draw of an artifact and the artifact cube.
class ArtifactUtil {
  public:
    ENGINE_NESTED_ENUM(AF, int, glasses_of_misayairu, avoid_trap_necklace, finite_infinite_torch, gold_generator,
                       revive_potion, whetstone_of_kugamikibu, ivy_of_guidance, spoon_of_full, no_lock_key,
                       escape_necklace, charm_of_good_sleep, charm_of_hiding, artifact_cube, purse_of_kogasily,
                       horn_of_red_ancient_dragon, noisy_bird, grimoire_of_oblivion, multidimensional_pot, gem_remover,
                       bell_of_botanizer, snow_mountain_orb, plain_orb)

    static constexpr int Rarity = 100;
    static constexpr std::string_view StoragePlace = "artifact";
    static constexpr std::string_view GlassesOfMisayairu = "glasses_of_misayairu";
    static constexpr std::string_view AvoidTrapNecklace = "avoid_trap_necklace";

    static const std::vector<AF> T1Artifacts;
    static const std::vector<AF> T2Artifacts;
    static const std::vector<AF> T3Artifacts;
    static const std::vector<AF> T4Artifacts;
    static const std::vector<AF> T5Artifacts;
    // Kinds whose tier rises with every copy owned, so that the next copy is rarer.
    static const std::vector<AF> TierVariableArtifacts;
    static const std::vector<AF> AttributeResistanceAF;

    // Seeds the shared generator with the seed (the frame count with noSeed) and draws the tier from the seventh
    // value draw, then the kind.
    static Item::ItemDict GenRandomArtifact(std::int32_t seed, bool noSeed);
    static Item::ItemDict GenItemDictt(AF af);
    // One kind of that tier: one value draw per candidate, the smallest wins.
    static AF GenT1();
    static AF GenT2();
    static AF GenT3();
    static AF GenT4();
    static AF GenT5();

    // "1" to "5", "X" for a kind whose tier varies, "?" for the cube; empty text (and a warning) otherwise.
    static std::string GetTier(AF af);
    // 4, 3 or 2 for none, one or two copies owned; 1 from three on.
    static int GetTierFromTierVariable(AF af);
    static std::vector<AF> GetSpecificTierAFFromVariableAF(int tier);

    static bool Has(std::string_view name, int num = 1);
    static bool Has(AF af, int num = 1);
    static bool IsArtifact(const Item::Item::ItemInfo& itemInfo) { return itemInfo.rarity == Rarity; }
    static bool IsAttributeResistanceAF(std::string_view name);

    // Turns the cube into a random artifact, handed over as chest loot. The cube is used up, and the use reported,
    // only once the loot manager has taken the artifact.
    static void UseArtifactCube(std::int64_t itemID);

  private:
    static AF PickOf(const std::vector<AF>& candidates);
    static std::vector<AF> TierCandidates(const std::vector<AF>& fixed, int tier);
};

}  // namespace Quarn
