#pragma once

#include <string>
#include <vector>

#include "app/config/G.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace Engine::Ui {
class Image;
class Label;
}  // namespace Engine::Ui
namespace Quarn::UI {
class GeneralGaugeUI;
class HungerUI;
namespace Animation {
class AbstractImageGaugeAnimator;
}
}  // namespace Quarn::UI
class PlayerManager;

// The always-visible panel of the player's state on the map and in fields: level, experience to the next level, HP
// and WP as numbers and bars, fullness, stun, the unread-mail mark and one slot that shows the player's timed effects
// one after another. It keeps none of the player's values: every update reads them from the player manager when it
// runs, and redraws when the player manager's signals say something changed.
class PlayerStatusUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/PlayerStatusCanvas";
    static constexpr const char* kDamagePopUpPath = "Prefabs/UI/PlayerDamagePopUP";
    static constexpr const char* kGetEXPTextPath = "Prefabs/UI/GetEXPText";
    static constexpr const char* kStatusEffectCanvasPath = "Prefabs/UI/PlayerStatusEffectCanvas";
    // The player's panel along the top of the screen: its distance from the top edge and its height, canvas units.
    // What stands below it (the map's figures, a battle's enemy) starts under its bottom edge.
    static constexpr float kPanelTop = 24;
    static constexpr float kPanelHeight = 212;
    static constexpr float DefaultStatusEffectYpos = 140;
    static constexpr float BattleStatusEffectYpos = 250;
    // The effect slot moves on after two waits of this.
    static constexpr float Wait1Sec = 1;

    struct StatusEffectUI {
        Engine::Handle<Engine::Ui::Image> icon;
        Engine::Handle<Engine::Ui::Label> name, level, remainTime;
    };

    // ---- the panel's parts ----
    Engine::Handle<Engine::Ui::Label> playerEXPText, playerLevelText, playerHPText, playerWPText;
    Engine::Handle<Quarn::UI::Animation::AbstractImageGaugeAnimator> playerHpAnimator, playerWpAnimator;
    Engine::Handle<Engine::Object> getEXPTextStartTrans;
    Engine::Handle<Engine::Object> statusEffectWindow;
    Engine::Handle<Engine::Ui::Image> mailNotifyIcon;
    Engine::Handle<Engine::Ui::Image> statusEffectIcon1;
    Engine::Handle<Engine::Ui::Label> statusEffectName1, statusEffectLevel1, statusEffectRemainTime1;
    Engine::Handle<Quarn::UI::HungerUI> hungerUI;
    Engine::Handle<Quarn::UI::GeneralGaugeUI> stunUI;

    void UpdateAllStatusInfo();
    void UpdatePlayerLevelText();
    void UpdatePlayerEXPText();
    void UpdatePlayerHPText();
    void UpdatePlayerWPText();
    void UpdatePlayerHPBar();
    void UpdatePlayerWPBar();
    void UpdateHungerUI();
    void UpdateStunUI();
    // A damage label over the HP bar (a negative damage is a heal), then the HP bar and number.
    void ShowPlayerDamage(int damage, G::AttributeType attribute);
    template <class FinalDamage>
    void ShowPlayerDamage(const FinalDamage& finalDamage) {
        ShowPlayerDamage(finalDamage.Damage, finalDamage.MyAttributeType);
    }
    void ShowGetEXP(int exp, bool isExEXP);
    void ShowMailNotifyIcon(bool b);
    // The height of `rectTrans`, or of the effect window when none is given.
    void SetStatusEffectUIYPos(float ypos, Engine::Object* rectTrans = nullptr);
    void OnPlayerStatusEffectButton();
    // One run of the effect slot's rotation.
    void UpdateEachStatusEffectUIs();

    // ---- the texts ----
    static std::string LevelText(int level, bool isMax);
    static std::string EXPText(bool isMax, int nextEXP, int exEXP);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    PlayerManager* PM();
    void Connect();
    Engine::Routine RotateEffects();

    Engine::Handle<PlayerManager> playerManager_;
    std::vector<StatusEffectUI> statusEffectUis_;
    int showPlayerEffectOffset_ = 0;
    std::vector<Engine::Signal<>::Connection> connections_;
    Engine::Signal<int, bool>::Connection expConnection_;
};

namespace UI {

// The experience label: rises from the status panel, fades after 4 s and goes after 5 s; its text is logged.
class GetEXPText final : public Engine::Component {
  public:
    static constexpr float DESTROY_TIME = 5;
    Engine::Handle<Engine::Ui::Label> text;

    void SetEXP(int exp, bool isExEXP);
    static std::string EXPGainText(int exp, bool isExEXP);

  protected:
    void Start() override;
};

}  // namespace UI

// The damage or heal the player took, over the HP bar, for 1.5 s.
class PlayerDamagePopUP final : public Engine::Component {
  public:
    static constexpr float lifetime = 1.5f;
    static bool NeedBackgroundAttribute(G::AttributeType type) { return type == G::AttributeType::ground; }
    static bool IsNoSpriteAttribute(G::AttributeType type) {
        return type == G::AttributeType::normal || type == G::AttributeType::trap;
    }

    Engine::Handle<Engine::Ui::Label> attributeUGUIText, playerDamageNumText, prefixUGUIText;
    Engine::Handle<Engine::Object> attributeBG;

    void Init(int damage, G::AttributeType attribute);

  protected:
    void Start() override;
};
