/*
 * Runs a shop that trades ExEXP for ordinary experience, rare stones or a random artifact, and
 * registers its window template. The first two trades share one slider dialog, which is given a
 * function for its text and another for its confirmation; both work out the amount in the same
 * way, so the player pays what was shown. The artifact has a fixed price and goes through a yes/no
 * question instead. Each completed trade ends by refreshing the balance here and on the HUD.
 * Callbacks hold a handle to the shop, because a dialog may still be open when the shop is
 * destroyed.
 */
#include "windows/shops/ExEXPShopUI.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/GeneralSliderInputPanel.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/loot/LootManager.h"
#include "online/IPushAchieve.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/TextureLoader.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"
#include "ui/hud/PlayerStatusUI.h"
#include "windows/house/HouseUI.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

int ExEXPShopUI::ExEXP() const {
    PlayerManager* pm = PlayerManager::Instance();
    // Without a player the balance reads as 0, so the text functions still work and offer nothing.
    return pm ? pm->ExEXP() : 0;
}

void ExEXPShopUI::UpdateExEXPText() {
    // The shop's label and the HUD are updated independently; either may be absent without
    // stopping the other.
    if (exEXPText) exEXPText->SetText(Engine::FormatText("{0} ExEXP", ExEXP()));
    if (auto* hud = Engine::World::Get().FindObjectOfType<PlayerStatusUI>()) hud->UpdatePlayerEXPText();
}

int ExEXPShopUI::CalcBuyableEXP() {
    PlayerManager* pm = PlayerManager::Instance();
    if (!pm) return -1;
    // A negative answer means no experience can be bought and becomes 0. Otherwise the limit stays
    // one below the figure: 500 gives 499, so a purchase never reaches it. The -1 returned without
    // a player is lower still and refuses even a purchase of zero.
    const int n = pm->CalcNextEXP(false);
    return n < 0 ? 0 : n - 1;
}

// ---- experience ----

void ExEXPShopUI::OpenAmountDialog(std::string (ExEXPShopUI::*text)(float) const, void (ExEXPShopUI::*confirm)(float)) {
    // A dialog of its own, with its own shade, so that nothing of the shop beneath can be tapped while it is open.
    Object* made = Engine::Templates::Instantiate(GeneralSliderInputPanel::PrefabPath);
    if (!made) return;
    // The dialog is a separate object and can outlive the shop. Both callbacks test this handle
    // first, giving an empty text or doing nothing once the shop is gone.
    Engine::Handle<ExEXPShopUI> self(*this);
    // The opening text is computed right here for a value of 0, so whatever the text function
    // reads must be set before this call.
    made->GetComponent<GeneralSliderInputPanel>()->Init(
        Utility::Translate("UI/howmany_rs_by_exexp"), (this->*text)(0), Utility::Translate("UI/confirm", true),
        [self, text](float v) { return self ? ((*self).*text)(v) : std::string(); },
        // One dialog makes one trade, however quickly its button is pressed again.
        [self, confirm, spent = std::make_shared<bool>(false)](float v) {
            // The flag sits behind a shared pointer so that copies of the callback see the same
            // one. It is set before the trade runs, which means a refused trade uses up the dialog
            // too and the player has to open a new one.
            if (!self || *spent) return;
            *spent = true;
            ((*self).*confirm)(v);
        });
}

void ExEXPShopUI::OnBuyEXPBtn() {
    // The limit is taken once, before the dialog opens, because the text function reads it
    // immediately. The preview and the confirmation then compare against the same number.
    buyableEXP_ = CalcBuyableEXP();
    OpenAmountDialog(&ExEXPShopUI::GenBuyEXPText, &ExEXPShopUI::ConfirmEXPValue);
}

