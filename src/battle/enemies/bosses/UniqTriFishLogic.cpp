/*
 * Chooses and plays the moves of a boss that acts by chance until its HP is low and then by a
 * fixed cycle. Move reseeds the shared generator, asks plan_ for a step and awaits the routine
 * that Run returns for it. The gathered water has no field of its own: ChargeWater switches the
 * water power object on, and ManyWaterBullets reads its active state on a later turn and switches
 * it off.
 */
#include "battle/enemies/bosses/UniqTriFishLogic.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/EffectSpawner.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"

const EnemyBattleLogic::AttackAttribute UniqTriFishLogic::sBaseAtkAttr{{G::AttributeType::thrust, 100}};
const EnemyBattleLogic::AttackAttribute UniqTriFishLogic::sWaterAtkAttr{{G::AttributeType::water, 100}};

// Of a hundred equally likely draws, 0 to 74 give the water bullet, 75 to 89 the aimed blow and 90
// to 99 the normal attack.
UniqTriFishLogic::Step UniqTriFishLogic::ChanceStep(int r) {
    if (r < 75) return Step::water_bullet;
    if (r < 90) return Step::aim_weak_spot;
    return Step::normal_attack;
}

// Each volley stands right after a charge: 1 and 2, 4 and 5, 8 and 9. Moving one of them alone
// would leave a volley without water.
UniqTriFishLogic::Step UniqTriFishLogic::CycleStep(int k) {
    // The second modulo brings negative values into 0 to 9 as well: -3 gives -3, then 7. The
    // default is thus place 7 alone.
    switch (((k % 10) + 10) % 10) {
        case 0:
        case 3:
            return Step::normal_attack;
        case 1:
        case 4:
        case 8:
            return Step::charge_water;
        case 2:
        case 5:
        case 9:
            return Step::many_water_bullets;
        case 6:
            return Step::stun_attack;
        default:
            return Step::aim_weak_spot;
    }
}

UniqTriFishLogic::Step UniqTriFishLogic::Plan::Next(float hpRate, int enemyTurn, const std::function<int()>& roll) {
    // Tested before the HP, so the new pattern stays even if the HP rises again and change_pattern
    // comes up once in a battle.
    if (isLowHP1) {
        // With the change on turn 6, turn 7 gives 1, a charge. Place 0 is first met on turn 16,
        // since turn 6 itself went to the announcement.
        const int k = (enemyTurn - lowHPTurn.value_or(0)) % 10;
        Engine::Log::Debug("LowHPMode, CurrentTurn={}", k);
        return CycleStep(k);
    }
    if (hpRate <= kLowHPRate) {
        isLowHP1 = true;
        lowHPTurn = enemyTurn;
        return Step::change_pattern;
    }
    return ChanceStep(roll());
}

void UniqTriFishLogic::Start() {
    EnemyBattleLogic::Start();
    ShowWaterPower(false);
}

// A model without the object counts as uncharged, so its volley turn passes without a shot.
bool UniqTriFishLogic::WaterPowerShown() const {
    const Engine::Object* power = Owner().FindDeep(kWaterPowerName);
    return power && power->ActiveSelf();
}

void UniqTriFishLogic::ShowWaterPower(bool shown) {
    if (Engine::Object* power = Owner().FindDeep(kWaterPowerName)) power->SetActive(shown);
}

void UniqTriFishLogic::StartBattle() {
    EnemyBattleLogic::StartBattle();
    plan_ = Plan{};
}

Engine::Routine UniqTriFishLogic::Move() {
    Engine::Random::Global().InitState(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                  static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
    // This draw is thrown away. In the chance pattern seven more follow and the last of them
    // decides, so the move hangs on the eighth draw after the seed.
    Engine::Random::Global().Range(0, 100);
    const Step step = plan_.Next(CurrrentHPRate(), BattleManager::EnemyTurnCount, [] {
        int r = 0;
        for (int i = 0; i < 7; ++i) r = Engine::Random::Global().Range(0, 100);
        return r;
    });
    co_await Run(step);
}

Engine::Routine UniqTriFishLogic::Run(Step step) {
    switch (step) {
        case Step::water_bullet:
            return WaterBullet(true);
        case Step::aim_weak_spot:
            return AimWeakSpot(100);
        case Step::normal_attack:
            return NormalAttack(sBaseAtkAttr, true, 1.0f);
        case Step::change_pattern:
            return ChangePattern();
        case Step::charge_water:
            return ChargeWater();
        case Step::many_water_bullets:
            return ManyWaterBullets();
        case Step::stun_attack:
            return StunAttack(sBaseAtkAttr, 10, true);
    }
    // Reached by a value that matches no case, so the caller still gets a routine to await.
    return NormalAttack(sBaseAtkAttr, true, 1.0f);
}

Engine::Routine UniqTriFishLogic::ChangePattern() {
    StartRoutine(ShowMovePanel(Utility::Translate("move/change_pattern", true), 0));
    co_await Engine::Seconds(1.0);
}

Engine::Routine UniqTriFishLogic::ChargeWater() {
    Engine::Log::Debug("ChargeWarter");
    ShowWaterPower(true);
    StartRoutine(ShowMovePanel(Utility::Translate("move/charge_water", true), 0));
    Locator::GetSpeaker().PlaySound(SpeakerPaths::lightSE, 0.4f);
    co_await Engine::Seconds(1.0);
}

Engine::Routine UniqTriFishLogic::ManyWaterBullets() {
    Engine::Log::Debug("ManyWaterBullets");
    StartRoutine(ShowMovePanel(Utility::Translate("move/many_water_bullets", true), 0));
    if (WaterPowerShown()) {
        for (int i = 0; i < kVolley; ++i) {
            // The gap comes before each shot but the first: four bullets have three gaps of 0.3
            // seconds.
            if (i > 0) co_await Engine::Seconds(kVolleyGap);
            co_await WaterBullet(false);
        }
    } else {
        co_await Engine::Seconds(1.0);
    }
    // Switched off after either branch, so one charge pays for one volley.
    ShowWaterPower(false);
}

Engine::Routine UniqTriFishLogic::WaterBullet(bool showPanel) {
    // The missile is launched without being waited for; the attack itself is the NormalAttack
    // below and takes place even if no missile can be shown.
    LaunchWaterMissile();
    if (showPanel) StartRoutine(ShowMovePanel(Utility::Translate("move/water_bullet", true), 0));
    co_await NormalAttack(sWaterAtkAttr, false, 1.0f);
}

void UniqTriFishLogic::LaunchWaterMissile() {
    if (!Engine::Templates::Has(kMissilePath)) return;
    const glm::vec3 from = Owner().Position();
    const CameraManager* cameras = CameraManager::Instance();
    const Engine::Camera* camera = cameras ? cameras->BattleCamera() : nullptr;
    // Without a battle camera to fly at, the missile heads for a point one unit up and six along z
    // from the fish.
    const glm::vec3 to = camera ? camera->Owner().Position() : from + glm::vec3(0.0f, 1.0f, 6.0f);
    Quarn::VisualEffect::EffectSpawner::LaunchMissile(from, to, 1.0f, Owner().LocalScale().x, kMissilePath);
}
