#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace Engine::Ui {
class Label;
}
class PlayerManager;

// The HUD of the world map, reused in the house with most buttons hidden: walked distance and calories, money, rare
// stones, the badges of unspent skill points and active quests, the event button while an event wants it, the
// developer's speed read-out and short notes about map objects. Its buttons go to the screen registry.
class MapCanvas final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/MapCanvas";
    static constexpr const char* kInfoWindowPath = "Prefabs/UI/MapObjInfoWindow";
    static constexpr float kWalkRefreshSec = 3;
    static constexpr float kEventCheckSec = 60;
    static constexpr float kInfoWindowSec = 3;
    // The buttons the house has no use for.
    static constexpr std::string_view kHiddenInHouse[] = {"InventoryButton",  "TimeWindow", "ExitButton",
                                                          "SkillButton",      "NoteButton", "ConfigButton",
                                                          "Button (Daimond)", "BackButton", "MainButtons"};

    // ---- the panel's parts ----
    Engine::Handle<Engine::Ui::Label> meterText, kcalText, moneyText, coinText, speedText;
    Engine::Handle<Engine::Object> noteCountObj, skillCountobj, debugButton, eventButton;

    void ShowMapObjInfoWindow(const std::string& msg);
    // Moves the side buttons (the event, the film, the developer's panel) from above the main buttons to the top
    // right, where the clock stands on the map: the house's hub panel takes the bottom of the screen.
    void RaiseSideButtons();
    void UpdateSkillCount();
    void UpdateNoteCount();
    void UpdateMoneyInfo();
    void UpdateMoneyInfo(int money);
    void UpdateRareStoneInfo(int coin);
    void OnStartBattle();
    void UpdateSpeedText(float msec);
    // On the world map of a developer the speed read-out follows the walking-speed meter's change notices; elsewhere
    // it is hidden.
    void ShowSpeedMeter(bool on);

    void OnExitButton();
    void OnSkillButton();
    void OnAdButton();
    void OnNoteButton();
    void OnConfigButton();
    void OnInventoryButton();
    void OnDebugUIButton();
    void OnBackButton();
    void OnGameEventButton();

    Engine::Object* ShownInfoWindow() const { return shownInfoWindow_.Get(); }

    // The developer's button stays only for the developer's nickname; an empty one is nobody's.
    static bool IsDeveloper(std::string_view nickname, std::string_view developerNickname);
    static std::string SpeedText(float metresPerSecond);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::Routine WalkLoop();
    Engine::Routine EventButtonLoop();
    void HideChild(std::string_view name);

    Engine::Handle<PlayerManager> pm_;
    Engine::Handle<Engine::Object> shownInfoWindow_;
    Engine::RoutineId eventCheckLoop_{};
    bool hasEventLoop_ = false;
    std::vector<Engine::Signal<>::Connection> connections_;
    Engine::Signal<int>::Connection moneyConnection_, stoneConnection_;
};