std::string ExEXPShopUI::GenBuyEXPText(float value) const {
    // Integer division keeps whole units and the remainder is never charged. If a unit cost 5 and
    // the share were 23, u would be 4: 20 ExEXP would go and 3 would stay.
    const int u = SharedExEXP(ExEXP(), value) / FIVE_EXP_COST;
    // An amount above the limit is still shown, but in red and marked as not buyable;
    // ConfirmEXPValue refuses it by the same test.
    if (buyableEXP_ < UNIT_EXP * u)
        return Engine::FormatText("<color=\"red\">{0} {1} ExEXP  →  {2} EXP</color>",
                                  Utility::Translate("UI/cannot_buy"), FIVE_EXP_COST * u, UNIT_EXP * u);
    return Engine::FormatText("{0} ExEXP  →  {1} EXP", FIVE_EXP_COST * u, UNIT_EXP * u);
}

void ExEXPShopUI::ConfirmEXPValue(float value) {
    PlayerManager* pm = PlayerManager::Instance();
    // The balance is read again at confirmation instead of being carried over from the preview.
    const int u = SharedExEXP(ExEXP(), value) / FIVE_EXP_COST;
    if (!pm || buyableEXP_ < UNIT_EXP * u) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    Locator::GetSpeaker().PlaySound(SpeakerPaths::magicStatusUPSE, 0.4f);
    // Cost and gain are multiples of the same u, so the two sides of the trade cannot drift apart.
    pm->AddExEXP(-FIVE_EXP_COST * u);
    pm->AddEXP(UNIT_EXP * u, pm->PlayerLevel(), 1);
    UpdateExEXPText();
}

// ---- rare stones ----

void ExEXPShopUI::OnBuyRSBtn() {
    OpenAmountDialog(&ExEXPShopUI::GenBuyRSText, &ExEXPShopUI::ConfirmRSValue);
}

std::string ExEXPShopUI::GenBuyRSText(float value) const {
    // Rare stones have no upper limit besides the balance, so there is no refused form of this
    // text. A balance below the price of one stone gives u = 0.
    const int u = SharedExEXP(ExEXP(), value) / RS_COST;
    return Engine::FormatText("{0} ExEXP  →  {1} RS", RS_COST * u, u);
}

void ExEXPShopUI::ConfirmRSValue(float value) {
    PlayerManager* pm = PlayerManager::Instance();
    Locator::GetSpeaker().PlaySound(SpeakerPaths::registerSE, 0.4f);
    if (!pm) return;
    const int u = SharedExEXP(ExEXP(), value) / RS_COST;
    // With u = 0 both calls add zero, so confirming an empty amount costs nothing.
    pm->AddExEXP(-RS_COST * u);
    pm->AddRareStone(u);
    UpdateExEXPText();
}

// ---- an artifact ----

void ExEXPShopUI::ActivateConfirmCanvas() {
    ConfirmUI* confirm = nullptr;
    // The UIManager's dialog is preferred; the house's own canvas is tried only when there is no
    // manager. With neither, the question cannot be asked and the function throws.
    if (UIManager* ui = UIManager::Instance()) confirm = &ui->ConfirmCanvas();
    if (!confirm)
        if (HouseUI* house = HouseUI::Instance(); house && house->confirmCanvas)
            confirm = house->confirmCanvas->GetComponent<ConfirmUI>();
    if (!confirm) throw std::runtime_error("ConfirmCanvas取得できませんでした");
    Engine::Handle<ExEXPShopUI> self(*this);
    // The question names the price but does not check it. OnBuyArtifact tests the balance when the
    // player agrees, so a player who is short can still open it.
    confirm->Init(
        Engine::FormatText("{0}\n\n-{1} ExEXP", Utility::Translate("UI/trade_exexp_artifact"), ARTIFACT_COST),
        [self] {
            if (self) self->OnBuyArtifact();
        },
        nullptr);
}

void ExEXPShopUI::OnArtifactBtn() {
    ActivateConfirmCanvas();
}

