/*
 * Lets a cube appear in a field, bob, hum and give up its artifact. SetParam4Spawn settles seed,
 * rarity and level and stores the object; DumpJSON and LoadJSON turn those values into text and
 * back, and OpenChest makes the artifact from the seed. Start notes the resting height that Update
 * swings about, so it has to run first.
 */
#include "field/chests/ArtifactCube.h"

#include <climits>
#include <cmath>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/GameTime.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/chests/FieldChestRules.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/loot/LootManager.h"
#include "online/IPushAchieve.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/food/DishEffects.h"
#include "player/effects/timed/EventEffects.h"
#include "player/skills/SeekerClass.h"
#include "story/GameEvent.h"
#include "story/Xmas2019.h"

namespace Quarn::Field {

using nlohmann::ordered_json;

float ArtifactCube::GetSpawnRateCorrection() {
    ChestRules::CubeLuck luck;
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook()) {
        if (hook->HasEffect<::PlayerEffect::Food::DishOfTatolarkaEffect>())
            luck.dishAmount = ::PlayerEffect::Food::DishOfTatolarkaEffect::DefaultAmount;
        if (auto* rumour = hook->GetEffect<PlayerEffect::ArtifactRumor>()) {
            // Spent before SetParam4Spawn makes its roll, so the rumour is gone even if no cube
            // appears.
            rumour->RemoveNow();
            luck.rumour = true;
        }
    }
    luck.lightDay = GameTime::GetWeek() == GameTime::Week::light_day;
    luck.xmas = GameEvent::IsOnEvent(Xmas2019::Name);
    // A rumour shuts out the artifact-seeker skill: the two are not added together.
    if (!luck.rumour)
        return ChestRules::CubeSpawnRateCorrection(luck) + Skill::SeekerClass::CalcArtifactSeekerSkillRate();
    return ChestRules::CubeSpawnRateCorrection(luck);
}

bool ArtifactCube::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

std::vector<FieldObject::InteractType> ArtifactCube::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::open_chest};
}

std::string ArtifactCube::DumpJSON() {
    ordered_json j;
    j["seed"] = param.seed;
    j["rarity"] = param.rarity;
    j["level"] = param.level;
    return j.dump();
}

// A missing key reads as 0, but broken text or a value of the wrong type throws.
void ArtifactCube::LoadJSON(const std::string& json) {
    const ordered_json j = ordered_json::parse(json);
    param.seed = j.value("seed", 0);
    param.rarity = j.value("rarity", 0);
    param.level = j.value("level", 0);
}

void ArtifactCube::SetParam4Spawn(int callCount) {
    auto* fieldObject = Owner().GetComponent<FieldObject>();
    if (!fieldObject) return;
    // A cube with scene values skips the draw and is stored with what the scene gave it.
    if (!useSceneParam) {
        spawnRate += GetSpawnRateCorrection();
        const auto& field = FieldManager::Instance()->FieldParam();
        auto& random = Engine::Random::Global();
        // Seeding comes after the luck was asked, so the draws below start from the field's seed
        // whatever happened before.
        random.InitState(field.seed);
        // Moves on by callCount draws, so cubes with different counts take their roll from
        // different places in the same sequence.
        for (int i = 0; i < callCount; ++i) random.Range(0, 1);
        const float v = random.Value();
        // With a chance of 0.25 raised by 0.10, a roll of 0.30 spawns and 0.40 leaves without
        // storing anything. From the definite rarity up the roll is ignored but still drawn, so
        // the seed draw keeps its place in the sequence.
        if (field.rarity < ChestRules::kDefinitelySpawnDungeonRarity && v > spawnRate) return;
        const int offset = random.Range(INT_MIN, INT_MAX);
        param.seed =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(field.seed) + static_cast<std::uint32_t>(offset));
        param.rarity = 100;
        // A level set beforehand wins; 0 means take the field's.
        if (param.level == 0) param.level = field.level;
    }
    fieldObject->Insert2DB(prefabPath, std::nullopt, true);
}

void ArtifactCube::Start() {
    baseYPos_ = Owner().Position().y;
    if (!Owner().GetComponent<Engine::AudioSource>())
        Owner().AddComponent<Engine::AudioSource>(SpeakerPaths::ArtifactCubeSE, SoundVolume, true);
    StartRoutine(WatchSound());
}

void ArtifactCube::Update() {
    glm::vec3 pos = Owner().Position();
    pos.y =
        baseYPos_ + upDownDistanceRate * std::sin(upDownSpeedRate * static_cast<float>(Engine::Clock::FrameCount()));
    Owner().SetPosition(pos);
}

Engine::Routine ArtifactCube::WatchSound() {
    for (;;) {
        co_await Engine::Seconds(SoundCheckWait);
        auto* audio = Owner().GetComponent<Engine::AudioSource>();
        auto* player = Locator::GetFieldPlayer();
        // Without a player the sound stays as it is until a later turn.
        if (!audio || !player) continue;
        const bool near = glm::distance(player->Owner().Position(), Owner().Position()) <= SoundRange;
        // Play and Stop are called only on a change, so a hum under way is not started afresh each
        // second.
        if (near && !audio->IsPlaying()) {
            audio->SetVolume(SoundVolume);
            audio->Play();
        } else if (!near && audio->IsPlaying()) {
            audio->Stop();
        }
    }
}

// Returns before the player is stopped if the loot is still busy with another item. The artifact
// depends on the stored seed, which a refusal leaves unchanged for the next try.
void ArtifactCube::OpenChest() {
    if (Item::Loot::LootManager::IsGettingItem()) return;
    auto* field = FieldManager::Instance();
    if (field) field->StopPlayerMove();
    auto* loot = Item::Loot::LootManager::Instance();
    if (!loot) return;
    const Item::ItemDict artifact = ArtifactUtil::GenRandomArtifact(param.seed, false);
    // The cube goes only once the loot has taken its artifact, so a refused gift leaves it to be opened again.
    if (!loot->GetSpecificItem(artifact, Item::Loot::HowGot::chest)) return;
    if (field) field->DestroyInteractContextCanvas();
    if (auto* fieldObject = Owner().GetComponent<FieldObject>())
        fieldObject->Delete(true);
    else
        Engine::Object::Destroy(Owner());
    // Only the local artifact is read from here on, since the cube has just been given up for
    // deletion.
    const auto name = artifact.find("name");
    Locator::GetPushAchieve().StartPushAchieve(
        "GetAF " + (name != artifact.end() && name->is_string() ? name->get<std::string>() : std::string("none")),
        nullptr, nullptr);
}

std::string ArtifactCube::GetName() const {
    return Utility::Translate("Item/artifact_cube", true);
}

namespace {
// Being noreturn, it lets the methods below that promise a value end without a return statement.
[[noreturn]] void NoLock() {
    throw std::logic_error("an artifact cube has no lock");
}
}  // namespace

void ArtifactCube::Unlock() {
    NoLock();
}
void ArtifactCube::DoDisapearTrap() {
    NoLock();
}
std::int8_t ArtifactCube::QualityUPBonus() const {
    NoLock();
}
void ArtifactCube::SetQualityUPBonus(std::int8_t) {
    NoLock();
}
std::int8_t ArtifactCube::QuantityUPBonus() const {
    NoLock();
}
void ArtifactCube::SetQuantityUPBonus(std::int8_t) {
    NoLock();
}
G::LockTrapType ArtifactCube::TrapType() const {
    NoLock();
}
int ArtifactCube::Difficulty() const {
    NoLock();
}

}  // namespace Quarn::Field
