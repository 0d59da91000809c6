/*
 * Drives the watch-ad button from static flags that the ad's events set. Update takes in each flag
 * on the main loop, and RestartPoll keeps at most one poll routine running per component. The poll
 * asks for an ad once, then checks at growing intervals until one is loaded.
 */
#include "online/ads/ADRewardManager.h"

#include <cmath>

#include "app/util/Utility.h"
#include "items/loot/LootManager.h"
#include "online/ads/ADHandler.h"
#include "platform/core/World.h"

void ADRewardManager::SetPlayButtonActive(bool active) {
    if (Engine::Object* button = playAdButton.Get()) button->SetActive(active);
}

void ADRewardManager::SetReward(RewardType type, const std::string&, double amount) {
    switch (type) {
        case RewardType::coin:
            watchCoinRewardAD = true;
            lastRewardAmount = amount;
            break;
    }
}

// The first 100 checks are 5 seconds apart (500 seconds), the next 100 are 30 seconds apart (3000
// seconds), and after that one comes each minute.
double ADRewardManager::PollWait(int attempts) {
    if (attempts < 100) return 5;
    if (attempts < 200) return 30;
    return 60;
}

void ADRewardManager::ResetFlags() {
    watchCoinRewardAD = false;
    closeRewardAD = false;
    lastRewardAmount = 0;
}

void ADRewardManager::Start() {
    Engine::Object* button = Engine::World::Get().Find(kButtonName);
    playAdButton = Engine::Handle<Engine::Object>(button);
    SetPlayButtonActive(false);
    // An earned reward that no loot presentation took in yet stays pending.
    closeRewardAD = false;
    RestartPoll(0);
}

void ADRewardManager::RestartPoll(double firstWait) {
    // Two polls at once would both request ads and both write polling_, so the running one is
    // stopped first.
    if (polling_) StopRoutine(periodicalRequest);
    polling_ = true;
    periodicalRequest = StartRoutine(Poll(firstWait));
}

Engine::Routine ADRewardManager::Poll(double firstWait) {
    co_await Engine::Seconds{firstWait};
    // Local to the routine, so each restart goes back to the short waits.
    int attempts = 0;
    ADHandler::RequestRewardBasedVideo();
    for (;;) {
        co_await Engine::Seconds{PollWait(attempts)};
        if (ADHandler::IsRewardAdLoaded()) {
            SetPlayButtonActive(true);
            break;
        }
        ++attempts;
    }
    // Marks the routine as ended, so that the next RestartPoll does not stop a finished one.
    polling_ = false;
}

void ADRewardManager::Update() {
    if (watchCoinRewardAD) {
        // Refused while other loot is on view: the reward waits for a later frame.
        auto* loot = Quarn::Item::Loot::LootManager::Instance();
        // The fraction is dropped: 5.9 grants 5 stones. The flag falls only once the loot manager
        // accepts.
        if (loot && loot->GetRareStone(static_cast<int>(std::trunc(lastRewardAmount)))) {
            watchCoinRewardAD = false;
            Utility::TransToast("etc/thank_you_for_watching", true);
        }
    }
    if (closeRewardAD) {
        SetPlayButtonActive(false);
        closeRewardAD = false;
        RestartPoll(0);
    }
    if (ADHandler::G_IsFailedToLoad) {
        ADHandler::G_IsFailedToLoad = false;
        // Waits ten seconds before the next request, so a load that fails at once is not repeated
        // every frame.
        RestartPoll(10);
    }
}
