#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

// Owns the watch-ad button: hidden until an ad is loaded, it polls the ad service, grants an earned reward as rare
// stones through the loot presentation and prepares the next ad after one was watched or failed.
class ADRewardManager final : public Engine::Component {
  public:
    enum class RewardType { coin = 0 };
    static constexpr const char* kButtonName = "Button (Daimond)";

    static void SetPlayButtonActive(bool active);
    static void SetReward(RewardType type, const std::string& typeString, double amount);

    // A reward earned and not yet taken in by the loot presentation; it waits across scenes until it is.
    static inline bool watchCoinRewardAD = false;
    static inline bool closeRewardAD = false;
    static inline double lastRewardAmount = 0;

    // The wait before the poll's next check after `attempts` checks.
    static double PollWait(int attempts);
    // Clears the flags (tests).
    static void ResetFlags();

  protected:
    void Start() override;
    void Update() override;

  private:
    void RestartPoll(double firstWait);
    Engine::Routine Poll(double firstWait);

    static inline Engine::Handle<Engine::Object> playAdButton;
    Engine::RoutineId periodicalRequest{};
    bool polling_ = false;
};
