#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine::Ui {
class InputField;
class Toggle;
}  // namespace Engine::Ui

// The settings window: the player's body weight, the dungeon speed-up and mute switches, the avatar's compass
// heading, the glow of the lights, the language, the nickname, and picking up what lies in the current field. It is
// opened from the title before the player has ever entered the world, so every setting works without the scene's
// player status: the weight then goes straight to the stored status.
class ConfigUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/ConfigCanvas";
    // The largest body weight the window accepts, in kilograms.
    static constexpr float kMaxWeight = 1000.0f;

    void Init(Engine::Ui::InputField& weightInputField, Engine::Ui::Toggle& dungeonSpeedUPToggle,
              Engine::Ui::Toggle& muteToggle);

    // A decimal number w with 0 < w <= 1000, or nothing.
    static std::optional<float> ParseWeight(std::string_view text);

    void ApplyWeight();
    void SetDungeonSpeedUP(bool on);
    void SetMute(bool on);
    void SetCompassMode(bool on);
    void SetCameraEffect(bool on);
    // "Japanese" or "English"; the choice is kept for the next start.
    void ChangeLaunguage(std::string_view language);
    void OnChangeNickname();
    void TryPickUPPutItems();
    void Close();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void LoadSwitches();
    void ShowWeight();

    Engine::Handle<Engine::Ui::InputField> weightInputField_;
    Engine::Handle<Engine::Ui::Toggle> dungeonSpeedUPToggle_;
    Engine::Handle<Engine::Ui::Toggle> muteToggle_;
    bool loaded_ = false;
};

// Registers the window's template.
void RegisterConfigWindow();
