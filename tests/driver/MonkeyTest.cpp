/*
 * Pins the random player: its actions follow from the seed and the screens handed to Next, and it
 * steers clear of widgets that would quit the game.
 */
#include <gtest/gtest.h>

#include "tools/driver/Monkey.h"

namespace Driver {
namespace {

using Engine::Ui::VisibleWidget;

VisibleWidget Widget(std::string name, std::string text, Engine::Rect rect, bool tappable) {
    VisibleWidget w;
    w.name = std::move(name);
    w.text = std::move(text);
    w.rect = rect;
    w.interactive = w.tappable = tappable;
    return w;
}

std::vector<VisibleWidget> Screen() {
    return {
        Widget("Start", "Start", {100, 100, 200, 100}, true),
        Widget("Quit", "Quit the game", {600, 100, 200, 100}, true),
        Widget("Title", "Hollowmere", {0, 1500, 1080, 200}, false),
    };
}

TEST(Monkey, SameSeedSamePlay) {
    Monkey a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        Monkey::Action x = a.Next(Screen());
        Monkey::Action y = b.Next(Screen());
        Monkey::Action z = c.Next(Screen());
        EXPECT_EQ(x.kind, y.kind);
        EXPECT_EQ(x.from, y.from);
        EXPECT_EQ(x.north, y.north);
        differs = differs || x.kind != z.kind || x.from != z.from;
    }
    EXPECT_TRUE(differs) << "another seed plays otherwise";
}

TEST(Monkey, FavoursWhatTakesTapsAndNeverQuits) {
    Monkey monkey(7);
    int onStart = 0, onQuit = 0, onTitle = 0, kinds[4] = {};
    for (int i = 0; i < 1000; ++i) {
        Monkey::Action a = monkey.Next(Screen());
        ++kinds[static_cast<int>(a.kind)];
        if (a.kind != Monkey::Kind::Tap) continue;
        // Widget rects count up from the bottom at twice the scale of taps, which count down from
        // the top. Start's centre (200, 150) halves to (100, 75), and 960 - 75 gives 885. Quit's
        // centre lands on (350, 885) and Title's on (270, 160) in the same way.
        if (a.from == glm::vec2(100, 885)) ++onStart;
        if (a.from == glm::vec2(350, 885)) ++onQuit;
        if (a.from == glm::vec2(270, 160)) ++onTitle;
        EXPECT_TRUE(a.from.x >= 0 && a.from.x < 540 && a.from.y >= 0 && a.from.y < 960);
    }
    EXPECT_GT(onStart, 450);
    EXPECT_EQ(onQuit, 0);
    EXPECT_EQ(onTitle, 0) << "a label is not a target";
    for (int k : kinds) EXPECT_GT(k, 0) << "every kind of action happens";
    // The name alone can mark a widget as one that quits, without any text.
    EXPECT_TRUE(Monkey::Quits(Widget("ExitButton", "", {}, true)));
    EXPECT_FALSE(Monkey::Quits(Widget("Shop", "Buy", {}, true)));
}

}  // namespace
}  // namespace Driver
