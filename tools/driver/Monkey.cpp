/*
 * Picks a random action for the widgets on screen and keeps taps off those that would quit the
 * game. One roll chooses the kind of action, and further draws from the same generator fill it in.
 * The number and order of draws decide what a seed replays.
 */
#include "tools/driver/Monkey.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "tools/driver/Picture.h"

namespace Driver {
namespace {

bool Mentions(std::string text, std::string_view word) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(word) != std::string::npos;
}

}  // namespace

bool Monkey::Quits(const Engine::Ui::VisibleWidget& widget) {
    // A word counts inside a longer one too: "ExitButton" matches "exit".
    for (std::string_view word : {"quit", "exit", "\xE7\xB5\x82\xE4\xBA\x86"})  // the last is Japanese for "quit"
        if (Mentions(widget.name, word) || Mentions(widget.text, word)) return true;
    return false;
}

glm::vec2 Monkey::RandomPoint() {
    float x = random_.Range(0.0f, kPictureWidth - 1.0f);
    float y = random_.Range(0.0f, kPictureHeight - 1.0f);
    return {x, y};
}

Monkey::Action Monkey::Next(const std::vector<Engine::Ui::VisibleWidget>& widgets) {
    std::vector<const Engine::Ui::VisibleWidget*> targets;
    for (const auto& w : widgets)
        if (w.tappable && !Quits(w)) targets.push_back(&w);

    Action a;
    int roll = random_.Range(0, 100);
    // The shares are 55 widget taps, 15 taps anywhere, 10 drags, 10 walks and 10 waits in 100.
    // Without targets, rolls below 55 become taps anywhere.
    if (!targets.empty() && roll < 55) {
        int pick = random_.Range(0, static_cast<int>(targets.size()));
        a.kind = Kind::Tap;
        a.from = CanvasToPicture(targets[static_cast<std::size_t>(pick)]->rect.Center());
    } else if (roll < 70) {
        a.kind = Kind::Tap;
        a.from = RandomPoint();
    } else if (roll < 80) {
        a.kind = Kind::Drag;
        a.from = RandomPoint();
        a.to = RandomPoint();
    } else if (roll < 90) {
        a.kind = Kind::Walk;
        a.north = random_.Range(-30.0f, 30.0f);
        a.east = random_.Range(-30.0f, 30.0f);
    } else {
        a.kind = Kind::Wait;
        a.seconds = random_.Range(0.1f, 2.0f);
    }
    // A tap that lands on a way out (on its icon, say) waits instead.
    if (a.kind == Kind::Tap) {
        // Widget rects are in canvas units, so the point is turned back: (270, 240) becomes (540,
        // 1440).
        const glm::vec2 canvas{a.from.x * kCanvasPerPixel, (kPictureHeight - a.from.y) * kCanvasPerPixel};
        for (const auto& w : widgets)
            if (w.tappable && Quits(w) && w.rect.Contains(canvas)) {
                a.kind = Kind::Wait;
                a.seconds = 0.5f;
                break;
            }
    }
    return a;
}

}  // namespace Driver
