#include "story/GameEvent.h"

#include <algorithm>
#include <optional>

namespace {

// No value until a schedule has been read.
std::optional<std::vector<std::string>>& Running() {
    static std::optional<std::vector<std::string>> running;
    return running;
}

}  // namespace

bool GameEvent::IsOnEvent(std::string_view eventName) {
    const auto& running = Running();
    return running && std::find(running->begin(), running->end(), eventName) != running->end();
}

void GameEvent::SetRunningEvents(std::vector<std::string> eventNames) {
    Running() = std::move(eventNames);
}

void GameEvent::ForgetSchedule() {
    Running().reset();
}
