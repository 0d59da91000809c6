#pragma once

#include <string>
#include <string_view>
#include <vector>

// The server's schedule of seasonal events, as far as the rest of the game asks about it.
class GameEvent {
  public:
    // Whether the schedule's running events include that one; false while no schedule is known.
    static bool IsOnEvent(std::string_view eventName);

    // TODO(story): filled by the schedule query of the start sequence; until then only tests hand it in.
    static void SetRunningEvents(std::vector<std::string> eventNames);
    static void ForgetSchedule();
};
