/*
 * Runs a pack wolf's turn: a normal attack or, for some types, a howl that strengthens nearby
 * wolves or calls new soldiers. Move takes the type and level from the enemy's map object and lets
 * ChooseMove decide. Both howls first await the shared Howl, which shows the panel, plays the
 * sound and waits for the motion, and then reseed the global random generator that their later
 * draws use. The guard's howl goes on to the map or the field, where each called wolf is made,
 * stripped of its reward and turned to the player.
 */
#include "battle/enemies/SnowWolfLogic.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemyHowlBoosts.h"
#include "battle/enemies/EnemyRewardCorrection.h"
#include "field/FieldPlayer.h"
#include "field/npc/FieldNPC.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/location/GeoFrame.h"
#include "platform/model/Animator.h"
#include "player/PlayerManager.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/areas/MapArea.h"
#include "worldmap/enemies/EnemyParam.h"
#include "worldmap/spawner/MapItemGen.h"

using Quarn::Battle::EnemyMove;

namespace {

// A called wolf is one short of noticing the player.
constexpr std::uint8_t kCalledNotice = 100 - 1;

// The target's height is replaced by the object's own, so the object turns about the vertical axis
// and does not tilt up or down.
void FaceTowards(Engine::Object& object, const glm::vec3& at) {
    object.LookAt({at.x, object.Position().y, at.z});
}

}  // namespace

bool SnowWolfLogic::IsWolf(G::EnemyType type) {
    return std::find(WolfTypes.begin(), WolfTypes.end(), type) != WolfTypes.end();
}

// From level 5 the howls fall on turns 1, 4, 7 and so on, where t % 3 is 1. The level and turn are
// tested before the type, so a type outside the pack yields none on a howling turn and a normal
// attack on the others.
EnemyMove SnowWolfLogic::ChooseMove(int t, int level, G::EnemyType type) {
    if (level < 5 || t % 3 != 1) return EnemyMove::normal_attack;
    switch (type) {
        case G::EnemyType::snow_wolf_soldier:
            return EnemyMove::normal_attack;
        case G::EnemyType::snow_wolf_guard:
            return EnemyMove::howl_of_guard;
        case G::EnemyType::snow_wolf_leader:
            return EnemyMove::howl_of_leader;
        default:
            return EnemyMove::none;
    }
}

Engine::Routine SnowWolfLogic::Move() {
    Quarn::Battle::ReseedFromClock();
    EnemyMapObject* enemy = pEnemyMapObject();
    // Without a map object there is no level or type to choose by, so the wolf falls back to its
    // normal attack.
    const EnemyMove move =
        enemy ? ChooseMove(BattleManager::EnemyTurnCount, enemy->level, enemy->enemyType) : EnemyMove::normal_attack;
    switch (move) {
        case EnemyMove::howl_of_guard:
            co_await HowlOfGuard(3);
            break;
        case EnemyMove::howl_of_leader:
            co_await HowlOfLeader(100);
            break;
        case EnemyMove::none:
            // A type outside the pack spends this turn on nothing but the log entry.
            Engine::Log::Error("Not Defined Type");
            break;
        default:
            co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
            break;
    }
}

// Enemies of every type count, not just wolves, and one exactly at the radius does not. The wolf's
// own map object lies at distance 0, so a wolf standing alone gets 1.
int SnowWolfLogic::CountAroundMapEnemies(float radius) {
    const glm::vec3 at = Owner().Position();
    int count = 0;
    for (EnemyMapObject* enemy : Engine::World::Get().FindObjectsOfType<EnemyMapObject>())
        if (glm::distance(enemy->Owner().Position(), at) < radius) ++count;
    return count;
}

// The panel is started and not awaited, so the sound and the motion begin beside it; the routine
// ends with the motion, and the callers apply their effects after that.
Engine::Routine SnowWolfLogic::Howl(const char* term) {
    StartRoutine(ShowMovePanel(Utility::Translate(term, true), 0));
    Locator::GetSpeaker().PlaySound(howlClip, 0.4f);
    if (auto* animator = Owner().GetComponentInChildren<Engine::Animator>(true)) animator->Play("Skill1");
    co_await WaitAnimEnd();
}

// The leader stands at distance 0 from itself, so it is strengthened along with its pack. Every
// wolf gets a draw of its own, and one howl can hand out different boosts.
Engine::Routine SnowWolfLogic::HowlOfLeader(int degree) {
    co_await Howl("move/howl_of_leader");
    Quarn::Battle::ReseedFromClock();
    const glm::vec3 at = Owner().Position();
    for (EnemyMapObject* wolf : Engine::World::Get().FindObjectsOfType<EnemyMapObject>()) {
        if (!IsWolf(wolf->enemyType) || glm::distance(wolf->Owner().Position(), at) > HowlReach) continue;
        switch (Engine::Random::Global().Range(0, 3)) {
            case 0:
                wolf->Owner().AddComponent<EnemyHowlAttackBoost>().Init(degree);
                break;
            case 1:
                wolf->Owner().AddComponent<EnemyHowlDefenceBoost>().Init(degree);
                break;
            default:
                wolf->Owner().AddComponent<EnemyHowlMoveBoost>().Init(degree);
                break;
        }
    }
}

