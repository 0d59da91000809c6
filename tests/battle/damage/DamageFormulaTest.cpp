/*
 * These tests check the damage and stun arithmetic directly, with no scene or battle, mostly as
 * tables of inputs and expected results. Weapon attributes and the target's table give a
 * coefficient, which is then multiplied by attack, spread and critical factor and cut to a whole
 * number. Most of the functions take all they need as arguments. The trap tests differ: they rely
 * on a resistance table held statically by DamageCalc, which has to be set before each of them.
 */
#include <gtest/gtest.h>

#include "battle/damage/DamageCalc.h"
#include "battle/damage/FinalDamage.h"
#include "battle/damage/PlayerAttackDamageCalc.h"
#include "battle/turns/BattleStunController.h"

using Quarn::Battle::AttributeTable;
using Quarn::Battle::BattleStunController;
using Quarn::Battle::FinalDamage;
using Calc = Quarn::Battle::PlayerAttackDamageCalc;
using A = G::AttributeType;

namespace {

// The attributes go into a std::map, so they are ordered by type and the order written in a case
// is lost.
WeaponUtility::WeaponInfo Weapon(G::WeaponType type, std::map<A, int> attributes) {
    WeaponUtility::WeaponInfo info;
    info.weaponType = type;
    info.attribute = std::move(attributes);
    return info;
}

// Figures worked out in single precision by hand.
TEST(PlayerAttackDamage, BestAttributeOfTheWeaponAgainstTheTarget) {
    struct Case {
        const char* name;
        std::optional<WeaponUtility::WeaponInfo> weapon;
        AttributeTable table;
        int elementMaster;
        float coeff;
        A type;
    };
    // In the weakness case water gives 0.4 x 2 = 0.8 and beats fire's 0.5. In the resisted case
    // fire gives 0 and slash falls below 0, so nothing beats zero and the type passed in is kept.
    // Element master adds 3 percent a level, for a wand's elements only.
    const Case cases[] = {
        {"plain fire", Weapon(G::WeaponType::sword, {{A::fire, 100}}), {}, 0, 1.0f, A::fire},
        {"a wand's element with element_master 2",
         Weapon(G::WeaponType::wand, {{A::fire, 100}}),
         {},
         2,
         1.06f,
         A::fire},
        {"a sword gets no element bonus", Weapon(G::WeaponType::sword, {{A::fire, 100}}), {}, 2, 1.0f, A::fire},
        {"a wand's slash is no element", Weapon(G::WeaponType::wand, {{A::slash, 50}}), {}, 5, 0.5f, A::slash},
        {"the weakness wins",
         Weapon(G::WeaponType::sword, {{A::fire, 50}, {A::water, 40}}),
         {{"water", "200"}},
         0,
         0.8f,
         A::water},
        {"a tie keeps the earlier", Weapon(G::WeaponType::sword, {{A::fire, 50}, {A::wind, 50}}), {}, 0, 0.5f, A::fire},
        {"all resisted keeps the last type",
         Weapon(G::WeaponType::sword, {{A::fire, 100}, {A::slash, 50}}),
         {{"fire", "0"}, {"slash", "-10"}},
         0,
         0.0f,
         A::ice},
        {"no weapon", std::nullopt, {}, 0, 0.0f, A::normal},
    };
    for (const Case& c : cases) {
        // Ice appears in none of the weapons, so getting it back shows that the previous type was
        // kept. Without a weapon the answer is normal instead.
        const auto best = Calc::FindBestCoeff(c.weapon, c.table, c.elementMaster, A::ice);
        EXPECT_FLOAT_EQ(best.coeff, c.coeff) << c.name;
        EXPECT_EQ(best.type, c.type) << c.name;
    }
    EXPECT_EQ(Calc::CalcBaseDamage(0.0f, 500, 1.15f, 2.5f), 0) << "a fully resisted weapon deals nothing";
}

TEST(PlayerAttackDamage, DefenceCoefficientIsTheEntryOr100) {
    // Entries are text. A negative number is kept as it is, while text that is no number counts as
    // 100, just like a missing entry.
    const AttributeTable table{{"fire", "150"}, {"ice", "-20"}, {"wind", "strong"}};
    EXPECT_EQ(Calc::GetEnemyDefenceCoeff(A::fire, table), 150);
    EXPECT_EQ(Calc::GetEnemyDefenceCoeff(A::ice, table), -20);
    EXPECT_EQ(Calc::GetEnemyDefenceCoeff(A::wind, table), 100);
    EXPECT_EQ(Calc::GetEnemyDefenceCoeff(A::water, table), 100);
}

TEST(PlayerAttackDamage, CriticalRateAndFactor) {
    using W = G::WeaponType;
    // The base is 10. A sword adds 2 per level of sharp edge and the gem adds 10, so a sword with
    // both at level 2 has 10 + 4 + 10 = 24. An axe or an empty hand gains nothing from sharp edge.
    struct Case {
        std::optional<W> type;
        bool rateGem;
        int sharpEdge;
        int rate;
    };
    for (const Case& c : {Case{std::nullopt, false, 3, 10},
                          {W::axe, false, 3, 10},
                          {W::sword, false, 3, 16},
                          {W::wand, true, 0, 20},
                          {W::sword, true, 2, 24}})
        EXPECT_EQ(Calc::CriticalRate(c.type, c.rateGem, c.sharpEdge), c.rate) << c.sharpEdge << c.rateGem;
    // The gem changes nothing on a hit that is not critical.
    EXPECT_FLOAT_EQ(Calc::GetCriticalCoeff(false, true), 1.0f);
    EXPECT_FLOAT_EQ(Calc::GetCriticalCoeff(true, false), 2.0f);
    EXPECT_FLOAT_EQ(Calc::GetCriticalCoeff(true, true), 2.5f) << "the gem replaces the factor, it does not multiply";
}

TEST(PlayerAttackDamage, BaseDamageTruncatesEachSinglePrecisionProduct) {
    // On paper 1.06 x 100 x 2.5 is 265, but 1.06f lies slightly below 1.06, so the product falls
    // just short and is cut to 264. In the second row 57.5 keeps its fraction until it is doubled,
    // giving 115 and not 114.
    struct Case {
        float coeff;
        int attack;
        float r;
        float factor;
        int damage;
    };
    for (const Case& c : {Case{1.06f, 100, 1.0f, 2.5f, 264},
                          {1.0f, 50, 1.15f, 2.0f, 115},
                          {1.0f, 50, 0.85f, 1.0f, 42},
                          {0.5f, 33, 1.0f, 1.0f, 16}})
        EXPECT_EQ(Calc::CalcBaseDamage(c.coeff, c.attack, c.r, c.factor), c.damage) << c.coeff << " " << c.attack;
}

// A normal attribute gets no icon. A negative amount is shown in green without its sign, and
// without the icon of its attribute. Prefix states go before the icon and postfix icons after the
// amount.
TEST(FinalDamageText, MarksAttributeAndAmount) {
    FinalDamage critical(FinalDamage::TargetEntity::Enemy, A::fire, 120);
    critical.AddPrefixState(FinalDamage::PrefixState::Critical);
    FinalDamage killer(FinalDamage::TargetEntity::Enemy, A::electro, 50);
    killer.AddPostfixState(FinalDamage::PostfixIconState::Killer);
    const std::pair<FinalDamage, std::string> cases[] = {
        {critical, "<color=\"yellow\">CRITICAL</color>\n<sprite name=fire>     120"},
        {FinalDamage(FinalDamage::TargetEntity::Enemy, A::normal, 30), "30"},
        {FinalDamage(FinalDamage::TargetEntity::Ally, A::trap, -15), "<color=\"green\">15</color>"},
        {killer, "<sprite name=electro>     50  <sprite name=killer>     "},
    };
    for (const auto& [record, text] : cases) EXPECT_EQ(record.ToEnemyText(), text);
}

TEST(Stun, PlayerStunDamageAfterGuardQuickEnemyAndGem) {
    // Guarding leaves 33 of 100 and the gem 65. The reductions multiply: the gem takes 1000 to
    // 650, and the quick enemy brings that to 428. Fractions are dropped with no minimum of one,
    // so a guarded 2 becomes 0.
    struct Case {
        int damage;
        bool guard, twice, gem;
        int result;
    };
    for (const Case& c : {Case{100, false, false, false, 100},
                          {100, true, false, false, 33},
                          {100, true, true, false, 21},
                          {100, false, false, true, 65},
                          {1000, false, true, true, 428},
                          {2, true, false, false, 0}})
        EXPECT_EQ(BattleStunController::PlayerStunDamage(c.damage, c.guard, c.twice, c.gem), c.result)
            << c.damage << c.guard << c.twice << c.gem;
}

TEST(Stun, EnemyStunDamageByPartAndAxe) {
    // The axe's bonus is added to the part's factor, not multiplied with it: level 3 is worth
    // 0.24, so a part of 0.5 gives 0.74 and 74, where a product would give 62. Without the axe
    // flag the level has no effect.
    EXPECT_EQ(BattleStunController::EnemyStunDamage(100, std::nullopt, false, 3), 100);
    EXPECT_EQ(BattleStunController::EnemyStunDamage(100, std::nullopt, true, 3), 124);
    EXPECT_EQ(BattleStunController::EnemyStunDamage(100, 0.5f, true, 3), 74);
    EXPECT_EQ(BattleStunController::EnemyStunDamage(100, 0.5f, false, 3), 50);
}

class TrapDamage : public testing::Test {
  protected:
    // The table is static and outlives a test, so it is rebuilt each time. Otherwise the empty one
    // set in the last test could leak into another.
    void SetUp() override { DamageCalc::SetPlayerAttributeResistDict(DamageCalc::BuildResist(2, 1)); }
};

TEST_F(TrapDamage, TheStrongestAttributeAfterResistanceWins) {
    EXPECT_EQ(DamageCalc::PlayerAttributeResistDict().at(A::trap), 50);
    EXPECT_EQ(DamageCalc::PlayerAttributeResistDict().at(A::fire), 0);
    // Resistance is subtracted from the attribute's percentage: 100 - 50 leaves 50 percent of 50,
    // which is 25. In the next line fire keeps its full 80 percent, 40, and wins over the trap's
    // 25.
    EXPECT_EQ(DamageCalc::PlayerDamage(50, {{A::trap, 100}}, false, false), 25);
    EXPECT_EQ(DamageCalc::PlayerDamage(50, {{A::fire, 80}, {A::trap, 100}}, false, false), 40);
    // Here 30 - 50 is -20 percent, or -10. It is raised to 0 unless the first flag allows a heal.
    EXPECT_EQ(DamageCalc::PlayerDamage(50, {{A::trap, 30}}, false, false), 0);
    EXPECT_EQ(DamageCalc::PlayerDamage(50, {{A::trap, 30}}, true, false), -10) << "a heal when allowed";
}

TEST_F(TrapDamage, AnAttributeMissingFromTheTableHasNoResistance) {
    // With an empty table the lookup must fall back to a resistance of 0 and let the full 50
    // through.
    DamageCalc::SetPlayerAttributeResistDict({});
    EXPECT_EQ(DamageCalc::CorrectAttributeDamage2Player(50, A::trap, 100), 50);
}

}  // namespace
