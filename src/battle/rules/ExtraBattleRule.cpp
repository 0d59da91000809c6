/*
 * Holds two special ways for a battle to end: the raid dragon's and the dungeon master's. The
 * dragon's rule has a hook for each outcome, and all three count the damage, end the battle, send
 * the dragon off and submit the total, in that order. The dungeon master's handler scales the
 * enemy before the fight, can put its values back, and on a win thins out the chests and may clear
 * the field. Its kept values are static, so there is one set for the whole program.
 */
#include "battle/rules/ExtraBattleRule.h"

#include <algorithm>
#include <stdexcept>

#include "app/flags/Flag.h"
#include "battle/BattleManager.h"
#include "battle/enemies/bosses/DragonBattleLogic.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/chests/BeatingChest.h"
#include "items/ItemNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "worldmap/DropItem.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Battle {

// With a maximum of 1000, HP 250 counts 750 and HP -80 counts 1000; HP above the maximum counts 0.
// The upper bound is held at 0 or more because std::clamp needs its bounds in order.
int DragonHunterEventBattleRule::TotalDamage2EnemyInTheBattle(const EnemyMapObject& enemy) {
    // A last blow beyond the dragon's share of one battle strikes nothing: the total never counts it.
    return std::clamp(enemy.maxHP - std::max(0, enemy.hp), 0, std::max(0, enemy.maxHP));
}

void DragonHunterEventBattleRule::CountDamage() {
    if (EnemyMapObject* enemy = Battle().Enemy())
        Quarn::GameEvent::DuvevaDerovaz2020::AddTotalDamage(TotalDamage2EnemyInTheBattle(*enemy));
}

// Needs the enemy still in the battle: without one there is neither flight nor chest.
void DragonHunterEventBattleRule::FlyAwayAndLeaveChest() {
    EnemyMapObject* enemy = Battle().Enemy();
    if (!enemy) return;
    Engine::Object& dragon = enemy->Owner();
    glm::vec3 above = dragon.LocalPosition();
    // Only the height changes, so the dragon rises straight up from where it stands, in its
    // parent's space.
    above.y = kFlyAwayHeight;
    Engine::Tweens::Move(dragon, above, kFlyAwaySec);
    if (Engine::Animator* animator = dragon.GetComponentInChildren<Engine::Animator>(true)) {
        if (auto* logic = dragon.GetComponent<DragonBattleLogic>()) logic->SetFlyFlag(true);
        animator->CrossFade("FlyIdle", 0.3f);
    }
    // The callback captures nothing, so it does not depend on this rule still being alive when it
    // runs.
    Battle().StartEnemyDead(false, [](Engine::Object& enemyObject) { LeaveDragonChest(enemyObject); });
}

Engine::Object* DragonHunterEventBattleRule::LeaveDragonChest(Engine::Object& enemy) {
    // This reseeds the shared generator, so later draws from it by other code follow the new seed
    // too. It has to come before the drop position is worked out.
    Engine::Random::Global().InitState(static_cast<std::int32_t>(Engine::Clock::UnixTime()));
    const bool inField = BattleManager::IsFieldBattle();
    // Left in the air as the dragon climbs, the chest falls to the ground like any drop made high.
    DropItem* drop = DropItem::Spawn(EnemyMapObject::GetDropItemPos(enemy.Position(), inField), inField ? 0.05f : 1.0f);
    if (!drop) return nullptr;
    drop->Init(std::string(Quarn::Item::ItemNames::DragonChest));
    for (auto* particles : drop->Owner().GetComponentsInChildren<Engine::ParticleSystem>(true))
        particles->Settings().startColor = {1.0f, 0.0f, 1.0f, 1.0f};
    return &drop->Owner();
}

// Runs last in each outcome: CountDamage must already have added this battle's damage, or the
// submitted total would lack it.
void DragonHunterEventBattleRule::ResetGaugeAndSubmit() {
    Quarn::GameEvent::DuvevaDerovaz2020::ResetDragonGauge();
    Quarn::GameEvent::DuvevaDerovaz2020::SubmitTotalDamage();
}

// The damage is counted first, while the enemy and its final HP can still be read. Only this
// outcome gives experience, weapon growth and the defeat notices.
void DragonHunterEventBattleRule::OnWin() {
    CountDamage();
    BattleManager& battle = Battle();
    battle.ChangeEnemyLiveFlag(false);
    battle.AddDefeatEnemyCount();
    battle.EndBattle();
    battle.AddPlayerEXP();
    FlyAwayAndLeaveChest();
    battle.NotifyDefeatEnemy2QuestManager();
    battle.DoWeaponGrowth();
    battle.NotifyDefeatEnemy();
    ResetGaugeAndSubmit();
}

// A lost battle still counts its damage and leaves the chest, but brings no experience, growth or
// defeat count.
void DragonHunterEventBattleRule::OnLose() {
    CountDamage();
    Battle().ChangeEnemyLiveFlag(false);
    Battle().EndBattle();
    FlyAwayAndLeaveChest();
    ResetGaugeAndSubmit();
}

