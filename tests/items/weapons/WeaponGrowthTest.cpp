/*
 * Exercises weapon growth, level-up, battle attack and the weapon repository on items that are
 * really stored: a test adds a weapon, hands its id to the code, then reads the stored JSON back.
 * Chance is taken out by choosing the virtual clock's Unix time, which seeds the draws of a win,
 * so the time has to be set before the win it is meant for. The battle attack test adds components
 * to one world step by step, and each expected number builds on the one before. Damaged weapons
 * must raise an error that carries their id and leave the stored text unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/BattleManager.h"
#include "battle/WeaponAttackRegulator.h"
#include "field/FieldManager.h"
#include "items/gems/GearFixture.h"
#include "items/gems/GemEffectHook.h"
#include "items/gems/GemEffects.h"
#include "items/gems/GemSeeds.h"
#include "items/weapons/WeaponGrowth.h"
#include "items/weapons/WeaponUtility.h"
#include "items/weapons/infra/SQLiteWeaponModelRepo.h"
#include "platform/core/World.h"
#include "player/skills/SkillDBAccess.h"
#include "player/skills/SkillManager.h"
#include "worldmap/EnemyMapObject.h"

using A = G::AttributeType;

namespace {

// Numbers in a weapon's JSON are stored as strings, so the tests expect "61" and not 61; a bare
// JSON number counts as damage.
class WeaponGrowthTest : public GearFixture {
  protected:
    // The changes are laid over a default weapon, "Ember Edge": attack 20, level 4, rarity 3 and
    // slash 40. A test names just the fields it cares about.
    static int AddWeapon(Json changes) { return AddGear(std::move(changes)); }
    EnemyMapObject& Enemy(int rarity) {
        auto& enemy = Engine::Object::Create("Enemy").AddComponent<EnemyMapObject>();
        enemy.rarity = rarity;
        return enemy;
    }
    // On the virtual clock at frame 0 the clock's seed is the Unix time: set it so that the win's percent draw,
    // after the five dry draws, is the one wanted.
    static void WinDrawIs(int percent) {
        // The predicate has to repeat the order of draws in a win. If the win took one more or one
        // fewer draw before its percent draw, the seed found here would fix the wrong number.
        Engine::Clock::SetUnixTime(FindSeed([percent](Engine::Random& r) {
            for (int i = 0; i < 5; ++i) r.NextU32();
            return r.Range(0, 100) == percent;
        }));
    }
};

TEST_F(WeaponGrowthTest, WeaponInfoReadsTheStoredWeapon) {
    // Fire is listed twice on purpose: the info holds it once, with 33 and not 66. Slash keeps its
    // default of 40.
    const int id = AddWeapon({{"attribute_list", {"fire", "slash", "fire"}}, {"fire", "33"}});
    const auto info = WeaponUtility::GetWeaponInfo(id);
    EXPECT_EQ(info.name, "Ember Edge");
    EXPECT_EQ(info.attack, 20);
    EXPECT_EQ(info.level, 4);
    EXPECT_EQ(info.rarity, 3);
    EXPECT_EQ(info.weaponType, G::WeaponType::sword);
    EXPECT_EQ(info.attribute, (std::map<A, int>{{A::fire, 33}, {A::slash, 40}}));
    // An attribute the weapon lacks reads as 0 instead of failing.
    EXPECT_EQ(info.GetAttributeNum(A::water), 0);
    // An id of -1 means no weapon and gives an empty info, not an error.
    const auto none = WeaponUtility::GetWeaponInfo(-1);
    EXPECT_EQ(none.attack, 0);
    EXPECT_TRUE(none.name.empty());
    EXPECT_TRUE(none.attribute.empty());
    for (A type : {A::fire, A::ice, A::dark, A::wind}) EXPECT_TRUE(WeaponUtility::IsElementAttribute(type));
    for (A type : {A::slash, A::blow, A::normal, A::trap}) EXPECT_FALSE(WeaponUtility::IsElementAttribute(type));
}

TEST_F(WeaponGrowthTest, ChanceOfGrowthFollowsTheEnemysRarity) {
    struct Case {
        int rarity;
        int draw;
        bool grows;
    };
    // The draws lie on both sides of each limit: rarity 0 grows on 4 but not on 5, rarity 2 on 2
    // but not on 3, rarity 1 on 0 but not on 1. Rarities 1000 and 3 do not grow even on 0, the
    // lowest draw, and log a warning.
    const Case cases[] = {
        {0, 4, true}, {0, 5, false}, {100, 4, true}, {2, 2, true},     {2, 3, false},
        {1, 0, true}, {1, 1, false}, {5, 0, true},   {1000, 0, false}, {3, 0, false},
    };
    for (const Case& c : cases) {
        // With a single attribute on the list, growth can go nowhere but to slash.
        const int id = AddWeapon({{"attribute_list", {"slash"}}, {"slash", "60"}});
        // Without this, a warning from an earlier rarity would still be found for the next one.
        warnings_.clear();
        WinDrawIs(c.draw);
        WeaponGrowth::OnBattleWin(id, Enemy(c.rarity));
        EXPECT_EQ(Stored(id)["slash"], c.grows ? "61" : "60") << "rarity " << c.rarity << ", draw " << c.draw;
        const bool unexpected = c.rarity == 1000 || c.rarity == 3;
        EXPECT_EQ(Logged("Unexpected Enemy Rarity"), unexpected) << "rarity " << c.rarity;
    }
}

TEST_F(WeaponGrowthTest, GrowthStopsAtTheCeiling) {
    const int full = AddWeapon({{"attribute_list", {"slash", "fire"}}, {"slash", "120"}, {"fire", "120"}});
    const int almost = AddWeapon({{"attribute_list", {"slash", "fire"}}, {"slash", "120"}, {"fire", "119"}});
    WinDrawIs(0);
    WeaponGrowth::OnBattleWin(full, Enemy(1));
    EXPECT_EQ(Stored(full)["slash"], "120");
    EXPECT_EQ(Stored(full)["fire"], "120");
    // The first win has to raise fire from 119 to 120, since slash has no room left. The second
    // finds both at 120 and changes nothing, although its draw of 0 allows growth.
    for (int win = 0; win < 2; ++win) {
        WinDrawIs(0);
        WeaponGrowth::OnBattleWin(almost, Enemy(1));
        EXPECT_EQ(Stored(almost)["fire"], "120");
        EXPECT_EQ(Stored(almost)["slash"], "120");
    }
    // 120 - 30 = 90, then 90 + 45 = 135, which is cut to the ceiling of 120.
    WeaponGrowth::AddWeaponAttribute(almost, A::fire, -30);
    WeaponGrowth::AddWeaponAttribute(almost, A::fire, 45);
    EXPECT_EQ(Stored(almost)["fire"], "120");
    // Ice is not on this weapon's list, so the call throws instead of adding a new attribute.
    EXPECT_THROW(WeaponGrowth::AddWeaponAttribute(almost, A::ice, 1), Quarn::Item::DamagedItemError);
}

TEST_F(WeaponGrowthTest, AWinWithoutAWeaponDrawsNothing) {
    Engine::Random::Global().InitState(11);
    // Comparing the generator's whole state shows that not one number was taken from it, which an
    // unchanged weapon alone would not prove.
    const auto before = Engine::Random::Global().GetState();
    WeaponGrowth::OnBattleWin(-1, Enemy(0));
    EXPECT_EQ(Engine::Random::Global().GetState(), before);
}

TEST_F(WeaponGrowthTest, LevelUpNeverLowersTheAttack) {
    // A new attack for level 11 is at most 85, far below 500, so the old attack plus one is kept.
    const int strong = AddWeapon({{"attack", "500"}, {"level", "10"}});
    WeaponUtility::LevelUPWeapon(strong);
    EXPECT_EQ(Stored(strong)["attack"], "501");
    EXPECT_EQ(Stored(strong)["level"], "11");
    EXPECT_EQ(Stored(strong)["slash"], "40");

    // Level 11, rarity 3: 11 x 0.65 x 8 = 57.2 before the factor of 0.7 to 1.5.
    const int weak = AddWeapon({{"attack", "1"}, {"level", "10"}});
    WeaponUtility::LevelUPWeapon(weak);
    const int attack = std::stoi(Stored(weak)["attack"].get<std::string>());
    // 57.2 x 0.7 = 40.04 and 57.2 x 1.5 = 85.8, both truncated. The factor is drawn, so the test
    // can check just the range.
    EXPECT_GE(attack, 40);
    EXPECT_LE(attack, 85);
}

TEST_F(WeaponGrowthTest, BattleAttackIsCappedThenRaisedStepByStep) {
    const int id = AddWeapon({{"attack", "100"}});
    EXPECT_EQ(WeaponUtility::CalcWeaponAttack(-1), 0);
    // With no regulator in the world the stored attack comes back as it is.
    EXPECT_EQ(WeaponUtility::CalcWeaponAttack(id), 100);

    auto& manager = Engine::Object::Create("Manager");
    manager.AddComponent<BattleManager>();
    manager.AddComponent<Quarn::Battle::WeaponAttackRegulator>().maxAttack = 80;
    EXPECT_EQ(WeaponUtility::CalcWeaponAttack(id), 80);

    // Two levels of the seeker's combat style make 1.06: 80 x 1.06 = 84.8, truncated.
    auto& field = manager.AddComponent<Quarn::Field::FieldManager>();
    field.SetCurrentFieldType(Quarn::Field::FieldManager::FieldType::cave_dungeon);
    // The table has to exist before a level is stored, and the level has to be stored before
    // LoadUnlockedSkill reads it.
    Quarn::DB::SkillDBAccess::CreatePlayerSkillTable();
    Quarn::DB::SkillDBAccess::StoreSkillLevel(Quarn::Skill::AbstractSkill::SkillType::dungeon_combat_style, 2);
    manager.AddComponent<Quarn::Skill::SkillManager>().LoadUnlockedSkill();
    EXPECT_EQ(WeaponUtility::CalcWeaponAttack(id), 84);

    // Two damage-up gems still count once: 84 x 1.25 = 105.
    GemEffectHook::Instance().Owner().AddComponent<GemDamageUP>();
    GemEffectHook::Instance().Owner().AddComponent<GemDamageUP>();
    EXPECT_EQ(WeaponUtility::CalcWeaponAttack(id), 105);

    // The regulator, the skill and the gems are all still there, yet on the farm the stored 100
    // comes back unchanged.
    field.SetCurrentFieldType(Quarn::Field::FieldManager::FieldType::farm);
    EXPECT_EQ(WeaponUtility::CalcWeaponAttack(id), 100);
}

}  // namespace

namespace {

TEST_F(WeaponGrowthTest, TheRepositoryReadsStoredWeaponsOnly) {
    Quarn::Item::Weapons::infra::SQLiteWeaponModelRepo repo;
    const int id = AddWeapon({{"socket0", "death"}});
    auto weapon = repo.Load(id);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->Name(), "Ember Edge");
    EXPECT_EQ(weapon->SocketSet().GetEffect(0), Quarn::Item::Gems::Gem::EffectType::death);
    EXPECT_FALSE(repo.Load(id + 100));
    // An item stored with empty JSON is not a damaged weapon: Load returns nothing for it and does
    // not throw.
    const int blank = static_cast<int>(Storage::AddItem2Inventory("blank", "", 1, true));
    EXPECT_FALSE(repo.Load(blank));
}

}  // namespace

namespace {

TEST_F(WeaponGrowthTest, ADamagedWeaponIsNamedAndLeftAsItIs) {
    // Three kinds of damage: text that is no number, a string where a list belongs, and a bare
    // number where a string belongs.
    for (Json damage : {Json{{"attack", "twenty"}}, Json{{"attribute_list", "slash"}}, Json{{"slash", 40}}}) {
        const int id = AddWeapon(damage);
        const std::string before = Storage::GetSQLDataByID(id)->Json;
        const auto named = [id](const Quarn::Item::DamagedItemError& e) { return e.ID() == id; };
        EXPECT_THROW(
            {
                try {
                    WeaponUtility::LevelUPWeapon(id);
                } catch (const Quarn::Item::DamagedItemError& e) {
                    EXPECT_TRUE(named(e)) << e.what();
                    // Thrown again so that EXPECT_THROW still sees the exception after its id has
                    // been checked.
                    throw;
                }
            },
            Quarn::Item::DamagedItemError)
            << damage.dump();
        // Draw 0 lets a rarity 1 win grow the weapon, so the error cannot be missed because the
        // draw ruled growth out.
        WinDrawIs(0);
        EXPECT_THROW(WeaponGrowth::OnBattleWin(id, Enemy(1)), Quarn::Item::DamagedItemError) << damage.dump();
        EXPECT_THROW(Quarn::Item::Weapons::infra::SQLiteWeaponModelRepo().Load(id), Quarn::Item::DamagedItemError);
        EXPECT_EQ(Storage::GetSQLDataByID(id)->Json, before);
    }
}

}  // namespace
