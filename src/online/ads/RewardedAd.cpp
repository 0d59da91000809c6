/*
 * Plays a placard in place of a video and reports its course through the ad's callbacks. Show
 * creates the placard and links both ways: the placard holds a raw pointer to the ad, the ad a
 * handle to the placard. The placard's countdown calls PlacardFinished and its button calls
 * PlacardClosed. Either side may go first, so each cuts the link when it ends.
 */
#include "online/ads/RewardedAd.h"

#include "app/config/ScreenLayers.h"
#include "app/util/Utility.h"
#include "dialogs/DialogParts.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"

namespace Build = Engine::Build;
namespace Dialogs = Quarn::Dialogs;

namespace {

// The placard on screen: counts down, then offers its close button as the way to the reward.
class AdPlacard final : public Engine::Component {
  public:
    // Not owned. Null once the button was pressed or the ad destroyed, and then the placard
    // reports nothing more.
    RewardedAd* ad = nullptr;

    void OnCloseButton() {
        RewardedAd* shown = ad;
        // Cleared before the call, so a second press finds null and does not report again.
        ad = nullptr;
        if (shown) shown->PlacardClosed();
        Engine::Object::Destroy(Owner());
    }

  protected:
    void Start() override { StartRoutine(CountDown()); }

  private:
    Engine::Routine CountDown() {
        // Shows 5, 4, 3, 2, 1 with a second's wait after each, so the reward is reported about
        // five seconds after the start.
        for (int left = RewardedAd::kPlacardSeconds; left > 0; --left) {
            ShowLeft(left);
            co_await Engine::Seconds{1};
        }
        if (auto* label = Label("Countdown")) label->SetText(Utility::Translate("etc/ad_placard_done", true));
        if (ad) ad->PlacardFinished();
    }

    void ShowLeft(int left) {
        if (auto* label = Label("Countdown"))
            label->SetText(Engine::FormatText(Utility::Translate("etc/ad_placard_left", true), left));
    }

    // Found by object name, so "Countdown" has to match the name given in RegisterTemplate; a
    // label that is not found is skipped by the callers.
    Engine::Ui::Label* Label(std::string_view name) {
        Engine::Object* o = Owner().FindDeep(name);
        return o ? o->GetComponent<Engine::Ui::Label>() : nullptr;
    }
};

}  // namespace

void RewardedAd::RegisterTemplate() {
    Engine::Templates::Register(kPlacardPath, [](Engine::Object& root) {
        Build::Window("AdPlacardCanvas")
            .PanelSize(Dialogs::kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kDialog)
            .Children({
                Dialogs::Message("Placard").Term("etc/ad_placard"),
                Dialogs::Message("Countdown"),
                Dialogs::ButtonRow({
                    Dialogs::WideButton(Build::Button("CloseAdButton", "").Term("etc/ad_placard_close"))
                        .OnClick(&AdPlacard::OnCloseButton),
                }),
            })
            .After([](Engine::Object& o) { o.AddComponent<AdPlacard>(); })(root);
    });
}

RewardedAd::RewardedAd(std::string adUnitId, double rewardAmount)
    : adUnitId_(std::move(adUnitId)), rewardAmount_(rewardAmount) {}

RewardedAd::~RewardedAd() {
    // The placard may outlive its ad, for instance when a new ad replaces this one. Without this
    // its countdown or button would call into a destroyed object.
    if (Engine::Object* shown = placard_.Get())
        if (auto* placard = shown->GetComponent<AdPlacard>()) placard->ad = nullptr;
}

void RewardedAd::LoadAd() {
    if (adUnitId_.empty()) {
        // Called before LoadAd returns, so the handlers have to be set beforehand.
        if (OnAdFailedToLoad) OnAdFailedToLoad("no ad unit is set");
        return;
    }
    loaded_ = true;
    if (OnAdLoaded) OnAdLoaded();
}

void RewardedAd::Show() {
    if (!loaded_) return;
    // Spent before the placard is built, so a repeated call cannot open a second one, and IsLoaded
    // turns false for whoever prepares the next ad.
    loaded_ = false;
    Engine::Object* placard = Engine::Templates::Instantiate(kPlacardPath);
    if (!placard) return;
    placard_ = Engine::Handle<Engine::Object>(placard);
    placard->GetComponent<AdPlacard>()->ad = this;
    if (OnAdOpening) OnAdOpening();
}

void RewardedAd::PlacardFinished() {
    // Pays at most once, and not after closing.
    if (rewarded_ || closed_) return;
    rewarded_ = true;
    if (OnUserEarnedReward) OnUserEarnedReward("coin", rewardAmount_);
}

void RewardedAd::PlacardClosed() {
    if (closed_) return;
    // Set before the event goes out, so a call made from inside the handler returns at once. It
    // also bars a later PlacardFinished from paying.
    closed_ = true;
    placard_ = {};
    if (OnAdClosed) OnAdClosed();
}
