/*
 * Gives the field tests a common scene: a running dungeon with its own object table, a walkable
 * floor and a player. It extends the player scene's fixture, and a derived fixture can extend it
 * again by calling Arrange first. The helpers cover an enemy's way through storage: SlimeRow makes
 * the JSON, Enemy stores it and builds the object from it, and Rows counts what the table still
 * holds.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "app/flags/Flag.h"
#include "battle/BattleManager.h"
#include "field/FieldDB.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/FieldPlayer.h"
#include "field/npc/FieldEnemyBehaviour.h"
#include "field/npc/FieldNPC.h"
#include "items/Storage.h"
#include "platform/navigation/NavFixture.h"
#include "player/PlayerSceneTest.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/spawner/MapItemGen.h"

namespace FieldScene {

using Engine::Object;
using Quarn::Field::FieldEnemyBehaviour;
using Quarn::Field::FieldManager;
using Quarn::Field::FieldNPC;
using Quarn::Field::FieldObject;

// A started dungeon of level 5 and difficulty 3 on a 40 by 40 floor with its mesh built, the field player at the
// origin and the battle's tutorials seen.
class Test : public PlayerScene::Test {
  protected:
    // The steps depend on each other: the param is set and the folder made before the table is
    // created at the current field's path, and the floor is laid before the mesh is built over it.
    void Arrange() override {
        Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
        DBHelper::ExeQuery(DBHelper::MapDBPath(), std::string(MapItemGen::CreateMapObjectTableQuery));
        FieldDB::FieldParam param;
        param.fieldName = "cave_dungeon3.77";
        param.type = Quarn::Field::FieldType::cave_dungeon;
        param.state = Quarn::Field::FieldState::share;
        param.seed = 77;
        param.level = 5;
        param.difficulty = 3;
        field = &Object::Create("FieldManager").AddComponent<FieldManager>();
        field->SetFieldParam(param);
        std::filesystem::create_directories(FieldDB::ObjectDBFile(param.fieldName).parent_path());
        FieldManager::CreateFieldObjectTable(FieldManager::CurrentFieldDBPath());
        NavTest::Floor("floor", {0, 0, 0}, 40, 40);
        Object::Create("Navigation").AddComponent<Engine::NavSurface>().BuildNow();
        Object& avatar = Object::Create("FieldPlayer");
        fieldPlayer = &avatar.AddComponent<Quarn::Field::FieldPlayer>();
    }
    void TearDown() override {
        // The range is static and outlives the test, so a value narrowed by charms would reach the
        // next one.
        FieldEnemyBehaviour::PlayerDetectRange = FieldEnemyBehaviour::BasePlayerDetectRange;
        PlayerScene::Test::TearDown();
    }

    // Fills a param on a throwaway NPC and lets its own DumpJSON write the text, so the row has
    // the form that the game stores. The scratch object is destroyed at once so that it isn't left
    // in the scene, and nothing goes into the table. A rarity of 100 makes a master.
    static std::string SlimeRow(std::int32_t seed, int rarity = 1) {
        FieldNPC::Param p;
        p.npcType = FieldNPC::NPCType::monster;
        p.enemyType = G::EnemyType::slime;
        p.seed = seed;
        p.level = 4;
        p.rarity = rarity;
        p.speed = 2.5f;
        p.isEnemy = true;
        Object& scratch = Object::Create("scratch");
        auto& npc = scratch.AddComponent<FieldNPC>();
        npc.param = p;
        const std::string json = npc.DumpJSON();
        Object::DestroyImmediate(scratch);
        return json;
    }
    // A stored enemy built from its row, as the field's loader builds it.
    FieldNPC& Enemy(const std::string& json, const glm::vec3& at = {0, 0, 0}, bool hunts = true) {
        Object& o = Object::Create("Slime");
        o.SetPosition(at);
        auto& object = o.AddComponent<FieldObject>();
        o.AddComponent<Engine::NavAgent>();
        auto& npc = o.AddComponent<FieldNPC>();
        if (hunts) o.AddComponent<FieldEnemyBehaviour>();
        // The row is inserted first because Init needs its id, which ties the object to the row
        // that goes when the enemy dies.
        const std::int64_t id = DBHelper::Insert(FieldManager::CurrentFieldDBPath(),
                                                 "insert into field_object (type, resource_path, json) values "
                                                 "('npc', 'Prefabs/Field/NPC/FieldSlime', ?)",
                                                 {json});
        // Comes last, when the components that the JSON is meant for are on the object.
        object.Init(id, FieldObject::Type::npc, json);
        return npc;
    }
    // Reads the table through the manager each time, so it counts stored rows and not objects in
    // the scene.
    static int Rows() {
        return static_cast<int>(
            FieldManager::GetFieldObjectInfoArrayFromDB(FieldManager::CurrentFieldDBPath()).size());
    }
    void PlayerAt(const glm::vec3& at) {
        auto* agent = fieldPlayer->Owner().GetComponent<Engine::NavAgent>();
        // The agent is switched off, and stays off, so that it doesn't work against the position
        // set by hand. A player without an agent is simply moved.
        if (agent) agent->SetEnabled(false);
        fieldPlayer->Owner().SetPosition(at);
    }

    // Both are set in Arrange and point at components of objects in the world; they don't own
    // them.
    FieldManager* field = nullptr;
    Quarn::Field::FieldPlayer* fieldPlayer = nullptr;
};

}  // namespace FieldScene
