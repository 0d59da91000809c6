/*
 * Gives a field character its menu entries, its stored state, its enemy side and the actions the
 * menu starts. A placed character gets its values in SetParam4Spawn and is inserted as a row;
 * LoadJSON later restores param from the record and rebuilds the monster from the seed.
 * MakeFieldEnemyNPC builds a monster directly and inserts no row. Whether an EnemyMapObject sits
 * on the same object decides the name and the menu, while param.uniqueNPC selects the talk. Both
 * ways of building a monster go through InitEnemy, and OnEnemyDying undoes the tag set there.
 */
#include "field/npc/FieldNPC.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/config/GameConfig.h"
#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/SpawnPlacement.h"
#include "field/npc/FieldNPCRules.h"
#include "field/watch/SacredWatcher.h"
#include "items/merchant/NPCInventoryManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/model/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/text/TextFormat.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityState.h"
#include "ui/UIManager.h"
#include "ui/unlock/UnlockUI.h"
// The shop is a window above the fields; the trade only configures and shows it.
#include "windows/shop/ShopUI.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/enemies/EnemyParam.h"

namespace Quarn::Field {

namespace {

using Json = nlohmann::ordered_json;

// Reads an enum stored as a number. A missing key, a value that is not an integer and a number no
// member has all give the fallback, so a bare cast never puts an unknown value into param.
template <class E>
E EnumOf(const Json& record, const char* key, E fallback) {
    if (!record.contains(key) || !record[key].is_number_integer()) return fallback;
    const int value = record[key].get<int>();
    for (E e : Engine::EnumValues<E>())
        if (static_cast<int>(e) == value) return e;
    return fallback;
}

}  // namespace

// ---- interaction ----

bool FieldNPC::IsReach(const glm::vec3& actorPos) {
    // The distance includes height, so a character straight above or below can be out of reach.
    // Exactly 2 units is already too far.
    return glm::distance(actorPos, Owner().Position()) < DefaultReachDistance;
}

void FieldNPC::Check() {
    if (EnemyMapObject* enemy = Enemy()) Utility::TransToast("NPC/" + enemy->Name());
}

std::vector<FieldObject::InteractType> FieldNPC::GetInteractTypeList() {
    using IT = FieldObject::InteractType;
    std::vector<IT> list{IT::move};
    if (Enemy()) {
        // A dead or dying enemy still has its component, so it keeps the move entry but does not
        // fall through to the talk entries.
        if (IsAliveEnemy()) list.push_back(IT::battle);
        return list;
    }
    // Charts are created on the first request for the menu and reused afterwards. If none could be
    // added, the list stays empty and the next request tries again.
    if (flowchartList.empty()) AddFlowchartsByUniqNPC(param.uniqueNPC);
    for (std::size_t i = 0; i < flowchartList.size(); ++i) list.push_back(IT::talk);
    return list;
}

std::string FieldNPC::GetName() const {
    if (EnemyMapObject* enemy = Enemy()) return Utility::Translate("NPC/" + enemy->Name(), true);
    if (param.uniqueNPC != G::UniqueNPC::none)
        return Utility::Translate(Engine::FormatText("NPC/{0}", std::string(Engine::EnumName(param.uniqueNPC))), true);
    // A character that is neither an enemy nor unique shows the bare enum name, untranslated.
    return std::string(Engine::EnumName(param.npcType));
}

// ---- the stored state ----

std::string FieldNPC::DumpJSON() {
    // ordered_json writes the keys in the order they are inserted here. The enums go out as
    // integers because EnumOf accepts nothing else when reading them back.
    Json record;
    record["npcType"] = static_cast<int>(param.npcType);
    record["enemyType"] = static_cast<int>(param.enemyType);
    record["uniqueNPC"] = static_cast<int>(param.uniqueNPC);
    record["seed"] = param.seed;
    record["level"] = param.level;
    record["rarity"] = param.rarity;
    record["speed"] = param.speed;
    record["isEnemy"] = param.isEnemy;
    record["modelPath"] = param.modelPath;
    return record.dump();
}

void FieldNPC::LoadJSON(const std::string& json) {
    // Malformed text makes parse throw before param is touched. A missing key gives the default
    // named on its line.
    const Json record = Json::parse(json);
    param.npcType = EnumOf(record, "npcType", NPCType::none);
    param.enemyType = EnumOf(record, "enemyType", G::EnemyType::none);
    param.uniqueNPC = EnumOf(record, "uniqueNPC", G::UniqueNPC::none);
    param.seed = record.value("seed", 0);
    param.level = record.value("level", 0);
    param.rarity = record.value("rarity", 0);
    param.speed = record.value("speed", 0.0f);
    param.isEnemy = record.value("isEnemy", false);
    param.modelPath = record.value("modelPath", std::string());
    ApplyLoadedSpeed();
    // Only a record with an enemy type goes on; for other characters the load ends with the speed.
    if (param.enemyType == G::EnemyType::none) return;
    const std::string enemy = EnemyParam().Generate(1, param.seed, param.enemyType, param.level, param.rarity);
    // Seeding the global generator just before InitEnemy makes draws taken from it there repeat on
    // each load. The seed, type, level and rarity must therefore be the stored ones, or a
    // different enemy could come back.
    Engine::Random::Global().InitState(param.seed);
    InitEnemy(Owner(), param.seed, enemy);
}

void FieldNPC::SetParam4Spawn(int callCount) {
    FieldManager* manager = FieldManager::Instance();
    // With useSceneParam set, or without a field manager, the draw is skipped altogether:
    // spawnRate is not consulted and the character is inserted with the values it has.
    if (!useSceneParam && manager) {
        const FieldDB::FieldParam& field = manager->FieldParam();
        const SpawnDraw draw = BeginSpawnDraw(field.seed, callCount, spawnRate);
        // A failed spawn draw returns before the insert, so this call adds no row.
        if (!draw.spawns) return;
        param.seed = draw.seed;
        Engine::Random& random = Engine::Random::Global();
        // Values the template already set are kept and use up no random numbers. Rarity has to be
        // settled before level, since ChooseLevel reads it, and because all three share one
        // generator, changing their order would change what a given seed yields.
        if (param.rarity == 0) param.rarity = NPCRules::ChooseRarity(random);
        if (param.speed == 0.0f) param.speed = NPCRules::ChooseSpeed(random, field.difficulty);
        if (param.level == 0) param.level = NPCRules::ChooseLevel(random, field.level, param.rarity);
    }
    if (auto* object = Owner().GetComponent<FieldObject>())
        object->Insert2DB(param.modelPath.empty() ? prefabPath : param.modelPath, std::nullopt, true);
}

// ---- speed ----

Engine::NavAgent* FieldNPC::Agent() const {
    return Owner().GetComponent<Engine::NavAgent>();
}

// Starts from param.speed rather than Speed(), so a SpeedBuffRate takes effect only with a later
// UpdateAgentSpeed. The speed-up rate applies here only inside a dungeon.
void FieldNPC::ApplyLoadedSpeed() {
    Engine::NavAgent* agent = Agent();
    if (!agent) return;
    FieldManager* manager = FieldManager::Instance();
    const bool faster = GameConfig::DungeonSpeedUP && manager && manager->IsDungeon();
    agent->SetSpeed(param.speed * (faster ? GameConfig::DungeonSpeedUPRate : 1.0f));
}

// The speed is worked out afresh from the stored value each time, so repeated calls do not pile
// the rate up. With a stored speed of 2 and a buff of 1.5, the agent gets 3 before any dungeon
// rate.
void FieldNPC::UpdateAgentSpeed() {
    if (Engine::NavAgent* agent = Agent())
        agent->SetSpeed(Speed() * (GameConfig::DungeonSpeedUP ? GameConfig::DungeonSpeedUPRate : 1.0f));
}

void ApplyDungeonSpeedUPToFieldNPCs() {
    for (FieldNPC* npc : Engine::World::Get().FindObjectsOfType<FieldNPC>()) npc->SetDungeonSpeedUP();
}

// ---- the enemy ----

EnemyMapObject* FieldNPC::Enemy() const {
    return Owner().GetComponent<EnemyMapObject>();
}

bool FieldNPC::IsAliveEnemy() const {
    EnemyMapObject* enemy = Enemy();
    // Dying is tested apart from Live, so an enemy in its death fade offers no battle.
    return enemy && enemy->Live() && !enemy->IsDying();
}

void FieldNPC::InitEnemy(Engine::Object& object, std::int32_t seed, const std::string& enemyJson) {
    EnemyMapObject* enemy = object.GetComponent<EnemyMapObject>();
    // An existing component is set up again instead of adding a second one, which Enemy() could
    // not tell apart.
    if (!enemy) enemy = &object.AddComponent<EnemyMapObject>();
    enemy->Init(-1, 0.0f, 0.0f, seed, -1, enemyJson, true);
    object.SetTag(FieldManager::EnemyTag);
}

void FieldNPC::OnEnemyDying() {
    // The field is told while this object still carries the enemy tag, so a count by tag taken
    // inside that call would include it.
    if (FieldManager* manager = FieldManager::Instance()) manager->OnFieldEnemyDead();
    // No longer counted among the field's enemies while it fades.
    Owner().SetTag("");
    auto* object = Owner().GetComponent<FieldObject>();
    // An ObjID of -1 marks an object without a row to delete.
    if (object && object->ObjID() != -1)
        DBHelper::ExeQuery(FieldManager::CurrentFieldDBPath(), "delete from field_object where id = ?",
                           {object->ObjID()});
}

void FieldNPC::OnDestroy() {
    // Withdraws this object as an interaction target while its address is still valid.
    if (FieldManager* manager = FieldManager::Instance()) manager->DeactivateInteract(&Owner());
}

Engine::Object* FieldNPC::MakeFieldEnemyNPC(G::EnemyType enemyType, const std::string& prefabPath, int rarity,
                                            int level, const glm::vec3& pos, const glm::vec3& scale, float speed) {
    if (!FieldManager::Instance()) return nullptr;
    Engine::Random& random = Engine::Random::Global();
    // The seed is drawn from the global generator, which is then restarted with that same seed.
    // What follows is thus fixed by the seed, and later users of the global generator continue
    // from that state too.
    const std::int32_t seed =
        random.Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    const std::string enemy = EnemyParam().Generate(1, seed, enemyType, level, rarity);
    random.InitState(seed);
    Engine::Object* object = Engine::Templates::Instantiate(prefabPath, pos, glm::quat(1, 0, 0, 0));
    if (!object) return nullptr;
    object->SetLocalScale(scale);
    if (auto* fieldObject = object->GetComponent<FieldObject>()) fieldObject->SetObjType(FieldObject::Type::npc);
    FieldNPC* npc = object->GetComponent<FieldNPC>();
    // The template need not carry a FieldNPC. Its param is filled directly, before
    // UpdateAgentSpeed at the end reads the speed from it.
    if (!npc) npc = &object->AddComponent<FieldNPC>();
    npc->param.enemyType = enemyType;
    npc->param.seed = seed;
    npc->param.level = level;
    npc->param.rarity = rarity;
    npc->param.speed = speed;
    npc->param.npcType = NPCType::monster;
    npc->param.isEnemy = true;
    InitEnemy(*object, seed, enemy);
    npc->UpdateAgentSpeed();
    return object;
}

// ---- battle, talk and trade ----

void FieldNPC::Battle() {
    if (PlayerActivityState::IsGettingItem()) return;
    BattleManager* battle = Locator::GetBattleManager();
    EnemyMapObject* enemy = Enemy();
    // A second call during a battle does nothing, so callers may repeat the request.
    if (!battle || battle->BattleMode() || !enemy) return;
    const bool started = enemy->StartBattle(true);
    // The idle pose and the cancelled interaction happen even if StartBattle refused; only closing
    // the unlock window depends on a battle having started.
    if (auto* animator = Owner().GetComponentInChildren<Engine::Animator>(true)) animator->Play("idle");
    if (FieldManager* manager = FieldManager::Instance()) manager->CancelInteractAndMove();
    if (!started) return;
    if (UIManager* ui = UIManager::Instance())
        if (Engine::Object* canvas = ui->UnlockCanvas())
            if (auto* unlock = canvas->GetComponent<UnlockUI>(); unlock && unlock->ExistUnlockTarget())
                unlock->CloseUnlockCanvas();
}

void FieldNPC::Talk(int flowchartIndex) {
    LookPlayer();
    StopPlayer();
    // Event characters ignore flowchartIndex, so their chart needs no Flowchart component.
    if (IsEventTypeTalkNPC(param.uniqueNPC)) {
        StartMiniEvent(param.uniqueNPC);
    } else {
        // The negative test must precede the cast, which would turn -1 into a huge index. The last
        // test catches a handle whose chart is gone. This path returns with the menu panel still
        // up.
        if (flowchartIndex < 0 || static_cast<std::size_t>(flowchartIndex) >= flowchartList.size() ||
            !flowchartList[static_cast<std::size_t>(flowchartIndex)]) {
            Utility::TransToast("Field/cannot_talk");
            return;
        }
        Engine::Object& chartObject = *flowchartList[static_cast<std::size_t>(flowchartIndex)];
        if (auto* chart = chartObject.GetComponent<Engine::Dialogue::Flowchart>()) {
            // The wizard asks for help only until the hunt has begun.
            if (param.uniqueNPC == G::UniqueNPC::unusual_wizard && !Flag::Check(kMonsterHunterQuestFlag))
                chart->SetBooleanVariable("QuestFlag", true);
            if (chart->HasBlock("Start")) chart->ExecuteBlock("Start");
        }
    }
    DestroyInteractPanel();
}

// Does nothing if the UI, its shop canvas or the ShopUI on it is missing. The filter compares type
// names as text, so only items whose type equals the name of the crop member are listed.
void FieldNPC::Trade() {
    UIManager* ui = UIManager::Instance();
    Engine::Object* canvas = ui ? ui->ShopCanvas() : nullptr;
    auto* shop = canvas ? canvas->GetComponent<ShopUI>() : nullptr;
    if (!shop) return;
    shop->Init(
        false, NPCInventoryManager::NPCPlace::field, std::nullopt, -1, -1,
        [](const Quarn::Item::Item::ItemInfo& info) { return info.type == Engine::EnumName(G::ItemType::crop); },
        std::nullopt, kTradePriceRate, false);
    ShopUI::Show(*canvas);
}

void FieldNPC::AddFlowchart(Engine::Object& chart) {
    // A chart goes with its character.
    chart.SetParent(&Owner(), false);
    flowchartList.emplace_back(chart);
}

void FieldNPC::AddFlowchartsByUniqNPC(G::UniqueNPC uniqueNPC) {
    switch (uniqueNPC) {
        case G::UniqueNPC::sacred_watcher:
            // Its talk starts an event, so one empty chart is enough to give the menu its talk entry.
            AddFlowchart(Engine::Object::Create("SacredWatcherTalk"));
            break;
        case G::UniqueNPC::unusual_wizard:
        case G::UniqueNPC::dungeon_merchant: {
            const char* path = uniqueNPC == G::UniqueNPC::unusual_wizard ? UnusualWizardFlowChartResPath
                                                                         : DungoenMerchantFlowChartResPath;
            // If the template cannot be instantiated, no chart is added and the menu shows no talk
            // entry.
            if (Engine::Object* chart = Engine::Templates::Instantiate(path)) AddFlowchart(*chart);
            break;
        }
        case G::UniqueNPC::none:
            break;
    }
}

void FieldNPC::StopPlayer() {
    if (FieldManager* manager = FieldManager::Instance()) manager->StopPlayerMove();
}

void FieldNPC::LookPlayer() {
    FieldPlayer* player = Locator::GetFieldPlayer();
    if (!player) return;
    const glm::vec3 at = player->Owner().Position();
    const glm::vec3 self = Owner().Position();
    // Almost directly above or below the player there is no horizontal direction to face, so the
    // rotation stays. Otherwise the target is put at the character's own height, which keeps it
    // from tilting.
    if (glm::length(glm::vec2(at.x - self.x, at.z - self.z)) < 1e-4f) return;
    Owner().LookAt({at.x, self.y, at.z});
}

void FieldNPC::DestroyInteractPanel() {
    if (FieldManager* manager = FieldManager::Instance()) manager->DestroyInteractContextCanvas();
}

void FieldNPC::StartMiniEvent(G::UniqueNPC uniqueNPC) {
    // A character added to EventTypeTalkNPCList needs a branch here too; without one, its talk
    // would only turn it to the player, stop them and close the menu.
    if (uniqueNPC != G::UniqueNPC::sacred_watcher) return;
    PlayerManager* player = Locator::GetPlayerManager();
    // Without a player manager the event starts with a virtue of 0.
    SacredWatcher::StartEvent(player ? player->VirtureValue() : 0);
}

}  // namespace Quarn::Field
