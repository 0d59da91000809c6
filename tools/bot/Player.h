#pragma once

#include <string>
#include <string_view>

#include "platform/app/PositionOverride.h"
#include "tools/bot/Screen.h"
#include "tools/driver/ScriptRunner.h"

namespace Bot {

// Plays through the driver with a person's means only: it looks at the screen, taps, drags, types, goes back,
// walks and waits. The clock and the position are set once, before the game starts. Keeps the virtual time that
// its inputs took.
class Player {
  public:
    explicit Player(Driver::ScriptRunner& runner) : runner_(runner) {}

    void SetClock(long long unixTime);
    // A run that goes on from an earlier one: its game time counts on from `seconds`, with the clock at `unixTime`.
    void SetClock(long long unixTime, double seconds);
    void SetPosition(double lat, double lon);

    Screen Look();
    void Tap(const Widget& w) { Tap(w.x, w.y); }
    void Tap(const Thing& t) { Tap(t.x, t.y); }
    void Tap(int x, int y);
    void Drag(int x1, int y1, int x2, int y2);
    void Type(std::string_view text);
    void Back();
    void Walk(double north, double east);
    void Wait(double seconds);

    double Seconds() const { return seconds_; }
    // The game's clock, as Unix time: the hour's turn renews what stands on the map.
    double Clock() const { return static_cast<double>(clockAtStart_) + seconds_; }
    // Where the player stands, as the walks since the position was set have moved it.
    Engine::GeoPosition Position() const { return position_; }
    bool Failed() const { return failed_; }
    // Every input goes to standard error as it is made.
    void SetTrace(bool on) { trace_ = on; }

  private:
    std::string Send(const std::string& line);

    Driver::ScriptRunner& runner_;
    bool started_ = false;
    bool failed_ = false;
    bool trace_ = false;
    double seconds_ = 0.0;
    long long clockAtStart_ = 0;
    Engine::GeoPosition position_;
};

}  // namespace Bot
