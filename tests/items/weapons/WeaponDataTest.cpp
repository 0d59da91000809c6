/*
 * Follows a weapon from its stored JSON to the model and back: WeaponData made from a text
 * converts to a Weapon, and WeaponData made from a Weapon holds the JSON to store. StoredSword is
 * the sound example that the tests copy, trim or damage. The later tests cover the model's own
 * copies of its attributes, the removal of gems, and the lists of model paths with the random
 * choice from them by rarity.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "items/gems/GemModelDeserializeService.h"
#include "items/weapons/WeaponData.h"
#include "items/weapons/domain/WeaponModelPathConstants.h"
#include "items/weapons/usecase/WeaponModelPathGen.h"
#include "platform/core/Random.h"

using namespace Quarn::Item::Weapons;
using Quarn::Item::Gems::Gem;
using Json = nlohmann::ordered_json;
using A = G::AttributeType;

namespace {

// Numbers are stored as text. Each name in attribute_list needs a key of its own with the value,
// and a gem with a target needs a matching socket key ending in _target. The sockets stand first
// here although the writer puts them last, so the key order checked below cannot simply be that of
// the input.
Json StoredSword() {
    return {{"socket0", "specific_killer"},
            {"socket0_target", "slime"},
            {"socket1", "empty"},
            {"water", "44"},
            {"slash", "90"},
            {"attribute_list", {"water", "slash"}},
            {"level", "12"},
            {"rarity", "4"},
            {"name", "Quiet Tide Blade"},
            {"type", "weapon"},
            {"weapon-type", "sword"},
            {"attack", "61"},
            {"model", "ItemModels/sword/4_2"},
            {"icon", "Icons/sword"},
            {"description", "Forged in a flood."}};
}

TEST(WeaponData, ReadsAStoredWeaponAndWritesItBackEqual) {
    const Weapon weapon = WeaponData(StoredSword().dump(), std::nullopt).Convert2WeaponModel();
    EXPECT_EQ(weapon.Name(), "Quiet Tide Blade");
    EXPECT_EQ(weapon.Description(), "Forged in a flood.");
    EXPECT_EQ(weapon.WeaponType(), G::WeaponType::sword);
    EXPECT_EQ(weapon.Level(), 12);
    EXPECT_EQ(weapon.Attack(), 61);
    EXPECT_EQ(weapon.Rarity(), 4);
    // The map is a sequence of pairs, so this compares the order of the attributes as well as
    // their values.
    EXPECT_EQ(weapon.AttackAttribute().CopyAttributeDictionary(), (AttributeSet::Map{{A::water, 44}, {A::slash, 90}}));
    // An attribute that the weapon lacks reads as 0 and is no error.
    EXPECT_EQ(weapon.AttackAttribute().GetAttributeValue(A::fire), 0);
    // The empty socket1 counts too: one gem and one empty place make 2.
    EXPECT_EQ(weapon.SocketSet().CountAllIncludeEmpty(), 2);
    ASSERT_TRUE(weapon.ModelPath());
    EXPECT_EQ(weapon.ModelPath()->Value(), "ItemModels/sword/4_2");

    const Json written = Json::parse(WeaponData(weapon).ItemJson);
    Json expected = StoredSword();
    // The loop catches wrong values and keys that should not be there; the size check after it
    // catches a key that was not written.
    for (auto& [key, value] : written.items()) EXPECT_EQ(value, expected[key]) << key;
    EXPECT_EQ(written.size(), expected.size());
    // The weapon's own keys first, in a fixed order; the sockets last.
    std::vector<std::string> keys;
    // Json is the ordered kind, so items() walks the keys as they were written. The plain json
    // type would sort them and hide the writer's order.
    for (auto& [key, value] : written.items()) keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("level", "rarity", "name", "type", "weapon-type", "attack", "model", "icon",
                                           "description", "attribute_list", "water", "slash", "socket0",
                                           "socket0_target", "socket1"));
}

TEST(WeaponData, NameFallsBackAndMissingPathsStayMissing) {
    Json stored = StoredSword();
    stored.erase("name");
    stored.erase("model");
    stored.erase("icon");
    // The second argument is the name to use when the JSON has none; without either, the weapon is
    // called NONAME.
    EXPECT_EQ(WeaponData(stored.dump(), "Old Blade").Convert2WeaponModel().Name(), "Old Blade");
    const Weapon weapon = WeaponData(stored.dump(), std::nullopt).Convert2WeaponModel();
    EXPECT_EQ(weapon.Name(), "NONAME");
    EXPECT_FALSE(weapon.ModelPath());
    EXPECT_FALSE(weapon.IconPath());
    const Json written = Json::parse(WeaponData(weapon).ItemJson);
    EXPECT_EQ(written["model"], "");
    EXPECT_EQ(written["icon"], "");
    EXPECT_EQ(written["name"], "NONAME");
}

TEST(WeaponData, AListedTwiceAttributeKeepsItsPlaceAndTheLastValue) {
    Json stored = StoredSword();
    // Slash, water, slash gives two attributes, not three: slash stays first with 90, then water
    // with 44.
    stored["attribute_list"] = {"slash", "water", "slash"};
    const Weapon weapon = WeaponData(stored.dump(), std::nullopt).Convert2WeaponModel();
    EXPECT_EQ(weapon.AttackAttribute().CopyAttributeDictionary(), (AttributeSet::Map{{A::slash, 90}, {A::water, 44}}));
}

TEST(WeaponData, MalformedWeaponsAreErrors) {
    // Each entry does one kind of damage. Among the attack values, "6l" ends in a letter, so
    // reading just the leading digit is not enough, 99999999999 does not fit a 32-bit int, and a
    // bare 61 is refused because numbers must be text.
    const std::vector<std::function<void(Json&)>> damage{
        [](Json& j) { j.erase("description"); },
        [](Json& j) { j.erase("attack"); },
        [](Json& j) { j.erase("level"); },
        [](Json& j) { j.erase("rarity"); },
        [](Json& j) { j.erase("weapon-type"); },
        [](Json& j) { j.erase("attribute_list"); },
        [](Json& j) { j.erase("water"); },
        [](Json& j) { j["attack"] = "6l"; },
        [](Json& j) { j["attack"] = "99999999999"; },
        [](Json& j) { j["attack"] = 61; },
        [](Json& j) { j["level"] = ""; },
        [](Json& j) { j["weapon-type"] = "spear"; },
        [](Json& j) { j["attribute_list"] = "water"; },
        [](Json& j) {
            j["attribute_list"] = {"water", "mud"};
        },
        [](Json& j) { j.erase("socket0_target"); },
    };
    for (std::size_t i = 0; i < damage.size(); ++i) {
        // A fresh copy for each case keeps the faults apart. Making the WeaponData and converting
        // it are inside one check, so either step may throw, with an exception of any type.
        Json stored = StoredSword();
        damage[i](stored);
        EXPECT_ANY_THROW(WeaponData(stored.dump(), std::nullopt).Convert2WeaponModel()) << stored.dump();
    }
    EXPECT_ANY_THROW(WeaponData("not json", std::nullopt).Convert2WeaponModel());
}

TEST(WeaponModel, KeepsItsOwnCopiesOfAttributes) {
    AttributeSet::Map map{{A::fire, 30}};
    const AttributeSet set(map);
    // Changing the source after the set was made must not reach the set, which still answers 30.
    map[0].second = 99;
    EXPECT_EQ(set.GetAttributeValue(A::fire), 30);
    const Weapon weapon("w", "", G::WeaponType::axe, 1, 5, 1, set, {}, std::nullopt, std::nullopt);
    // This is a copy as well: clearing it leaves the weapon with its fire attribute.
    auto copy = weapon.AttackAttribute().CopyAttributeDictionary();
    copy.clear();
    EXPECT_TRUE(weapon.AttackAttribute().HasAttribute(A::fire));
}

TEST(WeaponModel, RemovingAGemEmptiesItsSocketAndWritesEmpty) {
    Weapon weapon = WeaponData(StoredSword().dump(), std::nullopt).Convert2WeaponModel();
    weapon.RemoveGem(0);
    // Socket 1 is empty from the start, and taking a gem out of an empty socket is an error, not a
    // quiet no-op.
    EXPECT_THROW(weapon.RemoveGem(1), std::logic_error);
    const Json written = Json::parse(WeaponData(weapon).ItemJson);
    // The socket itself stays and is written as empty, while the target key goes with the gem.
    EXPECT_EQ(written["socket0"], "empty");
    EXPECT_FALSE(written.contains("socket0_target"));
}

TEST(WeaponModelPaths, ListsHoldTheirOwnModelsThenTheSharedOnes) {
    using namespace domain;
    EXPECT_THAT(SwordModelPathConstants::GetModelPathList(1),
                testing::ElementsAre("ItemModels/sword/1_1", "ItemModels/sword/1_2", "Weapon/Sword1h_01"));
    EXPECT_THAT(AxeModelPathConstants::GetModelPathList(2),
                testing::ElementsAre("ItemModels/axe/2_1", "ItemModels/axe/2_2", "ItemModels/axe/2_3"));
    EXPECT_EQ(SwordModelPathConstants::GetModelPathList(3)[1], "ItemModels/sword/3_2");
    EXPECT_EQ(WandModelPathConstants::GetModelPathList(5).back(), "Weapon/Wand1h_24");
    // Adds up the list sizes for rarities 1 to 5, the whole valid range; 0 and 6 throw below. A
    // path that stood in two lists would count twice.
    const auto total = [](auto list) {
        std::size_t n = 0;
        for (int r = 1; r <= 5; ++r) n += list(r).size();
        return n;
    };
    EXPECT_EQ(total(SwordModelPathConstants::GetModelPathList), 34u);
    EXPECT_EQ(total(AxeModelPathConstants::GetModelPathList), 31u);
    EXPECT_EQ(total(WandModelPathConstants::GetModelPathList), 25u);
    EXPECT_THROW(SwordModelPathConstants::GetModelPathList(0), std::out_of_range);
    EXPECT_THROW(WandModelPathConstants::GetModelPathList(6), std::out_of_range);
}

TEST(WeaponModelPaths, ModelRarityNeverExceedsTheItemsAndArtifactsTakeAny) {
    using usecase::WeaponModelPathGen;
    Engine::Random::Global().InitState(7);
    // The second argument is the item's rarity. At rarity 1 each of the 200 draws must come from
    // the three swords listed for rarity 1.
    for (int i = 0; i < 200; ++i)
        EXPECT_THAT(WeaponModelPathGen(3, 1, A::fire, G::WeaponType::sword).Create(),
                    testing::AnyOf("ItemModels/sword/1_1", "ItemModels/sword/1_2", "Weapon/Sword1h_01"));
    std::set<std::string> artifactModels;
    for (int i = 0; i < 2000; ++i)
        artifactModels.insert(WeaponModelPathGen(50, 100, A::normal, G::WeaponType::wand).Create());
    // Rarity 100 draws from all five wand lists. The 25 different paths equal the total of 25
    // counted above, so no wand path stands in two lists; 2000 draws are plenty to meet each one.
    EXPECT_EQ(artifactModels.size(), 25u);
    std::set<std::string> rareAxes;
    for (int i = 0; i < 2000; ++i) rareAxes.insert(WeaponModelPathGen(9, 2, A::normal, G::WeaponType::axe).Create());
    // Rarity 2 has three axe models of its own, so the other three come from rarity 1.
    EXPECT_EQ(rareAxes.size(), 6u);
    // The cast makes a weapon type that has no model list, which must throw instead of giving some
    // path.
    EXPECT_THROW(WeaponModelPathGen(1, 1, A::normal, static_cast<G::WeaponType>(3)).Create(), std::logic_error);
}

}  // namespace
