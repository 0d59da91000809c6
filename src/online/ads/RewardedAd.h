#pragma once

#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"

// One rewarded video: loaded for an ad unit, shown once, and reporting what happened through its events. The game
// plays its own short placard in place of a video: it counts down, pays the configured reward when the count ends and
// closes on its button. Closing before the end pays nothing. Nothing leaves the device.
class RewardedAd {
  public:
    static constexpr const char* kPlacardPath = "Prefabs/UI/AdPlacardCanvas";
    // How long the placard runs before its reward is earned.
    static constexpr int kPlacardSeconds = 5;
    static void RegisterTemplate();

    RewardedAd(std::string adUnitId, double rewardAmount);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const std::string& type, double amount)> OnUserEarnedReward;
    std::function<void()> OnAdClosed;

    // Loads the ad: it is ready at once for a named unit, and fails without one.
    void LoadAd();
    bool IsLoaded() const { return loaded_; }
    // Shows the placard; an ad is shown at most once, and an unloaded one not at all.
    void Show();

    // The placard's steps (its component calls them).
    void PlacardFinished();
    void PlacardClosed();

  private:
    std::string adUnitId_;
    double rewardAmount_;
    bool loaded_ = false;
    bool rewarded_ = false;
    bool closed_ = false;
    Engine::Handle<Engine::Object> placard_;
};
