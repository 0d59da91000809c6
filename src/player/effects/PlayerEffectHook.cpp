/*
 * Keeps one effect holder alive across scenes and serves the effects attached to it. Awake
 * generates the passive skill effects and features, OnEnable settles whether this object is the
 * holder or a copy, and Start subscribes the holder to scene loads. From then on a routine calls
 * Tick about once a second, while battle notifications arrive through the static methods. Ticks
 * and notifications serve the AbstractPlayerEffect family first, then AbstractPlayerEffect2. The
 * handle behind Cached() is the shared state that decides which object is the holder.
 */
#include "player/effects/PlayerEffectHook.h"

#include <stdexcept>
#include <vector>

#include "app/registry/Locator.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "player/effects/AbstractPlayerEffect.h"
#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"
#include "player/features/FeatureUtil.h"
#include "player/skills/SkillManager.h"

namespace {

// Kept apart from Instance() so that Awake and OnDestroy can read the handle without starting a
// search through the world.
Engine::Handle<PlayerEffectHook>& Cached() {
    static Engine::Handle<PlayerEffectHook> instance;
    return instance;
}

// Effects that remove themselves, or each other, while being served: the walk runs over handles taken first, and
// passes over whatever has gone or is on its way out.
template <class T>
std::vector<Engine::Handle<T>> Snapshot(const Engine::Object& holder) {
    std::vector<Engine::Handle<T>> out;
    for (T* effect : holder.GetComponents<T>()) out.emplace_back(effect);
    return out;
}

// Each handle is resolved just before its call, so an effect destroyed by an earlier one in the
// same walk is skipped. An effect added during the walk is not in the snapshot and waits for the
// next one.
template <class T, class F>
void ForEachLive(const Engine::Object& holder, F&& serve) {
    for (auto& handle : Snapshot<T>(holder))
        if (T* effect = handle.Get(); effect && !effect->IsRemoving()) serve(*effect);
}

}  // namespace

// An empty handle starts a new search, so a holder loaded after the previous one was destroyed is
// picked up. Callers must handle a null result.
PlayerEffectHook* PlayerEffectHook::Instance() {
    auto& cached = Cached();
    if (!cached) cached = Engine::Handle<PlayerEffectHook>(Engine::World::Get().FindObjectOfType<PlayerEffectHook>());
    return cached.Get();
}

void PlayerEffectHook::NotifyPlayerTurnEnd() {
    PlayerEffectHook* hook = Instance();
    if (!hook) return;
    ForEachLive<AbstractPlayerEffect>(hook->Owner(), [](AbstractPlayerEffect& e) { e.OnPlayerTurnEnd(); });
    ForEachLive<AbstractPlayerEffect2>(hook->Owner(), [](AbstractPlayerEffect2& e) { e.OnPlayerTurnEnd(); });
}

void PlayerEffectHook::NotifyBattleEnd() {
    PlayerEffectHook* hook = Instance();
    if (!hook) return;
    ForEachLive<AbstractPlayerEffect>(hook->Owner(), [](AbstractPlayerEffect& e) { e.BattleEnd(); });
    ForEachLive<AbstractPlayerEffect2>(hook->Owner(), [](AbstractPlayerEffect2& e) { e.OnBattleEnd(); });
}

// The text is built after both serving passes, so an effect that marked itself for removal in them
// no longer appears in it.
void PlayerEffectHook::Tick(std::int64_t now) {
    ForEachLive<AbstractPlayerEffect>(Owner(), [](AbstractPlayerEffect& e) { e.RemoveIfEnd(); });
    ForEachLive<AbstractPlayerEffect2>(Owner(), [now](AbstractPlayerEffect2& e) { e.PeriodicRun(now); });

    std::string info;
    ForEachLive<AbstractPlayerEffect>(Owner(), [&info](AbstractPlayerEffect& e) {
        std::string line = e.GetText4UI();
        // The texts "A", "" and "B" give "A\n\nB\n\n": an empty one leaves no gap, and the last
        // keeps its blank line.
        if (!line.empty()) info += line + "\n\n";
    });
    // The label is looked for by name, through the whole tree, only when there is something new to show on it: a
    // label that comes later shows the text from its next change, or once a scene has loaded.
    bool changed = info != skillInfo_ || lookForLabel_;
    // The comparison with the old text has to come before this move, which overwrites it.
    skillInfo_ = std::move(info);
    lookForLabel_ = false;
    if (!skillInfoText_ && changed) {
        if (Engine::Object* label = Engine::World::Get().Find(kSkillInfoLabelName))
            skillInfoText_ = Engine::Handle<Engine::Ui::Label>(label->GetComponent<Engine::Ui::Label>());
    }
    if (Engine::Ui::Label* label = skillInfoText_.Get()) label->SetText(skillInfo_);
}

