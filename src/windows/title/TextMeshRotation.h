#pragma once

#include "platform/core/Component.h"

// Turns its widget about the view's axis at a steady speed: the spinning sign that the game is busy.
class TextMeshRotation final : public Engine::Component {
  public:
    float rSpeed = 120.0f;  // degrees a second, counter-clockwise

  protected:
    void Update() override;

  private:
    float angle_ = 0.0f;
};
