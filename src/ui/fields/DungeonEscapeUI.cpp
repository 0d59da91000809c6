/*
 * Asks the player how to leave a field, carries the departure out, and also supplies the loading
 * screen with its progress text. Both exit buttons go through Leave, which claims the one allowed
 * departure, puts up the loading canvas and settles the carried items before the button's handler
 * plays its sound and loads the house or the world map. The mode given to Open decides whether
 * those items are left behind or brought out. Cancelling only destroys the window.
 */
#include "ui/fields/DungeonEscapeUI.h"

#include <cmath>

#include "app/config/G.h"
#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "dialogs/DialogParts.h"
#include "field/FieldManager.h"
#include "field/PlayerFieldLocationSaver.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"
#include "ui/fields/FieldIcons.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace {

// Gives an empty handle when the child or its label is absent; the text setters below test the
// handle before they use it.
Engine::Handle<Ui::Label> LabelOf(Object& root, std::string_view name) {
    Object* o = root.FindDeep(name);
    return Engine::Handle<Ui::Label>(o ? o->GetComponent<Ui::Label>() : nullptr);
}

}  // namespace

void DungeonEscapeUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        Build::Window("DungeonEscapeCanvas")
            .Title("")
            .Closable([](Object& w) {
                // The window's own close control takes the same path as the cancel button.
                if (auto* ui = w.GetComponent<DungeonEscapeUI>()) ui->OnCancel();
            })
            .PanelSize(Quarn::Dialogs::kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kDialog)
            .Children({
                Quarn::UI::Fields::CenteredIcon("ExitIcon", "interact_exit", 128),
                Quarn::Dialogs::Message("msgText"),
                Build::Button("HomeButton", "")
                    .Term("etc/back_to_home")
                    .Icon(Quarn::UI::Fields::FieldIcon("field_home", 64))
                    .OnClick(&DungeonEscapeUI::OnBack2HomeButton),
                Build::Button("WorldmapButton", "")
                    .Term("etc/back_to_worldmap")
                    .Icon(Quarn::UI::Fields::FieldIcon("field_world", 64))
                    .OnClick(&DungeonEscapeUI::OnBack2WorldmapButton),
                Build::SecondaryButton("CancelButton", "").Term("dialogs/cancel").OnClick(&DungeonEscapeUI::OnCancel),
            })
            .After([](Object& o) {
                // Added once the children exist, because LabelOf has to find msgText among them.
                auto& ui = o.AddComponent<DungeonEscapeUI>();
                ui.msgText = LabelOf(o, "msgText");
                // The window is built with an empty title; the term is set here on the label that
                // the window made for it.
                if (Object* t = o.FindDeep("Title"))
                    if (auto* label = t->GetComponent<Ui::Label>()) label->SetTerm("etc/leave_dungeon");
            })(root);
    });
}

DungeonEscapeUI* DungeonEscapeUI::Open(Mode mode, const std::string& msg) {
    Object* made = Engine::Templates::Instantiate(PrefabPath);
    DungeonEscapeUI* ui = made ? made->GetComponent<DungeonEscapeUI>() : nullptr;
    if (ui) ui->Init(mode, msg);
    // A monster may come at the player while the window asks: the battle takes the screen, and the window goes, so
    // that it neither covers the battle's commands nor leads out of the dungeon in the middle of a fight.
    if (UIManager* manager = UIManager::Instance(); made && manager) manager->RegisterOnBattleDestroy(*made);
    // Null when the template gave no object or the object lacks this component, so callers must
    // check it.
    return ui;
}

bool DungeonEscapeUI::LeaveItemsBehind(const std::string& fieldDB) {
    return Quarn::Field::FieldManager::LeaveCarriedItemsBehind(fieldDB);
}

int DungeonEscapeUI::BringItemsOut(const std::string& fieldDB, int spaceRows) {
    return Quarn::Field::FieldManager::MoveCarriedRows(fieldDB, spaceRows);
}

