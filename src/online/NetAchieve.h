#pragma once

#include "online/IPushAchieve.h"
#include "platform/core/Component.h"

// The achievement sender. It lives on an object of its own that outlives every scene.
class NetAchieve final : public Engine::Component, public IPushAchieve {
  public:
    // The sender in the scene, or a new one on a scene-independent object named "NetAchieve".
    static NetAchieve& Instance();

    // TODO(achievement messages): send to the game server with retries.
    void StartPushAchieve(const std::string& message, std::function<void(const std::string&)> onSuccess,
                          std::function<void()> onFailure) override;
};
