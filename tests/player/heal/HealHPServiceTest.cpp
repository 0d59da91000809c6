/*
 * Checks how HealHPService turns a base amount into HP for the player. Modifiers on the scene's
 * effect holder log their priority in a shared vector, so the first test sees the order of the
 * chain as well as its result. The second follows the player's HP through a curse, the path that
 * ignores buffs, and the cap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player/PlayerSceneTest.h"
#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"
#include "player/effects/battle/AntiHeal.h"
#include "player/heal/HealHPService.h"

using Quarn::Player::HealHPService;

namespace {

// Shared by every Modifier and outlives a single test, so a test that reads it has to clear it
// first.
std::vector<int> calls;

// A heal modifier that notes its priority and applies its own rule.
struct Modifier final : AbstractPlayerEffect2, Quarn::PlayerEffect::ITakeHealBuff {
    int priority = 0;
    int (*rule)(int) = [](int amount) { return amount; };
    int Calc(int amount) override {
        calls.push_back(priority);
        return rule(amount);
    }
    int Priority() const override { return priority; }
    std::string IconPath() const override { return {}; }
    std::string GetLocalizedName() override { return {}; }
    std::string GetLocalizedDesc() override { return {}; }
};

class HealHPServiceTest : public PlayerScene::Test {
  public:
    Modifier& Add(int priority, int (*rule)(int)) {
        Modifier& m = AddEffect<Modifier>();
        m.priority = priority;
        m.rule = rule;
        return m;
    }
};

TEST_F(HealHPServiceTest, ModifiersRunLowestPriorityFirstAndTheHolderOrderBreaksTies) {
    calls.clear();
    Add(5, [](int a) { return a * 2; });
    Add(1, [](int a) { return a + 10; });
    Add(5, [](int a) { return a - 1; });
    // Priority 1 gives 20 + 10 = 30, then the two fives give 30 * 2 = 60 and 60 - 1 = 59. Swapping
    // the tied pair would give (30 - 1) * 2 = 58, so the amount alone exposes a wrong tie order.
    EXPECT_EQ(HealHPService(20).GetHealAmount(), 59);
    EXPECT_EQ(calls, (std::vector<int>{1, 5, 5}));
}

TEST_F(HealHPServiceTest, ACurseStopsOnlyTheModifiedHealAndAnyHealStopsAtMaxHP) {
    player->SetHP(30);
    HealHPService(20).HealPlayer(*player);
    EXPECT_EQ(player->HP(), 50);
    AddEffect<Quarn::QuarnPrevious::PlayerEffect::AntiHeal>().Init();
    HealHPService(20).HealPlayer(*player);
    EXPECT_EQ(player->HP(), 50);
    HealHPService(20).HealPlayerIgnoreBuff(*player);
    EXPECT_EQ(player->HP(), 70);
    // 70 + 500 is cut to the maximum of 100.
    HealHPService(500).HealPlayerIgnoreBuff(*player);
    EXPECT_EQ(player->HP(), 100);
    EXPECT_EQ(Stored("hp"), "100") << "a heal is saved at once";
}

}  // namespace
