#include "ui/fields/InteractiveContextUI.h"

#include <stdexcept>

#include "app/config/ScreenLayers.h"
#include "app/sound/SEPlayer.h"
#include "dialogs/DialogParts.h"
#include "field/FieldManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/fields/FieldIcons.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;
using InteractType = InteractiveContextUI::InteractType;

namespace {

constexpr float kCell = 168;
constexpr int kColumns = 4;
constexpr float kPanelY = -480;

Engine::Handle<Quarn::Field::FieldManager>& CachedFieldManager() {
    static Engine::Handle<Quarn::Field::FieldManager> manager;
    return manager;
}

Build::ButtonNode InteractButton() {
    return Build::SecondaryButton("InteractButton", "")
        .Size(kCell, kCell)
        .Child(Build::Empty("Foreground").Stretch().Child(Build::Image("Icon").Size(112, 112).PassPointers()));
}

}  // namespace

std::optional<std::string> InteractiveContextUI::IconName(InteractType type) {
    if (type == InteractType::none) return std::nullopt;
    return "interact_" + std::string(Engine::EnumName(type));
}

void InteractiveContextUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        Build::Window("InteractContextCanvas")
            .Title("")
            .Closable([](Object& w) {
                if (auto* ui = w.GetComponent<InteractiveContextUI>()) ui->OnCloseButton();
            })
            .PanelSize(kColumns * kCell + (kColumns - 1) * 24 + 2 * 40, 0)
            .SortOrder(Quarn::Layer::kFieldPanel)
            // The field stays in reach around it: a tap beside the menu picks another object or closes it.
            .Modeless()
            .Children({
                InteractButton().Active(false),
                Build::Grid("gridPanel").Cell(kCell, kCell).Columns(kColumns).Spacing(24).Fit(false, true),
            })
            .After([](Object& o) {
                // Low on the screen, above the main buttons, clear of the figure in the middle.
                if (Object* panel = o.FindDeep("Panel")) Ui::Widget::Of(*panel).SetAnchoredPosition({0, kPanelY});
                auto& ui = o.AddComponent<InteractiveContextUI>();
                if (Object* b = o.FindDeep("InteractButton")) ui.buttonTemplate = Engine::Handle<Object>(*b);
                if (Object* g = o.FindDeep("gridPanel")) ui.gridPanel = Engine::Handle<Object>(*g);
                if (Object* h = o.FindDeep("TitleBar")) ui.titleHeaderImage = Engine::Handle<Object>(*h);
                if (Object* t = o.FindDeep("Title"))
                    ui.titleText = Engine::Handle<Ui::Label>(t->GetComponent<Ui::Label>());
                for (InteractType type : Engine::EnumValues<InteractType>())
                    if (auto name = IconName(type)) ui.icons[type] = Quarn::UI::Fields::FieldIcon(*name, 112);
            })(root);
    });
}

void InteractiveContextUI::SetTitle(const std::string& title) {
    // An empty title hides the header's bar; its close button stays, so that an untitled menu (a gathering point's,
    // a doorway's) closes as the others do.
    if (titleHeaderImage)
        if (auto* bar = titleHeaderImage->GetComponent<Ui::Image>()) bar->SetEnabled(!title.empty());
    if (titleText) titleText->SetText(title);
}

void InteractiveContextUI::GenButtons(const std::vector<InteractType>& types, bool resetOldButton) {
    // The menu's own icons are made with the textures of the running game; a map kept from an earlier start of the
    // game (the driver restarts it in the same process) would draw textures that are gone.
    if (!icons.empty()) InteractIconDict = icons;
    if (!gridPanel) return;
    if (resetOldButton)
        for (auto* button : gridPanel->GetComponentsInChildren<InteractContextButton>(true))
            Object::Destroy(button->Owner());
    for (InteractType type : types) {
        const Engine::Sprite& sprite = InteractIconDict.at(type);
        Object& copy = InteractButton().Make(gridPanel.Get());
        // Named after its icon ("interact_plant"), so that each can be told apart.
        if (auto name = IconName(type)) copy.SetName(*name);
        auto& button = copy.AddComponent<InteractContextButton>();
        button.Init(type, sprite);
        if (auto* widget = copy.GetComponent<Ui::Button>()) {
            Engine::Handle<InteractContextButton> h(&button);
            widget->Clicked.Add([h] {
                if (h) h->OnButton();
            });
        }
    }
}

void InteractiveContextUI::OnCloseButton() {
    Quarn::Sound::SEPlayer::PlayCancel();
    Object::Destroy(Owner());
}

void InteractiveContextUI::OnInteractButton(InteractType type) {
    Quarn::Sound::SEPlayer::PlaySelect();
    if (auto* manager = GetFieldManager()) manager->Interact(type);
}

void InteractiveContextUI::OnDisable() {
    if (auto* manager = GetFieldManager()) manager->RemoveOutlines();
}

Quarn::Field::FieldManager* InteractiveContextUI::GetFieldManager() {
    auto& cached = CachedFieldManager();
    if (!cached) {
        auto* found = Engine::World::Get().FindObjectOfType<Quarn::Field::FieldManager>(true);
        cached =
            found ? Engine::Handle<Quarn::Field::FieldManager>(found) : Engine::Handle<Quarn::Field::FieldManager>();
    }
    return cached.Get();
}

void InteractContextButton::Init(InteractType type, const Engine::Sprite& sprite) {
    interactType = type;
    SetSprite(sprite);
}

void InteractContextButton::SetSprite(const Engine::Sprite& sprite) {
    if (Object* icon = Owner().Find("Foreground/Icon"))
        if (auto* image = icon->GetComponent<Ui::Image>()) image->SetSprite(sprite);
}

void InteractContextButton::OnButton() {
    if (auto* menu = Engine::World::Get().FindObjectOfType<InteractiveContextUI>())
        menu->OnInteractButton(interactType);
}
