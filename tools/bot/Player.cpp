#include "tools/bot/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace Bot {
namespace {

// The driver's frames: 30 a second; a tap rests three frames on the glass and lifts in a fourth.
constexpr double kFrame = 1.0 / 30.0;
constexpr double kTapSeconds = 4 * kFrame;
constexpr double kWalkingSpeed = 1.4;

// A person's inputs and the look at the screen; the clock and the position only before the game starts.
bool IsPersonsInput(std::string_view line, bool started) {
    for (std::string_view verb : {"look", "tap ", "drag ", "type ", "back", "walk ", "wait "})
        if (line.starts_with(verb)) return true;
    return !started && (line.starts_with("clock ") || line.starts_with("position "));
}

}  // namespace

std::string Player::Send(const std::string& line) {
    if (!IsPersonsInput(line, started_)) {
        std::fprintf(stderr, "bot: refused to send \"%s\", which no player could do\n", line.c_str());
        failed_ = true;
        return {};
    }
    started_ = started_ || !(line.starts_with("clock ") || line.starts_with("position "));
    std::string answer = runner_.Execute(line).value_or("");
    if (trace_ && line != "look") std::fprintf(stderr, "bot: [%.1f] %s\n", seconds_, line.c_str());
    if (!answer.starts_with("{\"ok\":true")) {
        std::fprintf(stderr, "bot: %s -> %s\n", line.c_str(), answer.c_str());
        failed_ = true;
    }
    return answer;
}

void Player::SetClock(long long unixTime) {
    if (started_) return;
    Send(fmt::format("clock {}", unixTime));
    clockAtStart_ = unixTime;
}

void Player::SetClock(long long unixTime, double seconds) {
    if (started_) return;
    SetClock(unixTime);
    seconds_ = seconds;
    clockAtStart_ = unixTime - static_cast<long long>(seconds);
}

void Player::SetPosition(double lat, double lon) {
    if (started_) return;
    const std::string line = fmt::format("position {:.6f} {:.6f}", lat, lon);
    Send(line);
    // As the driver reads it back.
    std::sscanf(line.c_str(), "position %lf %lf", &position_.latitude, &position_.longitude);
}

Screen Player::Look() {
    if (auto s = Screen::Parse(Send("look"))) return *s;
    return {};
}

void Player::Tap(int x, int y) {
    Send(fmt::format("tap {} {}", std::clamp(x, 0, 539), std::clamp(y, 0, 959)));
    seconds_ += kTapSeconds;
}

void Player::Drag(int x1, int y1, int x2, int y2) {
    Send(fmt::format("drag {} {} {} {}", x1, y1, x2, y2));
    // Down, ten moves and up, a frame each.
    seconds_ += 12 * kFrame;
}

void Player::Type(std::string_view text) {
    Send(fmt::format("type \"{}\"", text));
    seconds_ += kFrame;
}

void Player::Back() {
    Send("back");
    seconds_ += kTapSeconds;
}

void Player::Walk(double north, double east) {
    const std::string line = fmt::format("walk {:.1f} {:.1f}", north, east);
    Send(line);
    // The driver moves the position by the metres as written.
    double n = 0.0;
    double e = 0.0;
    if (std::sscanf(line.c_str(), "walk %lf %lf", &n, &e) == 2)
        position_ = Engine::PositionOverride::Moved(position_, n, e);
    seconds_ += std::max(kFrame, std::ceil(std::hypot(north, east) / kWalkingSpeed * 30.0) * kFrame);
}

void Player::Wait(double seconds) {
    Send(fmt::format("wait {}", seconds));
    seconds_ += seconds;
}

}  // namespace Bot
