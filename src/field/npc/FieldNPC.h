#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

class EnemyMapObject;

namespace Engine {
class NavAgent;
}

namespace Quarn::Field {

// A character that walks in a field: a unique character with something to say (the unusual wizard, the dungeon
// merchant), the sacred watcher whose talk starts its own event, or a monster to fight. A monster carries the world
// map's enemy component beside this one, rebuilt from the stored seed whenever its row loads, so it is the same
// enemy after every visit; beaten, its row goes with it and it never returns.
class FieldNPC : public Engine::Component,
                 public IFieldInteract,
                 public IParamJSON,
                 public IBattlable,
                 public ITalkable,
                 public ITradable,
                 public ISpawnable,
                 public IFieldObjectTitle {
  public:
    // Stored as numbers; members never move.
    ENGINE_NESTED_ENUM(NPCType, int, none, unique, mercahnt, monster)

    static constexpr float DefaultReachDistance = 2.0f;
    static constexpr const char* UnusualWizardFlowChartResPath = "Dialogue/UnusualWizardFlowchart";
    static constexpr const char* DungoenMerchantFlowChartResPath = "Dialogue/DungeonMerchantFlowchart";
    // The flag the wizard's chart creates when the player takes on its monster hunt.
    static constexpr const char* kMonsterHunterQuestFlag = "MonsterHunterQuestStart";
    // What a character sells back in trade: crops, at four times the price.
    static constexpr float kTradePriceRate = 4.0f;
    // Characters whose talk starts a story event instead of a dialogue.
    static constexpr std::array<G::UniqueNPC, 1> EventTypeTalkNPCList{G::UniqueNPC::sacred_watcher};
    static bool IsEventTypeTalkNPC(G::UniqueNPC npc) {
        return std::find(EventTypeTalkNPCList.begin(), EventTypeTalkNPCList.end(), npc) != EventTypeTalkNPCList.end();
    }

    // The stored state, as the row's JSON in this order. Zeros of level, rarity and speed are chosen at placement.
    struct Param {
        NPCType npcType = NPCType::none;
        G::EnemyType enemyType = G::EnemyType::none;
        G::UniqueNPC uniqueNPC = G::UniqueNPC::none;
        std::int32_t seed = 0;
        std::int32_t level = 0;
        // 1 normal, 2 crowned, 5 rare, 100 the dungeon master.
        std::int32_t rarity = 0;
        float speed = 0.0f;
        bool isEnemy = false;
        // Stored as the row's template instead of the prefab path when not empty.
        std::string modelPath;
    };

    // ---- the designer's values ----
    std::string prefabPath;
    // Keep the template's values instead of drawing them at placement.
    bool useSceneParam = false;
    float spawnRate = 1.0f;
    Param param;
    // The howl of a wolf leader or a spirit torch; not stored.
    float SpeedBuffRate = 1.0f;

    // ---- IFieldInteract ----
    bool IsReach(const glm::vec3& actorPos) override;
    // A monster's name as a toast.
    void Check() override;
    // A monster: move, and battle while it lives. Others: move, and one talk per dialogue chart.
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;

    // ---- IParamJSON ----
    std::string DumpJSON() override;
    // Takes the record, sets the walking speed and rebuilds a monster's enemy from its seed.
    void LoadJSON(const std::string& json) override;

    // ---- ISpawnable ----
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }

    // ---- what the menu starts ----
    void Battle() override;
    void Talk(int flowchartIndex) override;
    // The merchant shop window in sell mode: crops only, at four times their price.
    void Trade() override;

    // The menu's title.
    std::string GetName() const;
    std::string Title() const override { return GetName(); }
    // The dialogue charts of the character; the menu offers one talk per chart.
    void AddFlowchart(Engine::Object& chart);
    void AddFlowchartsByUniqNPC(G::UniqueNPC uniqueNPC);
    std::size_t FlowchartCount() const { return flowchartList.size(); }
    // Holds the field player where they stand.
    void StopPlayer();
    // Turns to face the field player, about the vertical only.
    void LookPlayer();
    void DestroyInteractPanel();
    void StartMiniEvent(G::UniqueNPC uniqueNPC);

    // The walking speed: the stored speed times the buff.
    float Speed() const { return param.speed * SpeedBuffRate; }
    void SetDungeonSpeedUP() { UpdateAgentSpeed(); }
    // The agent walks at Speed(), faster with the dungeon speed-up setting.
    void UpdateAgentSpeed();

    EnemyMapObject* Enemy() const;
    // The enemy lives (no enemy: false).
    bool IsAliveEnemy() const;
    // The dying enemy tells its field: the last one gives the field's word, and its row goes at once so that
    // leaving during the fade does not bring it back.
    void OnEnemyDying();

    // A monster that lives only in the scene, never stored; nothing outside a field or without the template.
    static Engine::Object* MakeFieldEnemyNPC(G::EnemyType enemyType, const std::string& prefabPath, int rarity,
                                             int level, const glm::vec3& pos, const glm::vec3& scale, float speed);
    // Sets the enemy component up from the enemy's JSON, with the field flag set.
    static void InitEnemy(Engine::Object& object, std::int32_t seed, const std::string& enemyJson);

  protected:
    void OnDestroy() override;

  private:
    Engine::NavAgent* Agent() const;
    void ApplyLoadedSpeed();

    std::vector<Engine::Handle<Engine::Object>> flowchartList;
};

// Every field character re-applies its walking speed, after the dungeon speed-up setting changed.
void ApplyDungeonSpeedUPToFieldNPCs();

}  // namespace Quarn::Field