void ExEXPShopUI::OnBuyArtifact() {
    PlayerManager* pm = PlayerManager::Instance();
    // A balance of exactly the cost is enough. This is the only check on the price, and it comes
    // before an artifact is generated.
    if (!pm || pm->ExEXP() < ARTIFACT_COST) {
        Utility::TransToast("UI/not_enough_exexp", true, SpeakerPaths::ngSE1);
        return;
    }
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    const Quarn::Item::ItemDict artifact = Quarn::ArtifactUtil::GenRandomArtifact(0, true);
    // The extra experience goes only once the loot has taken the artifact; a refused hand-over costs nothing.
    if (!loot || !loot->GetSpecificItem(artifact, Quarn::Item::Loot::HowGot::buy)) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    pm->AddExEXP(-ARTIFACT_COST);
    // Announced after the hand-over and the payment, so a refused trade is never reported. An
    // artifact without a "name" key is announced as "none".
    Locator::GetPushAchieve().StartPushAchieve("GetAF " + artifact.value("name", std::string("none")), nullptr,
                                               nullptr);
    UpdateExEXPText();
}

void ExEXPShopUI::OnCloseButton() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2, 0.4f);
    // This window is destroyed on closing, not hidden, so handles held by dialogs that are still
    // open turn empty.
    Object::Destroy(Owner());
}

// ---- the template ----

namespace {

// A trade: its button, with what it costs beneath.
Build::Node Trade(std::string name, const std::string& icon, const std::string& term, const std::string& rateTerm,
                  void (ExEXPShopUI::*action)()) {
    const Ui::Theme& theme = Ui::Theme::Get();
    // The column takes the button's name plus "Line", as in "BuyEXPButtonLine", so a search for
    // the button's own name does not hit its container.
    return Build::Column(name + "Line")
        .Spacing(8)
        .StretchChildren()
        .Children({
            Build::SecondaryButton(name, "")
                .Term(term)
                .Icon(Engine::LoadIconSprite(icon, 72))
                .OnClick(action)
                .Flexible(1, 0)
                .PreferredHeight(120),
            Build::Label(rateTerm).Term(rateTerm).Style(theme.caption).Align(Ui::Align::Center),
        });
}

}  // namespace

void RegisterExEXPShopWindow() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(
        ExEXPShopUI::PrefabPath,
        Build::Window("ExEXPShopCanvas")
            .Title("")
            .PanelSize(960, 0)
            // Under the item window, so that a bought artifact shows over the shop.
            .SortOrder(Quarn::Layer::kShop)
            .Closable([](Object& window) {
                if (auto* shop = window.GetComponent<ExEXPShopUI>()) shop->OnCloseButton();
            })
            .Children({
                Build::Label("Lead").Term("house/exexp_lead").Style(theme.caption).Align(Ui::Align::Center),
                Build::Label("exEXPText", "").Style(theme.title).Align(Ui::Align::Center),
                Trade("BuyEXPButton", "house_exexp_to_exp", "house/exexp_buy_exp", "house/exexp_rate_exp",
                      &ExEXPShopUI::OnBuyEXPBtn),
                Trade("BuyRSButton", "hud_rare_stone", "house/exexp_buy_rs", "house/exexp_rate_rs",
                      &ExEXPShopUI::OnBuyRSBtn),
                Trade("ArtifactButton", "house_exexp_artifact", "house/exexp_buy_artifact", "house/exexp_rate_artifact",
                      &ExEXPShopUI::OnArtifactBtn),
            })
            .After([](Object& o) {
                // The window is built with an empty title, and the translated term is set on its
                // label once the tree exists.
                o.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("house/exexp_shop");
                auto& shop = o.AddComponent<ExEXPShopUI>();
                // The balance label is built empty; UpdateExEXPText writes to it through this
                // handle, so the name looked up must match the one given above.
                shop.exEXPText = Engine::Handle<Ui::Label>(o.FindDeep("exEXPText")->GetComponent<Ui::Label>());
            }));
}
