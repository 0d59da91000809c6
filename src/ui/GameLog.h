#pragma once

#include <deque>
#include <string>

// The message log of the screen, newest line first.
class GameLog {
  public:
    // A line break is added when the text does not end with one.
    static void AddMessage(std::string msg) {
        if (msg.empty() || msg.back() != '\n') msg += '\n';
        messages.push_front(std::move(msg));
    }
    // TODO(world map): the log panel that shows these.
    static inline std::deque<std::string> messages;
};
