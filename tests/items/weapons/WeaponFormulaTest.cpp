#include <gtest/gtest.h>

#include "items/ItemGen.h"
#include "items/weapons/EquipmentFlagment.h"
#include "platform/core/Random.h"

namespace {

// Worked out one product at a time in single precision: 10 x 0.65 rounds to exactly 6.5 (the product lies half way
// and rounds to even), so the weapon has 52; in double precision it keeps 6.4999998 and truncates to 51. At level 45
// the single-precision product rounds down instead, so it has 233 where exact arithmetic gives 234.
TEST(WeaponAttack, EachProductIsRoundedToSinglePrecision) {
    struct Case {
        int level, rarity;
        float factor;
        int attack;
    };
    const Case cases[] = {
        {10, 3, 1.0f, 52},  {5, 3, 1.0f, 26},     {45, 3, 1.0f, 233}, {1, 1, 0.7f, 3},
        {20, 5, 1.5f, 210}, {50, 100, 1.5f, 546}, {25, 2, 1.0f, 117}, {1, 3, 1.0f, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemGen::DecideWeaponAttack("sword", c.level, c.rarity, c.factor), c.attack)
            << "level " << c.level << ", rarity " << c.rarity << ", factor " << c.factor;
}

TEST(WeaponAttack, EveryTypeUsesTheSwordBaseAndUnknownRaritiesFail) {
    for (auto type :
         {std::optional<std::string>("axe"), std::optional<std::string>("wand"), std::optional<std::string>()})
        EXPECT_EQ(ItemGen::DecideWeaponAttack(type, 10, 3, 1.0f), 52);
    EXPECT_THROW(ItemGen::DecideWeaponAttack("sword", 10, 0, 1.0f), std::out_of_range);
    EXPECT_THROW(ItemGen::DecideWeaponAttack("sword", 10, 7, 1.0f), std::out_of_range);
}

TEST(WeaponAttack, DrawnFactorStaysWithinItsBounds) {
    Engine::Random::Global().InitState(3);
    for (int i = 0; i < 500; ++i) {
        const int attack = ItemGen::DecideWeaponAttack("sword", 10, 3, std::nullopt);
        EXPECT_GE(attack, 36);  // 0.7 x 52
        EXPECT_LE(attack, 78);  // 1.5 x 52
    }
}

Quarn::Item::Item::ItemInfo WeaponItem(int rarity, const char* weaponType) {
    Quarn::Item::Item::ItemInfo info;
    info.type = "weapon";
    info.rarity = rarity;
    info.json = std::string(R"({"weapon-type":")") + weaponType + "\"}";
    return info;
}

TEST(WeaponFragment, ChanceByRarityAndNameByType) {
    struct Case {
        int rarity;
        float below;  // the value draw that still gives a fragment lies below this
    };
    for (const Case& c : {Case{1, 0.04f}, Case{2, 0.08f}, Case{3, 0.16f}, Case{4, 0.25f}}) {
        int given = 0, predicted = 0;
        Engine::Random::Global().InitState(c.rarity);
        for (int i = 0; i < 300; ++i) {
            Engine::Random probe = Engine::Random::Global();
            predicted += probe.Value() < c.below;
            given += EquipmentFlagment::CanExtractFlagment(WeaponItem(c.rarity, "axe"), false);
        }
        EXPECT_EQ(given, predicted) << "rarity " << c.rarity;
        EXPECT_GT(given, 0) << "rarity " << c.rarity;
    }
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(EquipmentFlagment::CanExtractFlagment(WeaponItem(5, "axe"), true));
        EXPECT_FALSE(EquipmentFlagment::CanExtractFlagment(WeaponItem(100, "axe"), true));
        EXPECT_FALSE(EquipmentFlagment::CanExtractFlagment(WeaponItem(0, "axe"), false));
    }
    EXPECT_EQ(EquipmentFlagment::GetFlagmentItemNameByItem(WeaponItem(3, "axe")), "axe_flagment");
    EXPECT_EQ(EquipmentFlagment::GetFlagmentItemNameByItem(WeaponItem(3, "sword")), "sword_flagment");
    EXPECT_EQ(EquipmentFlagment::GetFlagmentItemNameByItem(WeaponItem(3, "wand")), "staff_flagment");
    auto ring = WeaponItem(3, "wand");
    ring.type = "ring";
    EXPECT_THROW(EquipmentFlagment::GetFlagmentItemNameByItem(ring), std::logic_error);
}

}  // namespace
