#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "player/effects/IPlayerEffectHook.h"

namespace Engine {
class Scene;
namespace Ui {
class Label;
}
}  // namespace Engine

// The scene object that carries every status effect of the player. The first one loaded stays for the whole run,
// across scene changes; copies carried by later scenes remove themselves. Once a second it ticks every effect
// against the Unix clock; the battle tells it when the player's turn and the battle end.
class PlayerEffectHook : public Engine::Component, public IPlayerEffectHook {
  public:
    // Labels an effect carries. Stored nowhere: new members go at the end.
    ENGINE_NESTED_ENUM(Tag, int, none, buff, debuff, passive_skill, active_skill, feature, good_status, bad_status,
                       mini_event, on_battle, food, player_status_feature, curse)
    using TagSet = std::set<Tag>;

    // The object's tag that marks the holder.
    static constexpr const char* kTag = "PlayerEffectHook";
    static constexpr const char* kSkillInfoLabelName = "SkillInfoText";

    // The holder of the run, looked up in the loaded scenes on first use; nothing when none is loaded.
    static PlayerEffectHook* Instance();
    static void NotifyPlayerTurnEnd();
    static void NotifyBattleEnd();

    Engine::Object& MySceneObject() override { return Owner(); }
    void RemoveAllPassiveSkillEffect() override;
    void RemoveAllActiveSkillEffect() override;
    void ReloadPassiveSkillEffect() override;

    // One tick: what the loop does each second, with the Unix time it took.
    void Tick(std::int64_t now);
    // The text built by the last tick from the old-family effects.
    const std::string& SkillInfo() const { return skillInfo_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void RemoveAllWithTag(Tag tag);
    void EnableSteps();
    void ReadUnlockedSkills();
    void OnSceneLoaded(Engine::Scene& scene);
    Engine::Routine TickLoop();

    std::string skillInfo_;
    Engine::Handle<Engine::Ui::Label> skillInfoText_;
    bool lookForLabel_ = true;  // at the first tick and after a scene load, whatever the text
    Engine::RoutineId tickLoop_;
    bool isCopy_ = false;
    Engine::Signal<Engine::Scene&>::Connection sceneLoaded_;
};
