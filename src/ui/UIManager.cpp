#include "ui/UIManager.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "dialogs/ConfirmUI.h"
#include "items/ItemDictExtractService.h"
#include "items/kinds/ItemUseWindow.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "ui/IVCanvas.h"
#include "ui/itemlist/AbstractItemListLikeUI.h"
#include "ui/itemlist/GeneralItemListUI.h"
#include "ui/status/PlayerStatusEffectUI.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace {

Engine::Handle<UIManager> gInstance;

constexpr const char* kMainButtonsPath = "Prefabs/UI/MainButtonsCanvas";

}  // namespace

UIManager* UIManager::Instance() {
    if (gInstance) return gInstance.Get();
    if (auto* found = Engine::World::Get().FindObjectOfType<UIManager>(true))
        gInstance = Engine::Handle<UIManager>(*found);
    return gInstance.Get();
}

void UIManager::RegisterTemplates() {
    IVCanvas::RegisterTemplates();
    GeneralItemListUI::RegisterTemplates();
    Quarn::UI::ItemList::SimpleItemListLikeUI::RegisterTemplate();
    UI::PlayerStatusEffectUI::RegisterTemplate();
    Engine::Templates::Register(
        kMainButtonsPath,
        Build::Empty("MainButtonsCanvas")
            .With([](Object& o) { o.AddComponent<Ui::Canvas>().SetSortOrder(20); })
            .Child(
                Build::SecondaryButton("InventoryButton", "")
                    .Size(176, 176)
                    .Dock(Ui::Align::BottomRight, 32)
                    .After([](Object& o) {
                        Ui::Widget::Of(*o.Find("Text")).Stretch(4, 8, 4, 120);
                        o.Find("Text")->GetComponent<Ui::Label>()->SetTerm("inventory/button");
                        o.GetComponent<Ui::Button>()->Clicked.Add([] {
                            if (auto* ui = UIManager::Instance()) ui->OnInventoryButton(true);
                        });
                    })
                    .Child(Build::Image("Icon")
                               .Sprite(Quarn::Item::ItemIconLoader("Icons/backpack").Load().value_or(Engine::Sprite{}))
                               .Size(96, 96)
                               .Dock(Ui::Align::Top, 16)
                               .PassPointers()))
            // TODO(player status): the player panel's status button opens the status window; this one stands in.
            .Child(Build::SecondaryButton("StatusButton", "")
                       .Size(176, 176)
                       .Dock(Ui::Align::BottomRight, 32)
                       .Position(-32 - 176 - 24, 32)
                       .After([](Object& o) {
                           Ui::Widget::Of(*o.Find("Text")).Stretch(4, 8, 4, 120);
                           o.Find("Text")->GetComponent<Ui::Label>()->SetTerm("status_window/button");
                           o.GetComponent<Ui::Button>()->Clicked.Add(
                               [] { Engine::Templates::Instantiate(UI::PlayerStatusEffectUI::kTemplatePath); });
                       })
                       .Child(Build::Image("Icon")
                                  .Sprite(Quarn::Item::ItemIconLoader("Icons/helm").Load().value_or(Engine::Sprite{}))
                                  .Size(96, 96)
                                  .Dock(Ui::Align::Top, 16)
                                  .PassPointers())));
}

void UIManager::Awake() {
    gInstance = Engine::Handle<UIManager>(*this);
    // An item's own use closes the item window and the inventory when it is done.
    Quarn::Item::ItemUseWindow::closeItemWindow = [] {
        if (auto* iv = IVCanvas::Instance()) iv->CloseItemWindow(false);
    };
    Quarn::Item::ItemUseWindow::closeInventory = [] {
        if (auto* ui = UIManager::Instance()) ui->OnCloseInventoryButton(false);
    };
    if (Object* buttons = Engine::Templates::Instantiate(kMainButtonsPath))
        mainButtons_ = Engine::Handle<Object>(*buttons);
}

void UIManager::OnDestroy() {
    for (auto* h : {&inventory_, &confirm_, &mainButtons_})
        if (*h) Object::Destroy(**h);
}

Object& UIManager::InventoryCanvas() {
    if (!inventory_) {
        Object* canvas = Engine::Templates::Instantiate(IVCanvas::kTemplatePath);
        inventory_ = Engine::Handle<Object>(*canvas);
        canvas->SetActive(false);
    }
    return *inventory_;
}

ConfirmUI& UIManager::ConfirmCanvas() {
    if (!confirm_) confirm_ = Engine::Handle<Object>(*Engine::Templates::Instantiate(ConfirmUI::kTemplatePath));
    confirm_->SetActive(true);
    return *confirm_->GetComponent<ConfirmUI>();
}

void UIManager::OnInventoryButton(bool withSound) {
    if (withSound) Locator::GetSpeaker().PlaySound(SpeakerPaths::openInventorySE);
    Object& canvas = InventoryCanvas();
    // Shown again, the list builds afresh.
    if (canvas.ActiveSelf()) canvas.SetActive(false);
    canvas.SetActive(true);
    if (auto* iv = canvas.GetComponent<IVCanvas>()) iv->SetActiveItemListUI(true);
}

void UIManager::OnCloseInventoryButton(bool withSound) {
    if (withSound) Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2);
    if (inventory_) inventory_->SetActive(false);
}

void UIManager::CloseInventoryOnUseItem() {
    if (auto* iv = IVCanvas::Instance()) iv->CloseItemWindow(false);
    OnCloseInventoryButton(false);
}