Engine::Routine PlayerEffectHook::TickLoop() {
    for (;;) {
        Tick(UnixTime::Now());
        co_await Engine::Seconds(1);
    }
}

// Gathers the matches before removing them, so that removals do not disturb the walk over the
// components. The list holds plain pointers, so removing one effect must not destroy another one
// in it.
void PlayerEffectHook::RemoveAllWithTag(Tag tag) {
    std::vector<AbstractPlayerEffect2*> tagged;
    for (AbstractPlayerEffect2* effect : Owner().GetComponents<AbstractPlayerEffect2>())
        if (effect->HasTag(tag)) tagged.push_back(effect);
    for (AbstractPlayerEffect2* effect : tagged) effect->RemoveNow();
}

void PlayerEffectHook::RemoveAllPassiveSkillEffect() {
    RemoveAllWithTag(Tag::passive_skill);
}

void PlayerEffectHook::RemoveAllActiveSkillEffect() {
    RemoveAllWithTag(Tag::active_skill);
}

void PlayerEffectHook::ReloadPassiveSkillEffect() {
    // The old effects go first, or the newly generated set would stand beside them. The player
    // status comes last because it has to count the new set; without a registered player manager
    // that step is skipped.
    RemoveAllPassiveSkillEffect();
    Quarn::Skill::SkillManager::GenPassiveSkillStatusEffectFromDB();
    if (PlayerManager* player = Locator::GetPlayerManager()) player->UpdateStatusEffect(true);
}

// Looks the manager up anew on each call, since EnableSteps also runs after scene loads. A missing
// manager or component is logged and otherwise tolerated.
void PlayerEffectHook::ReadUnlockedSkills() {
    Engine::Object* manager = Utility::GetManager();
    auto* skills = manager ? manager->GetComponent<Quarn::Skill::SkillManager>() : nullptr;
    if (!skills) {
        Engine::Log::Info("player effect holder: no skill manager on the Manager object");
        return;
    }
    skills->UnlockSKillDict();
}

void PlayerEffectHook::Awake() {
    Engine::Log::Info("player effect holder {} wakes", CreationOrder());
    if (Cached()) return;  // a copy: it goes when enabled
    Locator::ProvidePlayerEffectHook(this);
    ReloadPassiveSkillEffect();
    Quarn::Feature::FeatureUtil::ReLoadFeatures();
}

void PlayerEffectHook::OnEnable() {
    Engine::Log::Info("player effect holder {} enabled", CreationOrder());
    // For the first holder this call does the search and fills the cache; a later copy gets the
    // cached holder instead. The flag makes Start do nothing for a copy, should it still run.
    if (Instance() != this) {
        isCopy_ = true;
        Engine::Object::Destroy(Owner());
        return;
    }
    EnableSteps();
}

void PlayerEffectHook::EnableSteps() {
    Locator::ProvidePlayerEffectHook(this);
    // One loop for the life of the holder, however many scenes it has seen.
    if (!tickLoop_) tickLoop_ = StartRoutine(TickLoop());
    Engine::Object::DontDestroyOnLoad(Owner());
    ReadUnlockedSkills();
}

void PlayerEffectHook::Start() {
    if (isCopy_) return;
    if (!Owner().CompareTag(kTag)) throw std::logic_error("This object must have a PlayerEffectHook Tag");
    // The connection captures this, so OnDestroy has to disconnect it before the object is gone.
    sceneLoaded_ = Engine::World::Get().SceneLoaded.Connect([this](Engine::Scene& scene) { OnSceneLoaded(scene); });
}

// Handles are taken first because a served effect may remove itself or another. The second cast
// cannot fail, as the list holds just those that passed the first one. Unlike ForEachLive, this
// also serves effects already marked for removal.
void PlayerEffectHook::OnSceneLoaded(Engine::Scene& scene) {
    std::vector<Engine::Handle<AbstractPlayerEffect2>> effects;
    for (auto* effect : Owner().GetComponents<AbstractPlayerEffect2>())
        if (dynamic_cast<SceneLoadTriggerEffect*>(effect)) effects.emplace_back(effect);
    for (auto& handle : effects)
        if (auto* effect = handle.Get()) dynamic_cast<SceneLoadTriggerEffect*>(effect)->OnSceneLoaded(scene);
    lookForLabel_ = true;
    EnableSteps();
}

void PlayerEffectHook::OnDisable() {
    // The next enabling starts the loop again.
    if (tickLoop_) StopRoutine(tickLoop_);
    // EnableSteps starts a loop just when this id is empty, so it has to be cleared here.
    tickLoop_ = {};
}

void PlayerEffectHook::OnDestroy() {
    sceneLoaded_.Disconnect();
    // A copy being destroyed must leave the handle to the real holder alone.
    if (Cached().Get() == this) Cached() = {};
}
