/*
 * Checks a lockable door and damaging traps in a dungeon scene. The door tests build a wall with a
 * single doorway, so the status of a path across it tells whether the door blocks, and they follow
 * the door's stored row and its open event. The trap tests give the field player a collider, move
 * it on and off trigger areas and read the harm from its HP. Time has to pass before some effects
 * show: a removed door leaves the scene in a later frame, and traps hurt or fire while Run goes
 * on.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/sound/SpeakerPaths.h"
#include "field/npc/FieldSceneTest.h"
#include "field/trap/DamageArea.h"
#include "field/trap/FieldFlameThrower.h"
#include "field/trap/FieldLockableDoor.h"
#include "field/trap/FireTrap.h"
#include "platform/physics/BoxCollider.h"
#include "ui/unlock/UnlockUI.h"

using Engine::Object;
using Quarn::Field::FieldManager;
using Quarn::Field::FieldObject;
using Quarn::Field::Trap::DamageArea;
using Quarn::Field::Trap::FieldFlameThrower;
using Quarn::Field::Trap::FieldLockableDoor;
using Quarn::Field::Trap::FireTrap;
using testing::Contains;

namespace {

// The dungeon's floor cut from side to side by a wall along z = -5 with a doorway 2 wide at its middle, and a door in it.
class DoorTest : public FieldScene::Test {
  protected:
    FieldLockableDoor& MakeDoor(bool locked) {
        // Each wall is 19 long around x = -10.5 or 10.5, so they fill -20 to -1 and 1 to 20 and
        // leave a gap of 2. The surface is built again once they stand, but before the door is
        // made, so the door blocks the way through its obstacle.
        NavTest::Wall("west wall", {-10.5f, 0, -5}, {19, 2.5f, 0.4f});
        NavTest::Wall("east wall", {10.5f, 0, -5}, {19, 2.5f, 0.4f});
        Engine::World::Get().FindObjectOfType<Engine::NavSurface>()->BuildNow();
        Object& o = Object::Create("Door");
        o.SetPosition({0, 0, -5});
        o.AddComponent<Engine::BoxCollider>(glm::vec3(0, 1.2f, 0), glm::vec3(2.2f, 2.4f, 0.4f));
        o.AddComponent<Engine::NavObstacle>(glm::vec3(0, 1.2f, 0), glm::vec3(2, 2.4f, 0.3f));
        o.AddComponent<FieldObject>().SetObjType(FieldObject::Type::door);
        auto& door = o.AddComponent<FieldLockableDoor>();
        door.prefabPath = "Prefabs/Field/Door/LockableDoor";
        // With this set, SetParam4Spawn keeps the lock given here. Without it the door gets locked
        // whatever param said, as the test of the placed door shows. Both lines must come before
        // SetParam4Spawn, which stores the row.
        door.useSceneParam = true;
        door.param.isLocked = locked;
        door.SetParam4Spawn(0);
        door.NotifyOpen.Add(this, [this](FieldLockableDoor&) { ++opened; });
        Frame();
        return door;
    }
    static Engine::NavPathStatus Through() {
        // The path starts on one side of the wall at z = -5 and ends on the other. Partial means
        // that the best path stops short of the goal, Complete that it gets there.
        return Engine::Navigation::CalculatePath({0, 0, 0}, {0, 0, -10}).status;
    }
    static int Rows() {
        return static_cast<int>(FieldManager::GetFieldObjectInfoArrayFromDB(FieldManager::CurrentFieldDBPath()).size());
    }
    int opened = 0;
};

TEST_F(DoorTest, AClosedDoorBlocksTheWayAndAnOpenedOneIsGoneForGood) {
    FieldLockableDoor& door = MakeDoor(false);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Through(), Engine::NavPathStatus::Partial) << "closed, it blocks the doorway";
    EXPECT_THAT(door.GetInteractTypeList(),
                testing::ElementsAre(FieldObject::InteractType::move, FieldObject::InteractType::unlock));
    EXPECT_TRUE(door.TryUnlockDoor(100, nullptr)) << "an unlocked door opens without the game";
    EXPECT_EQ(opened, 1);
    // The row goes within the call that opens the door, while the object and its obstacle need the
    // frames below, so the search and the path are checked after those.
    EXPECT_EQ(Rows(), 0);
    Frame();
    Frame();
    EXPECT_EQ(Engine::World::Get().Find("Door"), nullptr);
    EXPECT_EQ(Through(), Engine::NavPathStatus::Complete) << "open, it frees the way";
}

TEST_F(DoorTest, WithoutHPTheLockIsRefusedAndALockedDoorGoesToTheWindow) {
    RegisterUnlockWindow();
    Object* window = Engine::Templates::Instantiate(UnlockUI::kTemplatePath);
    ASSERT_NE(window, nullptr);
    // Hidden first, so that the window found active later must have been shown by the door.
    window->SetActive(false);
    auto* unlock = window->GetComponent<UnlockUI>();
    FieldLockableDoor& door = MakeDoor(true);

    // With no HP the attempt fails before the window is touched; the toast and the sound are the
    // whole answer.
    EXPECT_FALSE(door.TryUnlockDoor(0, unlock));
    EXPECT_THAT(toast->texts, Contains("etc/need_recover_hp_to_do_the_action"));
    EXPECT_TRUE(speaker.Played(SpeakerPaths::ngSE1));
    EXPECT_FALSE(window->ActiveSelf());

    // True says here that the attempt was accepted, not that the door is open: nothing has been
    // reported as opened and the way is still blocked until Unlock is called.
    EXPECT_TRUE(door.TryUnlockDoor(100, unlock));
    EXPECT_TRUE(window->ActiveSelf()) << "the window is shown for the door";
    EXPECT_TRUE(unlock->ExistUnlockTarget());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Through(), Engine::NavPathStatus::Partial);
    // The game won: the door opens as an unlocked one would.
    door.Unlock();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(DoorTest, APlacedDoorIsLockedVeryHardAndItsRowCarriesTheObstacle) {
    // This door's row is stored first, so the placed door's is rows[1].
    MakeDoor(true);
    Object& o = Object::Create("Placeholder");
    o.AddComponent<Engine::NavObstacle>(glm::vec3(0, 1, 0), glm::vec3(3, 2, 0.5f));
    o.AddComponent<FieldObject>().SetObjType(FieldObject::Type::door);
    auto& door = o.AddComponent<FieldLockableDoor>();
    // Set to the opposite of what is expected, so the stored true can only come from
    // SetParam4Spawn, which also picks the difficulty and a level from 1 to 9.
    door.param.isLocked = false;
    door.SetParam4Spawn(4);
    const auto rows = FieldManager::GetFieldObjectInfoArrayFromDB(FieldManager::CurrentFieldDBPath());
    ASSERT_EQ(rows.size(), 2u);
    const auto stored = nlohmann::ordered_json::parse(rows[1].json);
    // The ordered kind of JSON keeps the members as written, so begin() really is the first one
    // stored. A plain json object would sort the keys.
    EXPECT_EQ(stored.begin().key(), "isOpen");
    EXPECT_EQ(stored["isLocked"], true);
    EXPECT_EQ(stored["difficuly"], 5);
    EXPECT_GE(stored["level"].get<int>(), 1);
    EXPECT_LE(stored["level"].get<int>(), 9);
    EXPECT_FLOAT_EQ(stored["obstacleSizeX"].get<float>(), 3.0f);
    EXPECT_FLOAT_EQ(stored["obstacleCenterY"].get<float>(), 1.0f);

    // Built again from that row, the obstacle takes the stored box; a row that says open removes the door.
    Object& again = Object::Create("Again");
    // Added without a box of its own and before LoadJSON runs, so the size and centre checked
    // below must come from the row.
    auto& obstacle = again.AddComponent<Engine::NavObstacle>();
    again.AddComponent<FieldObject>();
    again.AddComponent<FieldLockableDoor>().LoadJSON(rows[1].json);
    EXPECT_EQ(obstacle.Size(), glm::vec3(3, 2, 0.5f));
    EXPECT_EQ(obstacle.Centre(), glm::vec3(0, 1, 0));
    Object& open = Object::Create("Open");
    open.AddComponent<FieldLockableDoor>().LoadJSON(R"({"isOpen":true})");
    Frame();
    EXPECT_EQ(Engine::World::Get().Find("Open"), nullptr);
    EXPECT_NE(Engine::World::Get().Find("Again"), nullptr);
}

// The field player as a body that triggers see.
class TrapTest : public FieldScene::Test {
  protected:
    void SetUp() override {
        FieldScene::Test::SetUp();
        fieldPlayer->Owner().AddComponent<Engine::BoxCollider>(glm::vec3(0, 0.9f, 0), glm::vec3(0.6f, 1.8f, 0.6f));
        player->SetHP(player->MaxHP());
        // The traps take fixed shares of the HP, so the tests start from the maximum and compute
        // each expected value from it.
        full = player->HP();
    }
    static Object& Trigger(const char* name, const glm::vec3& at) {
        Object& o = Object::Create(name);
        o.SetPosition(at);
        // The trigger spans 1 m to each side, so a player at x = 5 is clear of it and one at 0.5
        // is well inside.
        o.AddComponent<Engine::BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(2, 1, 2)).SetIsTrigger(true);
        return o;
    }
    int full = 0;
};

TEST_F(TrapTest, AFloorPlateHurtsATenthOnceASecondButNotInABattle) {
    PlayerAt({0, 0, 0});
    Trigger("Spikes", {0, 0, 0}).AddComponent<DamageArea>();
    // An integer tenth of the full HP, not of what is left. With 100 HP three hits leave 70,
    // whereas a tenth of the rest each time would leave about 73.
    const int hit = full / 10;
    Run(2.5);
    EXPECT_EQ(player->HP(), full - 3 * hit) << "at once, then after one and two seconds";
    EXPECT_TRUE(speaker.Played(SpeakerPaths::damageSE1));
    battle->SetBattleMode(true);
    Run(2.0);
    EXPECT_EQ(player->HP(), full - 3 * hit) << "a battle spares the player";
    battle->SetBattleMode(false);
    PlayerAt({5, 0, 0});
    Run(2.0);
    EXPECT_EQ(player->HP(), full - 3 * hit) << "off the plate nothing happens";
}

TEST_F(TrapTest, FireBurnsAFifthOnceEachTimeThePlayerWalksIn) {
    PlayerAt({5, 0, 0});
    auto& fire = Trigger("Fire", {0, 0, 0}).AddComponent<FireTrap>();
    fire.damageSound = SpeakerPaths::damageSE1;
    Run(0.2);
    const int burn = full / 5;
    PlayerAt({0, 0, 0});
    // Long enough for a second hit if fire hurt by the second as the floor plate does, yet just
    // one burn is expected.
    Run(1.5);
    EXPECT_EQ(player->HP(), full - burn);
    PlayerAt({5, 0, 0});
    // The time off the fire lets the trigger notice that the player has left; without it the step
    // back to x = 0.5 would be no new entry.
    Run(0.2);
    PlayerAt({0.5f, 0, 0});
    Run(0.2);
    EXPECT_EQ(player->HP(), full - 2 * burn);
}

TEST_F(TrapTest, AFlameThrowerBreathesAtANearPlayerOncePerPeriod) {
    Engine::Templates::Register(FieldFlameThrower::FlameRes, [](Object& o) {
        // The lookup below searches for this name under the thrower. The flame's box reaches from
        // z = 0.5 to 3.5, so the player at z = 8 is not touched and the test is about timing
        // alone.
        o.SetName("Flame");
        o.AddComponent<Engine::BoxCollider>(glm::vec3(0, 0.5f, 2), glm::vec3(1, 1, 3)).SetIsTrigger(true);
        o.AddComponent<FireTrap>();
    });
    PlayerAt({0, 0, 25});
    auto& thrower = Object::Create("Thrower").AddComponent<FieldFlameThrower>();
    auto flame = [&] { return thrower.Owner().Find("Flame"); };
    Run(3.0);
    EXPECT_EQ(flame(), nullptr) << "20 or farther it waits, however long";
    PlayerAt({0, 0, 8});
    Run(1.1);
    ASSERT_NE(flame(), nullptr) << "the first fire comes within a look, made as the thrower's child";
    const std::int64_t first = thrower.lastThrowTime;
    EXPECT_FALSE(thrower.Check()) << "not again before its period";
    PlayerAt({0, 0, 25});
    // The player is moved out of range first, so no new flame can hide that the first one has
    // burnt out.
    Run(4.2);
    EXPECT_EQ(flame(), nullptr) << "it burns out after four seconds";
    PlayerAt({0, 0, 8});
    // At least 11.2 seconds have now passed since the first fire, more than the period of 10, and
    // the second flame, which lasts four seconds, is still burning.
    Run(7.0);
    EXPECT_NE(flame(), nullptr);
    EXPECT_GE(thrower.lastThrowTime - first, 10);
}

}  // namespace
