/*
 * Keeps the one current rewarded ad and translates its events for ADRewardManager. InitAds copies
 * the settings into static fields, and PrepareRewardAd builds an ad from them. Most handlers only
 * log or set a flag, which ADRewardManager::Update reads on a later frame and answers by polling
 * for the next ad.
 */
#include "online/ads/ADHandler.h"

#include <sstream>

#include "app/util/Utility.h"
#include "online/ads/ADRewardManager.h"
#include "platform/core/Log.h"
#include "platform/io/Settings.h"

void ADHandler::DeclareSettings(Engine::Settings& settings) {
    settings.DeclareString(kUnitSetting, "hollowmere-rare-stones");
    // Comma-separated; the ad service treats these devices as test devices.
    settings.DeclareString(kTestDevicesSetting, "hm-test-device-1,hm-test-device-2");
    settings.DeclareInt(kRewardSetting, 5, 0, 1000);
}

void ADHandler::InitAds() {
    auto& settings = Engine::Settings::Get();
    ADUnitId = settings.IsDeclared(kUnitSetting) ? settings.String(kUnitSetting) : std::string();
    rewardAmount_ = settings.IsDeclared(kRewardSetting) ? static_cast<double>(settings.Int(kRewardSetting)) : 0.0;
    // Cleared first so that a second call does not list the devices twice. Empty pieces are
    // dropped: "a,,b" gives a and b.
    testDeviceIds_.clear();
    if (settings.IsDeclared(kTestDevicesSetting)) {
        std::istringstream ids(settings.String(kTestDevicesSetting));
        for (std::string id; std::getline(ids, id, ',');)
            if (!id.empty()) testDeviceIds_.push_back(id);
    }
    // The ad copies the unit and the amount when it is built, so both have to be read before this.
    PrepareRewardAd();
}

void ADHandler::PrepareRewardAd() {
    // The last ad is destroyed here, and its destructor detaches a placard that is still on
    // screen.
    _rewardedAd = std::make_unique<RewardedAd>(ADUnitId, rewardAmount_);
    RewardedAd& ad = *_rewardedAd;
    ad.OnAdLoaded = [] { ADRewardManager::SetPlayButtonActive(true); };
    ad.OnAdFailedToLoad = [](const std::string& message) {
        G_IsFailedToLoad = true;
        Engine::Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
    };
    ad.OnAdOpening = [] { Engine::Log::Info("HandleRewardBasedVideoOpened event received"); };
    ad.OnUserEarnedReward = [](const std::string& type, double amount) {
        Engine::Log::Info("HandleRewardBasedVideoRewarded event received for {} {}", amount, type);
        ADRewardManager::SetReward(ADRewardManager::RewardType::coin, type, amount);
    };
    // Only a flag is set, because preparing the next ad here would destroy this ad and the handler
    // while they are still running.
    ad.OnAdClosed = [] {
        Engine::Log::Info("HandleRewardBasedVideoClosed event received");
        ADRewardManager::closeRewardAD = true;
    };
    // Comes after the handlers are set: LoadAd reports success or failure before it returns, and
    // an event without a handler is lost.
    ad.LoadAd();
}

void ADHandler::RequestRewardBasedVideo() {
    if (!_rewardedAd) {
        Engine::Log::Warning(
            "rewardBasedVideoがnullです。実機でこのメッセージが出る場合実装に問題がある可能性が高いです");
        return;
    }
    // An ad that was shown no longer counts as loaded, so it is replaced here too.
    if (!_rewardedAd->IsLoaded()) PrepareRewardAd();
}

bool ADHandler::IsRewardAdLoaded() {
    return _rewardedAd && _rewardedAd->IsLoaded();
}

void ADHandler::StartDiaMovie() {
    if (!IsRewardAdLoaded()) {
        Utility::Toast("Ad has not been loaded yet");
        return;
    }
    _rewardedAd->Show();
}

void ADHandler::Reset() {
    _rewardedAd.reset();
    testDeviceIds_.clear();
    ADUnitId.clear();
    rewardAmount_ = 0;
    G_IsFailedToLoad = false;
}
