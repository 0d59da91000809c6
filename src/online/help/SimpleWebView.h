#pragma once

#include "platform/core/Component.h"

// A test of the web view alone: when it starts, it shows "html/index.html" of the player's data folder in a web view
// with a margin of a quarter of the screen on every side.
class SimpleWebView final : public Engine::Component {
  protected:
    void Start() override;
};
