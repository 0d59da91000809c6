/*
 * Drives active skills the way the game does: SkillFactory builds a skill, the skill manager
 * checks it and lets it act, and the test reads back HP, WP, the battle phase, the chosen move,
 * effects, toasts and sounds. A skill can act at once, leave a counted or timed effect on the
 * holder, or hand the battle a move whose damage is figured later. Refusals are told apart by what
 * they leave untouched, above all WP and the phase. Rolls are predicted by copying the shared
 * random generator before it is drawn from.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "app/flags/Flag.h"
#include "app/util/Utility.h"
#include "battle/moves/SkillMoves.h"
#include "items/CoolTimeUtil.h"
#include "player/PlayerSceneTest.h"
#include "player/effects/battle/AntiHeal.h"
#include "player/effects/skill/SkillEffects.h"
#include "player/skills/SkillClasses.h"
#include "player/skills/SkillFactory.h"
#include "ui/BattleUI.h"
#include "ui/EntityHUD.h"

using Quarn::Skill::AbstractSkill;
using Quarn::Skill::SkillFactory;
using SkillType = AbstractSkill::SkillType;
using Phase = BattleTurn::Phase;
namespace Effects = Quarn::PlayerEffect;
namespace Moves = Quarn::Battle::Move;
using testing::ElementsAre;

namespace {

// The helpers are public because the case lambdas reach them through an ActiveSkillTest&. A TEST_F
// body belongs to a derived class, which may not use protected members through a reference to its
// base.
class ActiveSkillTest : public PlayerScene::Test {
  public:
    // Uses the skill at that level through the skill manager, as the skill button does.
    void Use(SkillType type, int level) {
        std::unique_ptr<AbstractSkill> skill = SkillFactory::Generate(type, level);
        skills->UseSkill(*skill);
    }
    // A battle against an enemy of that level and rarity, in the player's think phase.
    EnemyMapObject& StartBattle(int level = 1, int rarity = 1) {
        EnemyMapObject& enemy = Engine::Object::Create("Enemy").AddComponent<EnemyMapObject>();
        enemy.level = level;
        enemy.rarity = rarity;
        // An odd total that is easy to recognise when the kill move returns it as its damage.
        enemy.hp = 321;
        battle->SetEnemy(&enemy);
        battle->SetBattleMode(true);
        battle->SetIsFirstAction(true);
        battle->SetPhase(Phase::think);
        return enemy;
    }
    // A hit dealt, and a hit taken, through every buff on the holder, as the battle folds them.
    int Deal(int damage) {
        // The result of one buff is the input of the next. Calc also spends one of a counted
        // buff's hits, so calling Deal changes the state under test.
        for (auto* buff : hook->MySceneObject().GetComponents<Effects::IDealDamageBuff>())
            damage = buff->Calc(nullptr, damage);
        return damage;
    }
    int Take(int damage) {
        // Folds like Deal, but this interface takes the damage as its first argument. A call
        // spends a hit of the shield in the same way.
        for (auto* buff : hook->MySceneObject().GetComponents<Effects::ITakeDamageBuff>())
            damage = buff->Calc(damage, {});
        return damage;
    }
    template <class M>
    M* Move() {
        // Gives null both when no move has been chosen and when the chosen one is of another type,
        // so callers assert on it before using the result.
        return dynamic_cast<M*>(battle->PlayerMove());
    }
    int WP() { return player->WP(); }
};

// Every active skill, used with enough WP in the state it needs; WP starts at 10 and HP at 100.
TEST_F(ActiveSkillTest, EachActiveSkillDoesItsJob) {
    struct Case {
        const char* name;
        SkillType type;
        int level;
        bool inBattle;
        // Runs after the battle has started and before the skill is used, so it can change the
        // enemy. An empty function means there is nothing to prepare.
        std::function<void(ActiveSkillTest&)> arrange;
        std::function<void(ActiveSkillTest&)> check;
    };
    const Case cases[] = {
        {"heal 5 heals half of max HP anywhere", SkillType::heal, 5, false, [](auto& t) { t.player->SetHP(40); },
         [](auto& t) {
             // 40 plus half of 100 is 90, and the skill costs 10 - 7 = 3 WP. Outside a battle the
             // phase must stay at none, since there is no turn to end.
             EXPECT_EQ(t.player->HP(), 90);
             EXPECT_EQ(t.WP(), 7);
             EXPECT_TRUE(t.speaker.Played("Sounds/SE/heal"));
             EXPECT_EQ(t.battle->Phase(), Phase::none);
         }},
        {"heal 1 in battle heals 30 and ends the turn", SkillType::heal, 1, true, [](auto& t) { t.player->SetHP(10); },
         [](auto& t) {
             EXPECT_EQ(t.player->HP(), 40);
             EXPECT_EQ(t.battle->Phase(), Phase::end);
         }},
        {"twice attack 1: two hits of 0.8", SkillType::twice_attack, 1, true,
         [](auto& t) { t.Learn(SkillType::twice_attack, 1); },
         [](auto& t) {
             // The lambda takes auto&, which makes the type of t dependent. The template keyword
             // is what lets the compiler read Move<...> as a template call.
             auto* move = t.template Move<Moves::TwiceAttack>();
             ASSERT_NE(move, nullptr);
             EXPECT_EQ(move->CalcAttackTimes(), 2);
             EXPECT_EQ(move->CalcDamageByMove(100), 80);
             EXPECT_EQ(t.battle->Phase(), Phase::action);
             EXPECT_EQ(t.WP(), 7);
         }},
        {"twice attack 3: two full hits", SkillType::twice_attack, 3, true,
         [](auto& t) { t.Learn(SkillType::twice_attack, 3); },
         [](auto& t) { EXPECT_EQ(t.template Move<Moves::TwiceAttack>()->CalcDamageByMove(100), 100); }},
        {"fight spirit 2: five hits dealt × 1.2, then gone",
         SkillType::increase_fight_spirit,
         2,
         true,
         {},
         [](auto& t) {
             EXPECT_EQ(t.battle->Phase(), Phase::end);
             EXPECT_EQ(t.WP(), 8);
             EXPECT_TRUE(t.speaker.Played("Sounds/SE/magic_status_up"));
             // The five calls use the buff up by themselves. A frame then passes before the test
             // expects the spent effect to be gone.
             for (int hit = 0; hit < 5; ++hit) EXPECT_EQ(t.Deal(100), 120) << hit;
             t.Frame();
             EXPECT_EQ(t.Deal(100), 100);
         }},
        {"observe 1: attributes without the HP, the turn stays open",
         SkillType::observe,
         1,
         true,
         {},
         [](auto& t) {
             EXPECT_EQ(t.battle->attributeOpenings, 1);
             EXPECT_EQ(t.battle->infoUpdates, 1);
             // Level 1 opens the attributes but keeps the HP text hidden; the next case shows that
             // level 2 reveals it.
             EXPECT_FALSE(Engine::World::Get().FindObjectOfType<BattleUI>()->EnemyHPTextShown());
             EXPECT_EQ(t.battle->Phase(), Phase::think);
             EXPECT_EQ(t.WP(), 9);
         }},
        {"observe 2 shows the enemy's HP",
         SkillType::observe,
         2,
         true,
         {},
         [](auto&) { EXPECT_TRUE(Engine::World::Get().FindObjectOfType<BattleUI>()->EnemyHPTextShown()); }},
        {"surprise attack 1 as the first action: × 2", SkillType::surprise_attack, 1, true,
         [](auto& t) { t.Learn(SkillType::surprise_attack, 1); },
         [](auto& t) {
             auto* move = t.template Move<Moves::SurpriseAttack>();
             ASSERT_NE(move, nullptr);
             EXPECT_EQ(t.battle->Phase(), Phase::action);
             EXPECT_EQ(t.WP(), 8);
             // Asking for the damage both applies the factor and closes the first action, so the
             // flag is checked after this call. A second call on the same move need not give 200
             // again.
             EXPECT_EQ(move->CalcDamageByMove(100), 200);
             EXPECT_FALSE(t.battle->IsFirstAction()) << "figuring the surprise ends the first action";
         }},
        {"surprise attack 5: × 2.8", SkillType::surprise_attack, 5, true,
         [](auto& t) { t.Learn(SkillType::surprise_attack, 5); },
         [](auto& t) { EXPECT_EQ(t.template Move<Moves::SurpriseAttack>()->CalcDamageByMove(100), 280); }},
        {"surprise attack after a normal attack: the sound only", SkillType::surprise_attack, 1, true,
         [](auto& t) { t.battle->SetIsFirstAction(false); },
         [](auto& t) {
             // The refusal comes before anything is paid: no move is set, WP stays at 10, and the
             // player hears a sound without a toast.
             EXPECT_EQ(t.battle->PlayerMove(), nullptr);
             EXPECT_EQ(t.WP(), 10);
             EXPECT_THAT(t.speaker.sounds, ElementsAre("Sounds/SE/ng1"));
             EXPECT_TRUE(t.toast->texts.empty());
         }},
        {"saint shield 5: three hits taken × 0.3",
         SkillType::saint_shield,
         5,
         true,
         {},
         [](auto& t) {
             EXPECT_EQ(t.battle->Phase(), Phase::end);
             EXPECT_EQ(t.WP(), 7);
             for (int hit = 0; hit < 3; ++hit) EXPECT_EQ(t.Take(100), 30) << hit;
             t.Frame();
             EXPECT_EQ(t.Take(100), 100);
         }},
        {"a battle skill outside a battle is refused",
         SkillType::saint_shield,
         5,
         false,
         {},
         [](auto& t) {
             EXPECT_THAT(t.toast->texts, ElementsAre("OnlyUseInBattle"));
             EXPECT_EQ(t.WP(), 10);
             EXPECT_EQ(t.template Effect<Effects::SaintShield>(), nullptr);
         }},
        {"rest to weak at assassin rank 1 kills a weaker enemy", SkillType::rest_to_weak, 1, true,
         [](auto& t) {
             t.Learn(SkillType::rest_to_weak, 1);
             // StartBattle gives the enemy level 1, which is the player's own level here. Level 0
             // makes it weaker, as the skill requires.
             t.battle->Enemy()->level = 0;
         },
         [](auto& t) {
             auto* move = t.template Move<Moves::KillEnemyMove>();
             ASSERT_NE(move, nullptr);
             // The 5 passed in does not matter: the result is the enemy's whole HP of 321 from
             // StartBattle.
             EXPECT_EQ(move->CalcFinalDamage(5), 321);
             EXPECT_TRUE(t.speaker.Played("Sounds/SE/dark"));
             EXPECT_EQ(t.WP(), 5);
         }},
        {"rest to weak against an enemy of the player's level is refused for free", SkillType::rest_to_weak, 1, true,
         [](auto& t) { t.Learn(SkillType::rest_to_weak, 1); },
         [](auto& t) {
             EXPECT_EQ(t.battle->PlayerMove(), nullptr);
             EXPECT_THAT(t.toast->texts, ElementsAre("Battle/no_effect_for_the_enemy"));
             // An unsuitable target costs neither WP nor the turn, whereas a failed roll costs
             // both.
             EXPECT_EQ(t.WP(), 10);
             EXPECT_EQ(t.battle->Phase(), Phase::think);
         }},
        {"rest to weak against a unique boss is refused", SkillType::rest_to_weak, 1, true,
         [](auto& t) {
             t.Learn(SkillType::rest_to_weak, 1);
             t.battle->Enemy()->level = 0;
             // Rarity 0 marks the unique boss. The level stays at 0 as well, so the refusal can
             // come from the rarity alone.
             t.battle->Enemy()->rarity = 0;
         },
         [](auto& t) { EXPECT_THAT(t.toast->texts, ElementsAre("Battle/no_effect_for_the_enemy")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps WP, HP, sounds and toasts from carrying over; the
        // exact lists in the checks depend on that.
        SetUp();
        if (c.inBattle) StartBattle();
        Engine::Object::Create("BattleBar").AddComponent<BattleUI>();
        // Calling an empty std::function would throw, so cases without preparation are skipped
        // here.
        if (c.arrange) c.arrange(*this);
        Use(c.type, c.level);
        c.check(*this);
        TearDown();
    }
}

TEST_F(ActiveSkillTest, UsingAShieldOrSpiritAgainRefreshesItsHitsAndKeepsTheFirstLevel) {
    StartBattle();
    Use(SkillType::saint_shield, 1);
    EXPECT_EQ(Take(100), 50);
    EXPECT_EQ(Take(100), 50);
    Use(SkillType::saint_shield, 5);
    // Two of the three hits were spent above, so a count of 3 proves the refresh. The level stays
    // at 1 although level 5 was used, which keeps the factor at 0.5 instead of 0.3.
    EXPECT_EQ(Effect<Effects::SaintShield>()->Count(), 3);
    EXPECT_EQ(Effect<Effects::SaintShield>()->Level(), 1);
    EXPECT_EQ(hook->CountEffect<Effects::SaintShield>(), 1u);

    Use(SkillType::increase_fight_spirit, 1);
    EXPECT_EQ(Deal(100), 110);
    Use(SkillType::increase_fight_spirit, 3);
    EXPECT_EQ(Effect<Effects::IncreaseFightSpirit>()->Count(), 5);
    // Still the 1.1 of level 1: the second use brings the count back to 5 but does not raise the
    // factor.
    EXPECT_EQ(Deal(100), 110);
}

TEST_F(ActiveSkillTest, LongSightShowsEveryLabelForTwoMinutesAndIsNotStacked) {
    Use(SkillType::long_sight, 1);
    // The flag is static on EntityHUD, so it has to be switched off again when the effect ends,
    // not merely when the effect object disappears.
    EXPECT_TRUE(EntityHUD::isLongSight);
    EXPECT_EQ(WP(), 9);
    ASSERT_NE(Effect<Effects::LongSight>(), nullptr);
    EXPECT_TRUE(Effect<Effects::LongSight>()->HasTag(AbstractPlayerEffect2::Tag::active_skill));

    Use(SkillType::long_sight, 1);
    EXPECT_THAT(toast->texts, ElementsAre("AlreadyUsed"));
    EXPECT_EQ(WP(), 9) << "nothing paid the second time";
    EXPECT_EQ(hook->CountEffect<Effects::LongSight>(), 1u);

    // 118 stays just inside the 120 seconds, and 3 more make 121, just past them. Together the two
    // runs pin the end of the effect from both sides.
    Run(118);
    EXPECT_TRUE(EntityHUD::isLongSight);
    Run(3);
    EXPECT_FALSE(EntityHUD::isLongSight);
    EXPECT_EQ(hook->CountEffect<Effects::LongSight>(), 0u);

    Use(SkillType::long_sight, 1);
    EXPECT_TRUE(EntityHUD::isLongSight) << "usable again once it has ended";
    EXPECT_EQ(WP(), 8);
}

TEST_F(ActiveSkillTest, SurpriseAttackStaysOpenAfterFreeActionsAndClosesAfterTheFirstAttack) {
    StartBattle();
    Use(SkillType::observe, 1);
    Use(SkillType::long_sight, 1);
    Use(SkillType::surprise_attack, 1);
    ASSERT_NE(Move<Moves::SurpriseAttack>(), nullptr);
    // Called for its side effect: figuring the damage ends the first action, so the next use must
    // be refused. Observe and long sight above must not have ended it.
    Move<Moves::SurpriseAttack>()->CalcDamageByMove(10);
    Use(SkillType::surprise_attack, 1);
    EXPECT_EQ(speaker.sounds.back(), "Sounds/SE/ng1");
}

TEST_F(ActiveSkillTest, MiracleHealFillsHPThroughACurseRaisesAShieldAndWaitsItsCoolTime) {
    Learn(SkillType::miracle_heal, 1);
    StartBattle();
    player->SetHP(1);
    // The curse would stop a heal that goes through the buffs, so reaching 100 from 1 shows that
    // this skill goes around them.
    AddEffect<Quarn::QuarnPrevious::PlayerEffect::AntiHeal>().Init();
    Use(SkillType::miracle_heal, 1);
    EXPECT_EQ(player->HP(), 100);
    EXPECT_EQ(WP(), 10) << "it costs no WP";
    EXPECT_EQ(battle->Phase(), Phase::end);
    ASSERT_NE(Effect<Effects::SaintShield>(), nullptr);
    // The shield raised by the level 1 skill has level 2, so its level is not simply the level of
    // the skill.
    EXPECT_EQ(Effect<Effects::SaintShield>()->Level(), 2);
    EXPECT_EQ(Effect<Effects::SaintShield>()->Count(), 3);
    EXPECT_EQ(Quarn::Item::CoolTimeUtil::GetRemainSec("miracle_heal", Quarn::Item::CoolTimeUtil::Type::skill), 18000);

    player->SetHP(50);
    Use(SkillType::miracle_heal, 1);
    EXPECT_EQ(player->HP(), 50);
    ASSERT_EQ(toast->texts.size(), 1u);
    // The clock has not moved since the first use, so the full 18000 seconds remain. Being the
    // sole toast also shows that the first use gave none.
    EXPECT_EQ(toast->texts[0], "etc/cannot_use_yet\n" + Utility::GenReadableSec(18000));

    // Two hits bring the shield from 3 down to 1, so that the later count of 3 can come from
    // nothing but a refresh.
    Take(10);
    Take(10);
    // Lands exactly on the end of the cool time, which already counts as usable.
    Engine::Clock::SetUnixTime(Now() + 18000);
    Use(SkillType::miracle_heal, 3);
    EXPECT_EQ(player->HP(), 100);
    EXPECT_EQ(Effect<Effects::SaintShield>()->Count(), 3) << "the shield is refreshed";
    EXPECT_EQ(Effect<Effects::SaintShield>()->Level(), 2) << "and keeps its level";
    EXPECT_EQ(hook->CountEffect<Effects::SaintShield>(), 1u);

    for (auto [level, coolTime] : {std::pair{1, 18000}, {3, 10800}, {5, 3600}})
        EXPECT_EQ(Quarn::Skill::MiracleHeal(level).CalcCoolTime(), coolTime) << level;
}

TEST_F(ActiveSkillTest, MiracleHealNeedsTheFirstClericRank) {
    Learn(SkillType::miracle_heal, 1);
    // Warrior at level 2 passes cleric at level 1, which drops the cleric to rank 2.
    Learn(SkillType::steel_body, 2);
    StartBattle();
    player->SetHP(1);
    Use(SkillType::miracle_heal, 1);
    EXPECT_EQ(player->HP(), 1);
    EXPECT_THAT(toast->texts, ElementsAre("etc/need_more_class_rank"));
    // A refusal must not start the cool time, or the player would wait for a heal that did not
    // happen.
    EXPECT_FALSE(Quarn::Item::CoolTimeUtil::GetRemainSec("miracle_heal", Quarn::Item::CoolTimeUtil::Type::skill) > 0);
}

// The roll of rest to weak, predicted from a copy of the shared generator.
TEST_F(ActiveSkillTest, RestToWeakSucceedsByTheAssassinRank) {
    for (auto [rank, limit] : {std::pair{2, 60}, {3, 10}, {6, 10}}) {
        int successes = 0;
        for (int i = 0; i < 300; ++i) {
            // A copy drawn from here leaves the shared generator in place, so the skill's own draw
            // gets the same number. The copy has to be taken anew before each roll.
            Engine::Random copy = Engine::Random::Global();
            const bool expected = copy.Range(0, 100) <= limit;
            const bool got = Quarn::Skill::Reset2Weak::CheckClassRankSuccess(rank);
            ASSERT_EQ(got, expected) << rank;
            successes += got;
        }
        // With 300 rolls, both outcomes must turn up. This catches a check that gives the same
        // answer whatever is drawn.
        EXPECT_GT(successes, 0);
        EXPECT_LT(successes, 300);
    }
    EXPECT_TRUE(Quarn::Skill::Reset2Weak::CheckClassRankSuccess(1));
}

TEST_F(ActiveSkillTest, AFailedRestToWeakSpendsTheWPAndTheTurn) {
    Learn(SkillType::rest_to_weak, 1);
    Learn(SkillType::heal, 2);  // assassin rank 2
    // Enemy level 0 gets past the target check, so that the use reaches the roll.
    StartBattle(0);
    // Find a state whose next draw fails at rank 2.
    while (Engine::Random(Engine::Random::Global()).Range(0, 100) <= 60) Engine::Random::Global().Value();
    // The loop stopped where the next shared draw is above 60, the limit of rank 2. Nothing may
    // draw between the loop and this use, or the failing number would be spent elsewhere.
    Use(SkillType::rest_to_weak, 1);
    EXPECT_EQ(battle->PlayerMove(), nullptr);
    EXPECT_THAT(toast->texts, ElementsAre("etc/failed"));
    EXPECT_EQ(WP(), 5);
    EXPECT_EQ(battle->Phase(), Phase::end);
}

TEST_F(ActiveSkillTest, NotEnoughWPRefusesBeforeTheSkillActs) {
    StartBattle();
    // One short of the 3 WP that the shield costs. The manager has to refuse before the skill
    // runs, so no effect appears and the turn stays open.
    player->SetWP(2);
    Use(SkillType::saint_shield, 1);
    EXPECT_THAT(toast->texts, ElementsAre("NotEnoughWP"));
    EXPECT_EQ(Effect<Effects::SaintShield>(), nullptr);
    EXPECT_EQ(battle->Phase(), Phase::think);
}

}  // namespace
