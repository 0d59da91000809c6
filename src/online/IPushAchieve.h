#pragma once

#include <functional>
#include <string>

// Sends achievement messages to the game server in the background; what lower folders see of the sender.
class IPushAchieve {
  public:
    virtual ~IPushAchieve() = default;
    // Returns at once; either reaction may be empty.
    virtual void StartPushAchieve(const std::string& message, std::function<void(const std::string&)> onSuccess,
                                  std::function<void()> onFailure) = 0;
};
