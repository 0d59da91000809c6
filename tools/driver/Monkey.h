#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Random.h"
#include "platform/ui/WidgetTree.h"

namespace Driver {

// A random player for soak runs: taps, drags, walks and waits, mostly on things that take taps, never `back` and
// never on what would quit the game. The same seed and the same screens give the same actions.
class Monkey {
  public:
    enum class Kind { Tap, Drag, Walk, Wait };
    struct Action {
        Kind kind = Kind::Wait;
        glm::vec2 from{0.0f};  // picture pixels (540 x 960, y down) for taps and drags
        glm::vec2 to{0.0f};
        double north = 0.0, east = 0.0;  // metres, for walks
        double seconds = 0.0;            // for waits
    };

    explicit Monkey(int seed) : random_(seed) {}
    Action Next(const std::vector<Engine::Ui::VisibleWidget>& widgets);

    // Whether a widget looks like it would end the game.
    static bool Quits(const Engine::Ui::VisibleWidget& widget);

  private:
    glm::vec2 RandomPoint();
    Engine::Random random_;
};

}  // namespace Driver
