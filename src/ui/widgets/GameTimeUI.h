#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "app/time/GameTime.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine::Ui {
class Label;
}
namespace Engine {
class Camera;
}

// The game calendar of the HUD: date, season, week day and the time of the game clock. It redraws only when the
// date has moved, checking every 0.3 s while it is shown.
class GameTimeUI final : public Engine::Component {
  public:
    static constexpr float LoopWait = 0.3f;

    Engine::Handle<Engine::Ui::Label> dateText;

    // "year/MM/DD season\nweekday  hh:mm" in the current language.
    static std::string DateText(const GameTime::DateInfo& d);
    static bool Same(const GameTime::DateInfo& a, const GameTime::DateInfo& b);

  protected:
    void OnEnable() override;

  private:
    Engine::Routine Loop();

    GameTime::DateInfo preDateInfo_;
    bool shownOnce_ = false;
};

// Two fingers zoom the main camera: drawing them apart narrows its view, together widens it.
class TouchManager final : public Engine::Component {
  public:
    static constexpr float kMinFieldOfView = 10;
    static constexpr float kMaxFieldOfView = 90;
    static constexpr float kDistancePerDegree = 500;

    // The view after one frame of fingers `currentDistance` apart that started `preDistance` apart.
    static float ZoomedFieldOfView(float fieldOfView, float preDistance, float currentDistance);

  protected:
    void Start() override;
    void Update() override;

  private:
    Engine::Handle<Engine::Camera> camera_;
    float preDistance_ = 0;
    bool twoFingers_ = false;
    glm::vec2 last0_{0.0f}, last1_{0.0f};
};
