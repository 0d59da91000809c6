/*
 * Checks how the holder serves its effects: one tick a second after several scene loads, removals
 * in the middle of a tick, the end of a turn, and removal by tag. Probe effects write their names
 * to one shared list as they are called, so a case can compare both who was served and in what
 * order. The list is emptied before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "player/effects/EffectTestSupport.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/battle/OnFireEffect.h"
#include "player/effects/food/DishEffects.h"
#include "player/effects/skill/SkillEffects.h"

using Quarn::PlayerEffect::Testing::EffectTest;

namespace {

// Shared by the probes of a test. A case that wants to see only later calls must clear it again
// itself.
std::vector<std::string> served;

// Records what the holder asks of it, and does to itself or a neighbour what the case asks.
class Probe : public AbstractPlayerEffect2 {
  public:
    std::string name;
    bool removeSelf = false;
    // The handle is asked anew at each tick, so a remover that outlives its neighbour gets null
    // and only records its own name.
    Engine::Handle<Probe> removeOther;
    int ticks = 0;

    void PeriodicRun(std::int64_t) override {
        ++ticks;
        served.push_back(name);
        if (Probe* other = removeOther.Get()) other->RemoveNow();
        // Own removal comes last, so no member is touched after the probe has left the holder.
        if (removeSelf) RemoveNow();
    }
    void OnPlayerTurnEnd() override { served.push_back(name + " turn"); }
    std::string IconPath() const override { return {}; }
    std::string GetLocalizedName() override { return name; }
    std::string GetLocalizedDesc() override { return {}; }
};

// Leaves out Init on purpose, as the cases need only the calls. The order of creation matters:
// Tick serves the probes in the order they were added.
Probe& MakeProbe(Engine::Object& holder, std::string name) {
    auto& probe = holder.AddComponent<Probe>();
    probe.name = std::move(name);
    return probe;
}

class PlayerEffectHookTest : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        served.clear();
    }
};

TEST_F(PlayerEffectHookTest, TicksOnceASecondWithOneLoopHoweverManyScenesLoad) {
    auto& world = Engine::World::Get();
    // Every scene carries a holder of its own; the first one stays and the copies go.
    world.RegisterScene("Next", [](Engine::Scene&) {
        Engine::Object& copy = Engine::Object::Create("PlayerEffectHook");
        copy.SetTag(PlayerEffectHook::kTag);
        copy.AddComponent<PlayerEffectHook>();
    });
    // The probe sits on the first holder, so its count goes on only if that holder outlives the
    // loads.
    Probe& probe = MakeProbe(hook->MySceneObject(), "probe");
    Frame();
    for (int i = 0; i < 3; ++i) {
        world.LoadScene("Next");
        Run(1);
    }
    EXPECT_EQ(world.FindObjectsOfType<PlayerEffectHook>().size(), 1u);
    EXPECT_EQ(PlayerEffectHook::Instance(), hook);
    EXPECT_EQ(Locator::GetPlayerEffectHook(), hook);

    // Only the difference counts, as the loads have already used up some ticks. Had each of the
    // three loads left another loop serving this holder, ten seconds would give 40 ticks, not 10.
    int before = probe.ticks;
    Run(10);
    EXPECT_EQ(probe.ticks - before, 10);
}

TEST_F(PlayerEffectHookTest, AnEffectMayEndItselfOrAnotherWhileTheTickServesThem) {
    Engine::Object& holder = hook->MySceneObject();
    Probe& quitter = MakeProbe(holder, "quitter");
    quitter.removeSelf = true;
    Probe& remover = MakeProbe(holder, "remover");
    Probe& victim = MakeProbe(holder, "victim");
    remover.removeOther = Engine::Handle<Probe>(&victim);
    MakeProbe(holder, "last");

    // The quitter records itself and leaves, then the remover takes the victim off before its turn
    // comes. The victim is therefore missing from the list, while the remover and the last probe
    // stay on the holder.
    hook->Tick(Now());
    EXPECT_EQ(served, (std::vector<std::string>{"quitter", "remover", "last"}));
    EXPECT_EQ(Count<Probe>(), 2u);

    // One that takes no hold removes itself inside its Init; the holder goes on ticking the rest.
    Add<StunEffect>().Init(0, 1);
    EXPECT_FALSE(hook->HasEffect<StunEffect>());
    served.clear();
    // A little over one second holds a single tick, so each remaining probe appears once.
    Run(1.1);
    EXPECT_EQ(served, (std::vector<std::string>{"remover", "last"}));
}

TEST_F(PlayerEffectHookTest, TheOldFamilyIsServedFirstAtTurnEndAndShowsInTheSkillInfo) {
    Engine::Object::Create(PlayerEffectHook::kSkillInfoLabelName).AddComponent<Engine::Ui::Label>();
    PlayerEffectHook::NotifyPlayerTurnEnd();  // nothing on the holder: nothing happens
    MakeProbe(hook->MySceneObject(), "new");
    auto& fire = Add<Quarn::PlayerEffect::OnFireEffect>();
    fire.Init(3, 1);
    // The text and language are set here so that the expected label does not depend on loaded
    // translations.
    Engine::Localization::Set(Engine::Language::English, "Status/on_fire", "Burning");
    Engine::Localization::SetCurrent(Engine::Language::English);

    PlayerEffectHook::NotifyPlayerTurnEnd();
    EXPECT_EQ(fire.Count(), 2);
    EXPECT_EQ(served, (std::vector<std::string>{"new turn"}));

    hook->Tick(Now());
    // The line holds the localised name and the count left after one turn, 3 - 1 = 2. The probe on
    // the same holder adds no text.
    EXPECT_EQ(hook->SkillInfo(), "Burning 2\n\n");
    auto* label = Engine::World::Get().Find(PlayerEffectHook::kSkillInfoLabelName)->GetComponent<Engine::Ui::Label>();
    EXPECT_EQ(label->GetText(), "Burning 2\n\n");
}

TEST_F(PlayerEffectHookTest, RemovalByTagTakesOnlyThatKind) {
    using namespace Quarn::PlayerEffect;
    Add<MindToughnessEffect>().Init(2, {PlayerEffectHook::Tag::passive_skill, PlayerEffectHook::Tag::buff});
    Add<LongSight>().Init(static_cast<int>(Now() + 120), {PlayerEffectHook::Tag::active_skill});
    // The shield is given no tags here, yet it must go with the active skills, as its own Init
    // marks it.
    Add<SaintShield>().Init(3, 1);
    Add<::PlayerEffect::Food::SoupOfPatienceEffect>().Init(static_cast<int>(Now() + 3600), 1);
    Add<StunEffect>().Init(100, 1);
    Add<Probe>();  // never initialised: no tags, so no tag removes it

    hook->RemoveAllActiveSkillEffect();
    // Counts are unsigned, so a sum of zero means that both effects are gone.
    EXPECT_EQ(Count<LongSight>() + Count<SaintShield>(), 0u);
    EXPECT_EQ(Count<MindToughnessEffect>(), 1u);
    EXPECT_EQ(Count<::PlayerEffect::Food::SoupOfPatienceEffect>(), 1u);
    EXPECT_EQ(Count<StunEffect>(), 1u);

    hook->RemoveAllPassiveSkillEffect();
    EXPECT_EQ(Count<MindToughnessEffect>(), 0u);
    EXPECT_EQ(Count<StunEffect>() + Count<Probe>(), 2u);
}

}  // namespace