Engine::Routine SnowWolfLogic::HowlOfGuard(int maxNum) {
    co_await Howl("move/howl_of_guard");
    Quarn::Battle::ReseedFromClock();
    const int count = Engine::Random::Global().Range(1, maxNum + 1);
    const bool onMap = Utility::SceneName() == G::MapSceneName;
    // The crowd is counted before anyone is called, so the limit gates the call and not its
    // outcome: with 10 around on the map a call for 3 still goes ahead, with 11 it brings no one.
    // The guard itself is one of those counted.
    const int around = CountAroundMapEnemies(CrowdRadius);
    Engine::Log::Warning("aroundEnemies={}", around);
    if (onMap && around <= CallWolfLimitOnMap) {
        CallWolvesOnMap(count);
        Utility::TransToast("etc/enemies_came");
        co_return;
    }
    // Off the map a field manager must exist as well; without one the howl ends in the message
    // that no one came.
    if (!onMap && Locator::GetFieldManager() && around <= CallWolfLimitOnField) {
        CallWolvesInField(count);
        Utility::TransToast("etc/enemies_came");
        co_return;
    }
    Utility::TransToast("etc/however_no_one_came");
}

int SnowWolfLogic::CallWolvesInField(int count) {
    Quarn::Field::FieldPlayer* player = Locator::GetFieldPlayer();
    EnemyMapObject* caller = Owner().GetComponent<EnemyMapObject>();
    if (!player) return 0;
    Engine::Random& random = Engine::Random::Global();
    int came = 0;
    for (int k = 0; k < count; ++k) {
        // The player's position is read again for each wolf. The offsets are drawn separately for
        // x and z, so the wolves land in a square reaching 5 units each way, at the player's
        // height.
        const glm::vec3 centre = player->Owner().Position();
        const float x = centre.x + random.Range(-5.0f, 5.0f);
        const float z = centre.z + random.Range(-5.0f, 5.0f);
        // Making the wolf reseeds the generator with its seed; the next wolf's offsets draw on from there.
        Engine::Object* wolf = Quarn::Field::FieldNPC::MakeFieldEnemyNPC(
            G::EnemyType::snow_wolf_soldier, FieldSoldierTemplate, 1, caller ? caller->level : 1, {x, centre.y, z},
            glm::vec3(1.0f), 2.0f);
        if (!wolf) continue;
        auto& correction = wolf->AddComponent<EnemyRewardCorrection>();
        correction.EXPRate = 0.0f;
        correction.DropItemNumRate = 0.0f;
        wolf->LookAt({centre.x, wolf->Position().y, centre.z});
        ++came;
    }
    return came;
}

// Each wolf is inserted as a map object first, and the id that returns is then used to build it in
// the scene, so both carry the same id, seed and expiry.
int SnowWolfLogic::CallWolvesOnMap(int count) {
    auto* gen = Engine::World::Get().FindObjectOfType<MapItemGen>();
    PlayerManager* player = Locator::GetPlayerManager();
    if (!gen || !player) return 0;
    // The expiry is worked out once, so all wolves of one call share it: a call at second 1000
    // lasts until 1600.
    const auto expire = static_cast<std::int32_t>(Engine::Clock::UnixTime() + CalledWolfLifetime);
    Engine::Random& random = Engine::Random::Global();
    int came = 0;
    for (int k = 0; k < count; ++k) {
        // The seed is drawn before the offsets, and generating the parameters reseeds the
        // generator; changing this order would change where the wolves of a call appear.
        const std::int32_t seed =
            random.Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        Engine::Object* avatar = player->AvatarTransform();
        const glm::vec3 centre = avatar ? avatar->Position() : MapItemGen::AvatarPosition();
        const float x = centre.x + random.Range(-75.0f, 75.0f);
        const float z = centre.z + random.Range(-75.0f, 75.0f);
        const Engine::GeoPosition geo = Engine::MapOrigin::ToGeo(x, z);
        // The coordinates are narrowed to float before either use, so the inserted object and the
        // text given to the scene object come from the same values.
        const auto lat = static_cast<float>(geo.latitude);
        const auto lon = static_cast<float>(geo.longitude);
        // The enemy's numbers reseed the generator with the wolf's seed; the next wolf draws on from there.
        const std::string json =
            EnemyParam().Generate(player->PlayerLevel(), seed, G::EnemyType::snow_wolf_soldier, -1, 1);
        const std::int64_t id = MapItemGen::InsertMapObject(lat, lon, json, "enemy", seed, expire);
        using Quarn::WorldMap::Areas::FloatText;
        Engine::Object* obj = gen->InitMapObject(std::to_string(id), "enemy", json, FloatText(lat), FloatText(lon),
                                                 std::to_string(seed), std::to_string(expire));
        if (!obj) continue;
        auto& reward = obj->AddComponent<EnemyRewardCorrection>();
        reward.EXPRate = 0.0f;
        reward.DropItemNumRate = 0.0f;
        if (auto* wolf = obj->GetComponent<EnemyMapObject>()) wolf->AddNoticeGauge(kCalledNotice);
        FaceTowards(*obj, centre);
        ++came;
    }
    return came;
}
