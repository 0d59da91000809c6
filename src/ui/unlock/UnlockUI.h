#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "field/minigame/UnlockGameLogic.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "player/skills/SkillClasses.h"
#include "worldmap/locks/ILockable.h"

class MapChest;

namespace Engine::Ui {
class Label;
}  // namespace Engine::Ui

// The lock-picking window of a scene. A lock hands itself in with Init and the window is shown: the player confirms,
// spends a lockpick and answers sums against the clock. Every right answer fills the gauge; at the lock's need a door
// opens at once, while a chest offers its unlock button and lets the player go on for extra loot. A wrong answer
// springs the lock's trap. The window lives as long as its scene and is only shown and hidden.
class UnlockUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/UnlockCanvas";
    static constexpr int AnswerCandidateNum = 4;
    // A world-map chest left alone after an attempt stays at least this long.
    static constexpr int kChestGraceSec = 120;

    // Without rules of its own the lock's default game is played; chests pass the bonus on, doors off.
    void Init(Quarn::Field::ILockable& lockable, bool enableBonus,
              std::unique_ptr<Quarn::Field::IUnlockGameLogic> unlockGameLogic = nullptr);
    bool ExistUnlockTarget() const { return lockable_ != nullptr; }
    // The key that opens any lock without a game.
    static bool HasNoLockKeyArtifact();

    void OnConfirmOK();
    void OnConfirmCancel();
    void OnUseNoLockKeyButton();
    void OnNumButton(int buttonIndex);
    void UnlockChest();
    void CloseUnlockCanvas();

    const Quarn::Field::IUnlockGameLogic* Logic() const { return unlockGameLogic_.get(); }
    int LockpickNum() const { return lockpickNum_; }
    int RemainSec() const { return remainSec_; }
    // The numbers now on the answer buttons, in button order.
    const std::vector<int>& ButtonNumbers() const { return buttonNumbers_; }

  protected:
    void OnEnable() override;

  private:
    void StartUnlock();
    // Each game gets the trick of the learned level, or none.
    void InitUnlockTrickSkill();
    void BreakLockpick(int num);
    void RedrawLockpick();
    void UpdateAnswerUI();
    void ShowBonus();
    void StopCountdown();
    Engine::Routine Countdown(int sec);
    MapChest* Chest() const;
    Engine::Ui::Label* LabelOf(const char* name) const;

    Quarn::Field::ILockable* lockable_ = nullptr;
    // Whether the lock is still alive: a chest may be destroyed by its own trap.
    Engine::Handle<Engine::Component> lockOwner_;
    std::unique_ptr<Quarn::Field::IUnlockGameLogic> unlockGameLogic_;
    int lockpickNum_ = 0;
    std::int32_t chestExpireTimeBuff_ = -1;
    // Lockpicks spent on the lock now in the window; a lock opened without a game has spent none.
    int consumedLockpick_ = 0;
    std::vector<int> buttonNumbers_;
    std::optional<Engine::RoutineId> countdown_;
    int remainSec_ = 0;
    std::optional<Quarn::Skill::UnlockTrick> unlockTrick_;
};

// Registers the window's template.
void RegisterUnlockWindow();
