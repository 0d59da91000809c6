#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/tween/Tween.h"

class BattleManager;

namespace Engine::Ui {
class Label;
}
namespace Quarn::UI {
class GeneralGaugeUI;
namespace Animation {
class AbstractImageGaugeAnimator;
}
}  // namespace Quarn::UI

// The battle's command bar: six buttons that hand the player's command to the battle, the enemy's name, HP and
// stun, what the player has learned of its defences, and the target part. It keeps no turn of its own: whether a
// command is taken is the battle's decision. It draws what the battle tells its view.
class BattleUI : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/BattleCanvas";
    static constexpr float kShrinkDelay = 0.15f;
    static constexpr float kShrinkSeconds = 0.1f;
    static constexpr float kHopSeconds = 0.1f;
    static constexpr float kHopScale = 2.0f;

    static void RegisterTemplate();

    // ---- parts, set by the template ----
    Engine::Handle<Engine::Ui::Label> enemyName, enemyAttributeText, targePartText, enemyHPText, hpGaugeNumLabel;
    Engine::Handle<Engine::Object> hpGaugeNumText, targetButton, commandBar, enemyPanel, enemyInfo;
    Engine::Handle<Quarn::UI::GeneralGaugeUI> enemyHpGauge;
    Engine::Handle<Quarn::UI::Animation::AbstractImageGaugeAnimator> enemyStunBar;
    // Attack, skill, escape, guard, item, target.
    std::vector<Engine::Handle<Engine::Object>> battleButtons;

    // ---- the buttons ----
    void OnAttackButton();
    void OnSkillButton();
    void OnTargetButton();
    void OnGuardButton();
    void OnEscapeButton();
    void OnItemButton();

    // Shrinks the buttons away after a short delay; a second call before they are shown again does nothing.
    void ShrinkButtons();
    // Full size at once; a shrink still waiting is called off.
    void ResizeButtons();
    bool Shrinked() const { return shrinked_; }

    // ---- what the battle shows ----
    // The reset of a battle's start, and the bar listening to that battle.
    void InitBattleUI(BattleManager& battle);
    void OnStartBattle();
    void UpdateEnemyHpGauge(int value, int maxValue);
    void SetEnemyHPText(const std::string& s);
    void ShowEnemyHPText(bool b);
    bool EnemyHPTextShown() const { return enemyHPTextShown_; }
    void UpdateTargetPartText(const std::string& s, bool withSound);
    void EnableTargetButton(bool b);
    void SetHPGaugeNumText(const std::string& s);
    void SetActiveHPGaugeNumText(bool b);
    static void HideHPGaugeNumText();
    // The defences and status panel stands below the enemy's panel however many lines its caption has (a dungeon's
    // master takes two or three).
    void PlaceEnemyInfo();

  protected:
    void LateUpdate() override { PlaceEnemyInfo(); }

  private:
    void Hop(Engine::Object* button);
    void Listen(BattleManager& battle);

    bool shrinked_ = false;
    bool enemyHPTextShown_ = false;
    // The panel's own alpha, as the theme gave it, taken before each shrink.
    float commandBarAlpha_ = 1.0f;
    std::vector<Engine::Tween> shrinkTweens_;
    Engine::Handle<BattleManager> listening_;
    std::vector<std::shared_ptr<void>> connections_;
};
