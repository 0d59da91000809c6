#include <gtest/gtest.h>

#include "platform/window/Window.h"

namespace {

// The phone-tall window on screens of several sizes: it keeps its size where it fits, and otherwise shrinks in its own
// proportions until both its top and its bottom show.
TEST(WindowFit, ATallWindowShrinksInItsProportionsToFitTheScreen) {
    using Engine::Window;
    struct Case {
        glm::ivec2 bounds, expected;
    };
    for (auto [bounds, expected] : {
             Case{{1920, 1040}, {540, 960}},  // fits
             Case{{540, 960}, {540, 960}},    // just fits
             Case{{1280, 760}, {427, 760}},   // a laptop: as tall as there is room
             Case{{400, 1200}, {400, 711}},   // narrow: as wide as there is room
             Case{{0, 0}, {540, 960}},        // no display known
         }) {
        const glm::ivec2 fitted = Window::FitInside({540, 960}, bounds);
        EXPECT_EQ(fitted, expected) << bounds.x << " x " << bounds.y;
        EXPECT_LE(fitted.x, std::max(bounds.x, 540));
        EXPECT_NEAR(static_cast<double>(fitted.x) / fitted.y, 540.0 / 960.0, 0.005);
    }
}

}  // namespace
