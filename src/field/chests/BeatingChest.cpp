/*
 * Runs a chest that beats like a heart while the player is near and falls silent once opened. Open
 * only sets a flag; Update then swings the lid and sets openFinished_, which ends the sound
 * routine at its next check. GenItem stands apart and draws the contents from the shared
 * generator.
 */
#include "field/chests/BeatingChest.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "app/sound/SpeakerPaths.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "items/ItemGen.h"
#include "items/gems/Gem.h"
#include "items/generation/RingUtility.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/model/Animator.h"
#include "player/skills/SeekerClass.h"

namespace Quarn::Field {

nlohmann::ordered_json BeatingChest::GenItem(int maxLevel) {
    auto& random = Engine::Random::Global();
    const int r = random.Range(0, 100);
    // One roll is tested against rising limits, so the order of the tests matters. Below level 3 a
    // roll of 0 to 10 falls through to the weapon, which otherwise takes 11 to 45; 46 to 55 is the
    // potion, 56 to 69 money, 70 stones and anything higher a gem.
    if (r <= 10 && maxLevel >= 3) return RingUtility::GenRing(maxLevel, 5);
    if (r <= 45) return ItemGen::GenWeapon(maxLevel, 5);
    if (r <= 55) return ItemGen::GenItemDictByName("hp_potion_lv2");
    if (r <= 69) {
        auto* field = Locator::GetFieldManager();
        const float rate = field && field->IsDungeon() ? Quarn::Skill::SeekerClass::CalcRichmanRate() : 1.0f;
        // Level 4 gives 4 * 200 + 500 = 1300; the rate is 1 outside dungeons.
        return ItemGen::GenMoney(maxLevel * 200 + 500, rate);
    }
    if (r == 70) {
        const int stones = random.Range(5, 11);
        return ItemGen::GenRareStone(stones);
    }
    return Quarn::Item::Gems::Gem::GenRandomGemItemDict();
}

Engine::Object* BeatingChest::Lid() {
    // The open pose is worked out once, from the lid still closed; doing it again with the lid
    // moving would push the goal further back.
    if (!lid_) {
        if (Engine::Object* lid = Owner().FindDeep(kLidPart)) {
            lid_ = Engine::Handle<Engine::Object>(*lid);
            // The lid swings up about its hinge at the back.
            lidOpen_ = lid->LocalRotation() * glm::quat(glm::radians(glm::vec3(-105.0f, 0.0f, 0.0f)));
        }
    }
    return lid_.Get();
}

void BeatingChest::Start() {
    Lid();
    if (!Owner().GetComponent<Engine::AudioSource>())
        Owner().AddComponent<Engine::AudioSource>(SpeakerPaths::HeartbeatSE, 0.4f, true);
    StartRoutine(WatchBeat());
}

Engine::Routine BeatingChest::WatchBeat() {
    co_await Engine::Seconds(BeatCheckWait);
    for (;;) {
        auto* audio = Owner().GetComponent<Engine::AudioSource>();
        if (openFinished_) {
            if (audio) audio->Stop();
            co_return;
        }
        auto* player = Locator::GetFieldPlayer();
        // No player counts as far away, so the beat stops.
        const bool near = player && glm::distance(player->Owner().Position(), Owner().Position()) <= BeatSoundRange;
        if (audio && near && !audio->IsPlaying()) audio->Play();
        if (audio && !near && audio->IsPlaying()) audio->Stop();
        co_await Engine::Seconds(BeatCheckWait);
    }
}

void BeatingChest::Open() {
    open_ = true;
    if (auto* animator = Owner().GetComponentInChildren<Engine::Animator>()) animator->Play(kStillState);
}

void BeatingChest::Update() {
    if (!open_ || openFinished_) return;
    Engine::Object* lid = Lid();
    if (!lid) {
        // Without a lid the chest counts as open at once; otherwise the beat would never end.
        openFinished_ = true;
        return;
    }
    const glm::quat now = lid->LocalRotation();
    // The absolute value is needed because a quaternion and its negative are the same turn. The
    // limit leaves about 0.16 degrees.
    if (std::abs(glm::dot(now, lidOpen_)) > 0.999999f) {
        openFinished_ = true;
        return;
    }
    // Covers a share of the way still left, so the lid slows towards the end: 0.02 s at a speed of
    // 5 moves it a tenth. The cap at 1 keeps a long frame from overshooting.
    const float t = std::min(1.0f, static_cast<float>(Engine::Clock::DeltaTime()) * openSpeed);
    lid->SetLocalRotation(glm::normalize(glm::lerp(now, lidOpen_, t)));
}

}  // namespace Quarn::Field
