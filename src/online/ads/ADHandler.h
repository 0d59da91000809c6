#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/ads/RewardedAd.h"

namespace Engine {
class Settings;
}

// The rewarded ad of the watch-ad button: one ad prepared at a time, its events turned into the reward manager's
// flags. The manager grants the reward and prepares the next ad on the main loop.
class ADHandler {
  public:
    static constexpr const char* kUnitSetting = "ads.unit";
    static constexpr const char* kTestDevicesSetting = "ads.test_devices";
    static constexpr const char* kRewardSetting = "ads.reward";
    static void DeclareSettings(Engine::Settings& settings);

    static inline std::string ADUnitId;
    static inline bool G_IsFailedToLoad = false;

    // Reads the settings, registers the test devices and prepares the first ad.
    static void InitAds();
    // A new ad for the unit, replacing the last one, with its events subscribed; it starts loading.
    static void PrepareRewardAd();
    // Prepares an ad again when the last one is not loaded; before any preparation it only warns.
    static void RequestRewardBasedVideo();
    static bool IsRewardAdLoaded();
    static void StartDiaMovie();

    static RewardedAd* CurrentAd() { return _rewardedAd.get(); }
    static const std::vector<std::string>& TestDeviceIds() { return testDeviceIds_; }
    // Forgets the ad and the flags (tests, and a restart in the same process).
    static void Reset();

  private:
    static inline std::unique_ptr<RewardedAd> _rewardedAd;
    static inline std::vector<std::string> testDeviceIds_;
    static inline double rewardAmount_ = 0;
};