void DungeonEscapeUI::Init(Mode mode, const std::string& msg) {
    mode_ = mode;
    SetMSG(msg);
}

void DungeonEscapeUI::SetMSG(const std::string& msg) {
    if (msgText) msgText->SetText(msg);
}

// Does everything both exits share, and returns false when the departure was already claimed; the
// caller must then not load a scene.
bool DungeonEscapeUI::Leave() {
    // This has to come first: a second press, or the other button pressed while the scene is still
    // loading, stops here, before the items could be moved twice.
    if (!Quarn::Field::FieldManager::LeaveSceneOnce()) {
        Engine::Log::Warning("this field has already been left");
        return false;
    }

    Engine::Templates::Instantiate(Quarn::Scene::SceneChangeService::kLoadingCanvasPath);
    Quarn::Field::FieldManager::ForgetLocation();
    // The path names the storage of the field being left, so it is taken while that field is still
    // the current one; the scene change comes only after Leave returns.
    const std::string fieldDB = Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false);
    auto* field = Locator::GetFieldManager();
    // An escape costs the carried items wherever it happens. Any other mode brings them out only
    // from a dungeon; in a field that is not one, nothing is moved here.
    if (mode_ == Mode::escape) {
        LeaveItemsBehind(fieldDB);
    } else if (field && field->IsDungeon()) {
        PlayerManager* player = Locator::GetPlayerManager();
        // The free inventory space limits how many rows come along. Without a player manager the
        // limit is 0.
        BringItemsOut(fieldDB, player ? player->RemainInventorySpace() : 0);
    }
    return true;
}

void DungeonEscapeUI::OnBack2HomeButton() {
    // Leave must succeed before the sound and the scene load, so a refused press has no effect
    // beyond the logged warning.
    if (!Leave()) return;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::warpSE, 0.4f);
    Engine::World::Get().LoadScene(std::string(G::HouseSceneName));
}

void DungeonEscapeUI::OnBack2WorldmapButton() {
    if (!Leave()) return;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::runAwaySE, 0.4f);
    Engine::World::Get().LoadScene(std::string(G::MapSceneName));
}

void DungeonEscapeUI::OnCancel() {
    // The departure has not been claimed at this point, so the window can be opened again and the
    // field left later.
    Object::Destroy(Owner());
}

void GeneralFieldLoadUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, Build::Empty("GeneralFieldLoadCanvas")
                                                .With([](Object& o) {
                                                    auto& canvas = o.AddComponent<Ui::Canvas>();
                                                    canvas.SetSortOrder(Quarn::Layer::kFieldLoading);
                                                    // Keeps input from reaching the canvases underneath
                                                    // while the field loads.
                                                    canvas.SetBlocksBelow(true);
                                                })
                                                .Children({
                                                    Build::Image("Shade").Stretch().Color("slateDark"),
                                                    Build::Label("loadText")
                                                        .Color("parchment")
                                                        .FontSize(48)
                                                        .Align(Ui::Align::Center)
                                                        .Anchors({0, 0.5f}, {1, 0.5f})
                                                        .Size(0, 200),
                                                })
                                                .After([](Object& o) {
                                                    auto& ui = o.AddComponent<GeneralFieldLoadUI>();
                                                    ui.loadText = LabelOf(o, "loadText");
                                                }));
}

std::string GeneralFieldLoadUI::GenProgressText(float placedShare) {
    // Rounded down, so 100% appears only when everything is placed: a share of 0.996 shows 99%.
    // The share is expected between 0 and 1 and is not clamped.
    const int percent = static_cast<int>(std::floor(placedShare * 100.0f));
    return Engine::FormatText("Now Loading...\n{0}%", std::to_string(percent));
}

void GeneralFieldLoadUI::SetText(const std::string& text) {
    // Does nothing when the label was not found or has gone with its canvas.
    if (loadText) loadText->SetText(text);
}
