#pragma once

#include <optional>
#include <string>

#include "online/IPushAchieve.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// The achievement sender: short messages about the player's progress ("Start", "levelup7", "GetAF Ruby Ring") go to
// the game server as GET requests on "/achieve/" + random id + "-" + message. Any answer the server gives, whatever
// its status, counts as delivered; only a missing answer is tried again, up to five attempts 30 s apart, after which
// the message is dropped. It lives on an object of its own that outlives every scene, and each message runs its own
// routine there.
class NetAchieve final : public Engine::Component, public IPushAchieve {
  public:
    static constexpr int TryNum = 5;
    // Seconds between a failed attempt and the next.
    static constexpr double NetworkErrorWait = 30.0;

    // The sender in the scene, or a new one on a scene-independent object named "NetAchieve".
    static NetAchieve& Instance();

    // The game server's "/achieve/" on its secure side, unless another base was set.
    static std::string URL();
    // Sends to another base (the built-in server, a test's); nothing returns to the game server's.
    static void SetURL(std::optional<std::string> url);

    // The address of one message. The id and the message are escaped as URI data, so that a space or a letter of
    // an item name or nickname reaches the server as the text it is, and a "/", "?" or "#" in it cannot change the
    // path.
    static std::string MessageUrl(const std::string& randomId, const std::string& message);

    // Returns at once; either reaction may be empty. `onFailure` runs once per attempt without an answer.
    void StartPushAchieve(const std::string& message, std::function<void(const std::string&)> onSuccess,
                          std::function<void()> onFailure) override;

  private:
    Engine::Routine Send(std::string message, std::function<void(const std::string&)> onSuccess,
                         std::function<void()> onFailure);
};
