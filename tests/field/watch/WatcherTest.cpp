/*
 * Runs the watcher's reactions in a field scene: virtue lost for opened doors and beaten tree
 * guards, its anger at a bad player, its talk, and the component that holds an enemy back while
 * virtue is fair. The tests build objects by hand, let scene time pass with Run, trigger a door, a
 * battle notification or a talk, and then read the player's virtue, the recorded toasts or the
 * battle mode. Time matters throughout, since the observer starts watching only after a second and
 * the stopper reacts within ten.
 */
#include <gmock/gmock.h>

#include "field/npc/FieldSceneTest.h"
#include "field/trap/FieldLockableDoor.h"
#include "field/watch/SacredWatcher.h"
#include "field/watch/SacredWatchrObserver.h"
#include "field/watch/VirtureAggressiveEnemyStopper.h"

using Engine::Object;
using Quarn::Field::FieldEnemyBehaviour;
using Quarn::Field::FieldNPC;
using Quarn::Field::FieldObject;
using Quarn::Field::SacredWatchrObserver;
using Quarn::Field::VirtureAggressiveEnemyStopper;
using Quarn::Field::Trap::FieldLockableDoor;
using testing::Contains;

namespace {

class WatcherTest : public FieldScene::Test {
  protected:
    // Makes a door that is already unlocked, so a test can open it with one call and no lock to
    // deal with. The caller moves it if its place matters.
    static FieldLockableDoor& Door(const char* name) {
        Object& o = Object::Create(name);
        o.AddComponent<FieldObject>().SetObjType(FieldObject::Type::door);
        auto& door = o.AddComponent<FieldLockableDoor>();
        door.param.isLocked = false;
        return door;
    }
    // No fight takes place: the enemy gets only the kind and the place that the watcher's cost
    // turns on, and the test itself reports it as defeated.
    static EnemyMapObject& Beaten(G::EnemyType type, const glm::vec3& at) {
        Object& o = Object::Create("Beaten");
        o.SetPosition(at);
        auto& enemy = o.AddComponent<EnemyMapObject>();
        enemy.enemyType = type;
        return enemy;
    }
    // Counts every toast with the anger text recorded so far, so a second outburst would show as 2
    // and not be hidden by the first.
    int Angry() const {
        return static_cast<int>(std::count(toast->texts.begin(), toast->texts.end(), SacredWatchrObserver::AngryToast));
    }
};

TEST_F(WatcherTest, EveryWatchedDoorOpenedCostsAThousandVirtueWhereverItIs) {
    FieldLockableDoor& near = Door("Near");
    FieldLockableDoor& far = Door("Far");
    far.Owner().SetPosition({900, 0, 0});
    Object::Create("Watcher").AddComponent<SacredWatchrObserver>();
    const int before = player->VirtureValue();
    near.Open();
    EXPECT_EQ(player->VirtureValue(), before) << "it watches only from a second after it starts";
    // 1.1 s takes the scene past the observer's first second. Near and Far exist by then; Late is
    // made afterwards on purpose, so it must not be among the watched doors.
    Run(1.1);
    FieldLockableDoor& late = Door("Late");
    // Unlocking is tried here instead of calling Open, and it counts as an opening too. At 900
    // away the door is far beyond the 200 that limits the tree guards, so doors have no such
    // limit.
    far.TryUnlockDoor(100, nullptr);
    EXPECT_EQ(player->VirtureValue(), before - 1000);
    late.Open();
    EXPECT_EQ(player->VirtureValue(), before - 1000) << "a door that came after the watch began is not watched";
    EXPECT_EQ(Angry(), 1);
}

TEST_F(WatcherTest, TreeGuardsBeatenWithin200CostAHundredUntilTheWatcherGoes) {
    Object& watcher = Object::Create("Watcher");
    watcher.AddComponent<SacredWatchrObserver>();
    Run(1.1);
    const int before = player->VirtureValue();
    struct Case {
        G::EnemyType type;
        float x;
        int cost;
        const char* why;
    };
    for (const Case& c : {Case{G::EnemyType::tree_guard, 200.0f, 100, "exactly 200 away counts"},
                          {G::EnemyType::tree_guard, 200.5f, 0, "farther does not"},
                          {G::EnemyType::slime, 3.0f, 0, "nor another kind near by"}}) {
        // Virtue is read anew for each case, so the hundred lost in the first does not show up as
        // a cost in the next two.
        const int was = player->VirtureValue();
        battle->MyBattleEventNotifier().NotifyDefeatEnemy(Beaten(c.type, {c.x, 0, 0}));
        EXPECT_EQ(was - player->VirtureValue(), c.cost) << c.why;
    }
    // Destroyed at once, so the watcher is gone before the next notification. A tree guard only 1
    // away would certainly cost a hundred if it still listened; the total stays at the one hundred
    // from the first case.
    Object::DestroyImmediate(watcher);
    battle->MyBattleEventNotifier().NotifyDefeatEnemy(Beaten(G::EnemyType::tree_guard, {1, 0, 0}));
    EXPECT_EQ(player->VirtureValue(), before - 100) << "gone, it watches nothing";
}

TEST_F(WatcherTest, TheWatcherIsAngryWithABadPlayerAndItsOneTalkStartsItsEvent) {
    // The limit is inclusive: -3000 angers the watcher, and one point more does not.
    for (auto [virtue, angry] : {std::pair{-3000, true}, {-2999, false}, {-20000, true}, {0, false}})
        EXPECT_EQ(Quarn::Field::SacredWatcher::IsAngryWith(virtue), angry) << virtue;

    Object& o = Object::Create("Watcher");
    o.AddComponent<FieldObject>().SetObjType(FieldObject::Type::npc);
    auto& watcher = o.AddComponent<FieldNPC>();
    watcher.param.npcType = FieldNPC::NPCType::unique;
    watcher.param.uniqueNPC = G::UniqueNPC::sacred_watcher;
    EXPECT_THAT(watcher.GetInteractTypeList(),
                testing::ElementsAre(FieldObject::InteractType::move, FieldObject::InteractType::talk));
    // The toasts pile up over the whole test, so this check for a missing text has to come before
    // the wizard below adds that very text.
    watcher.Talk(3);
    EXPECT_THAT(toast->texts, testing::Not(Contains("Field/cannot_talk"))) << "any index starts the event";

    Object& w = Object::Create("Wizard");
    w.AddComponent<FieldObject>().SetObjType(FieldObject::Type::npc);
    auto& wizard = w.AddComponent<FieldNPC>();
    wizard.param.uniqueNPC = G::UniqueNPC::unusual_wizard;
    wizard.Talk(0);
    EXPECT_THAT(toast->texts, Contains("Field/cannot_talk")) << "a character without its chart has nothing to say";
}

TEST_F(WatcherTest, TheStopperHoldsAnEnemyUntilTheVirtueTurnsBadAndThenGoesForGood) {
    // The player stands close enough to be hunted, as the battle near the end proves. Without
    // that, the calm of the first three seconds would say nothing about the stopper.
    PlayerAt({3, 0, 0});
    FieldNPC& npc = Enemy(SlimeRow(5));
    npc.Owner().AddComponent<VirtureAggressiveEnemyStopper>();
    Run(3.0);
    EXPECT_FALSE(battle->BattleMode()) << "a player of fair virtue is let be";
    EXPECT_LT(NavTest::Flat(npc.Owner().Position(), {0, 0, 0}), 0.05f);
    player->AddVirture(-3000, false);
    // Half a second more than the ten within which the stopper must notice the bad virtue and
    // remove itself. The enemy also has to start its battle in this time.
    Run(10.5);
    EXPECT_EQ(npc.Owner().GetComponent<VirtureAggressiveEnemyStopper>(), nullptr) << "gone within 10 s";
    EXPECT_TRUE(battle->BattleMode()) << "and the enemy hunts";
    // The battle is ended first, then virtue rises by more than the 3000 taken. Another 11 s cover
    // a full ten-second span, so a stopper that came back would be seen.
    battle->OnNormalEscape(false);
    player->AddVirture(5000, false);
    Run(11.0);
    EXPECT_EQ(npc.Owner().GetComponent<VirtureAggressiveEnemyStopper>(), nullptr) << "it does not come back";
}

}  // namespace
