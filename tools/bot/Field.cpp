#include "tools/bot/Field.h"

#include <algorithm>
#include <iterator>

namespace Bot {
namespace {

bool OnPicture(const Thing& t) {
    return t.x >= 0 && t.x < 540 && t.y >= 0 && t.y < 960;
}

// The band of the picture between the status panel with its clock and the row of buttons.
constexpr int kTop = 250;
constexpr int kBottom = 820;
constexpr int kFigureX = 270;
constexpr int kFigureY = 480;

}  // namespace

bool Reachable(const Thing& t) {
    return t.x >= 10 && t.x < 530 && t.y >= kTop && t.y < kBottom;
}

void WalkTowards(Player& player, const Thing& t) {
    // Straight ahead or back first, where the halls lead, and only then aside: a slant through a doorway ends on
    // its wall.
    int x = kFigureX;
    int y = kFigureY;
    if (t.y < kTop)
        y = kTop + 50;
    else if (t.y >= kBottom)
        y = kBottom - 40;
    else
        x = std::clamp(t.x, 40, 500);
    player.Tap(x, y);
    player.Tap(x, y);
    player.Wait(3);
}

const Thing* Nearest(const Screen& s, std::string_view name) {
    // The look gives the things nearest first.
    for (const Thing& t : s.things)
        if (t.name == name && OnPicture(t)) return &t;
    return nullptr;
}

const Thing* NearestStarting(const Screen& s, std::string_view prefix) {
    for (const Thing& t : s.things)
        if (t.name.starts_with(prefix) && OnPicture(t)) return &t;
    return nullptr;
}

bool Choose(Player& player, const Thing& t, std::string_view choice, double wait) {
    player.Tap(t);
    player.Wait(0.5);
    const Screen menu = player.Look();
    if (const Widget* button = menu.Named(choice)) {
        player.Tap(*button);
        player.Wait(wait);
        return true;
    }
    if (const Widget* close = menu.Named("CloseButton")) player.Tap(*close);
    player.Wait(0.5);
    return false;
}

bool TapThrough(Player& player, std::initializer_list<std::string_view> buttons, int looks) {
    for (int i = 0; i < looks; ++i) {
        const Screen s = player.Look();
        if (const Widget* close = s.Showing("Close")) {
            player.Tap(*close);
            player.Wait(0.5);
            continue;
        }
        for (auto b = std::rbegin(buttons); b != std::rend(buttons); ++b) {
            const Widget* button = s.Showing(*b);
            if (!button) continue;
            player.Tap(*button);
            const bool last = b == std::rbegin(buttons);
            player.Wait(last ? 1.0 : 0.5);
            if (last) return true;
            break;
        }
    }
    return false;
}

}  // namespace Bot