void DragonHunterEventBattleRule::OnSuccessEscape() {
    CountDamage();
    Battle().ChangeEnemyLiveFlag(false);
    // The escape call stands where the other outcomes call EndBattle directly.
    Battle().OnNormalEscape(true);
    FlyAwayAndLeaveChest();
    ResetGaugeAndSubmit();
}

// The caller owns the rule, which keeps a reference to the battle manager and so must not outlive
// it.
std::unique_ptr<AbstractExtraBattleRule> BattleRuleGenerator::Genenrate(AbstractExtraBattleRule::RuleType ruleType,
                                                                        BattleManager& battleManager) {
    if (ruleType == AbstractExtraBattleRule::RuleType::dragon_hunter_event)
        return std::make_unique<DragonHunterEventBattleRule>(battleManager);
    // The dragon raid is the only battle that brings a rule of its own.
    throw std::logic_error("no extra battle rule of this kind");
}

int DungeonMasterBattleHandler::CountDungeonMasters() {
    int masters = 0;
    for (EnemyMapObject* enemy : Engine::World::Get().FindObjectsOfType<EnemyMapObject>())
        masters += enemy->rarity == 100 ? 1 : 0;
    return masters;
}

// HP 101 and attack 200 with four crystals: HP goes to 151 and then 226, attack to 300 and then
// 450. Cutting after each step matters, since 101 x 2.25 at once would give 227. Zero or fewer
// crystals change nothing, and more than four count as four.
DungeonMasterBattleHandler::Params DungeonMasterBattleHandler::Scale(Params origin, int crystalNum) {
    Params p = origin;
    if (crystalNum >= 1) p.maxHP = static_cast<int>(static_cast<float>(p.maxHP) * 1.5f);
    if (crystalNum >= 2) p.maxHP = static_cast<int>(static_cast<float>(p.maxHP) * 1.5f);
    if (crystalNum >= 3) p.attack = static_cast<int>(static_cast<float>(p.attack) * 1.5f);
    if (crystalNum >= 4) p.attack = static_cast<int>(static_cast<float>(p.attack) * 1.5f);
    return p;
}

// Call it once before each ResetParam: a second call would keep the already scaled values as the
// original ones, and another master would overwrite the first one's.
void DungeonMasterBattleHandler::DungeonMasterSetting(EnemyMapObject& enemy, int crystalNum) {
    OriginMaxHP = enemy.maxHP;
    OriginAttack = enemy.attack;
    Engine::Log::Info("DungeonCrystalNum={}", crystalNum);
    const Params scaled = Scale({enemy.maxHP, enemy.attack}, crystalNum);
    enemy.maxHP = scaled.maxHP;
    enemy.attack = scaled.attack;
    Engine::Log::Info("Dungeon Master MaxHP={}, Attack={}", enemy.maxHP, enemy.attack);
    // HP is filled only after the maximum has been raised.
    enemy.SetHP(enemy.maxHP);
}

void DungeonMasterBattleHandler::ResetParam(EnemyMapObject& enemy) {
    enemy.maxHP = OriginMaxHP;
    enemy.attack = OriginAttack;
    // The scaled battle left HP above the old maximum.
    enemy.SetHP(enemy.hp);
}

std::vector<bool> DungeonMasterBattleHandler::ChestsToRemove(std::size_t chestNum) {
    std::vector<bool> removed(chestNum, false);
    // The loop starts at 1, so no value is drawn for the first chest; five chests take four draws,
    // and none or one takes no draw.
    for (std::size_t i = 1; i < chestNum; ++i) removed[i] = Engine::Random::Global().Value() > 0.125f;
    return removed;
}

void DungeonMasterBattleHandler::OnPlayerWin(int enemyLevel, int playerLevel) {
    // At equal levels, or against a stronger master, all chests stay and the shared generator is
    // left alone.
    if (enemyLevel < playerLevel) {
        Engine::Random::Global().InitState(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                      static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
        // Throws away as many draws as the player has levels, so the chest draws depend on the
        // level as well as on the seed.
        for (int i = 0; i < playerLevel; ++i) Engine::Random::Global().Value();
        const auto chests = Engine::World::Get().FindObjectsOfType<Quarn::Field::BeatingChest>();
        // The flags go by index, so the chest list must keep its order until the loop below is
        // done.
        const std::vector<bool> removed = ChestsToRemove(chests.size());
        for (std::size_t i = 0; i < chests.size(); ++i) {
            if (!removed[i]) continue;
            // A chest that is also a field object goes through that object's own Delete; any other
            // is destroyed directly.
            if (auto* fieldObject = chests[i]->Owner().GetComponent<Quarn::Field::FieldObject>())
                fieldObject->Delete(true);
            else
                Engine::Object::Destroy(chests[i]->Owner());
        }
    }
    // The beaten master is still counted, so 1 means that no other is left. This must therefore
    // run before its object leaves the scene.
    if (CountDungeonMasters() == 1)
        if (auto* field = Quarn::Field::FieldManager::Instance()) field->OnClear();
    Flag::Increment("beat_dungeon_master");
}

}  // namespace Quarn::Battle
