/*
 * Builds the magic map's window and carries out its two actions, opening a link and warping into
 * the bound field. Open instantiates the registered template, whose After step attaches the
 * component, and then Init binds the field name, link and item id that the buttons use later. A
 * warp reads the record, clock and hit points afresh, lets WarpRefusal judge them, and leaves the
 * scene change to EnterField, which calls back to use up the charge.
 */
#include "ui/fields/MagickMapUI.h"

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/DialogParts.h"
#include "field/FieldDB.h"
#include "field/FieldManager.h"
#include "items/kinds/MagickMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/html/Browser.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "ui/fields/FieldEntry.h"
#include "ui/fields/FieldIcons.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

void MagickMapUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        Build::Window("MagickMapCanvas")
            .Title("")
            .Closable([](Object& w) {
                if (auto* ui = w.GetComponent<MagickMapUI>()) ui->OnCancel();
            })
            .PanelSize(Quarn::Dialogs::kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kFieldPanel)
            .Children({
                Quarn::UI::Fields::CenteredIcon("MapIcon", "field_magic_map", 160),
                Quarn::Dialogs::Message("Message").Term("etc/magick_map_warp_question"),
                Quarn::Dialogs::ButtonRow({
                    Quarn::Dialogs::WideButton(Build::SecondaryButton("showMapButton", "").Term("etc/show_map"))
                        .OnClick(&MagickMapUI::ShowMap),
                    Quarn::Dialogs::WideButton(Build::Button("WarpButton", "").Term("etc/warp"))
                        .Icon(Quarn::UI::Fields::FieldIcon("field_warp", 64))
                        .OnClick(&MagickMapUI::Warp),
                }),
            })
            .After([](Object& o) {
                auto& ui = o.AddComponent<MagickMapUI>();
                // Init shows or hides the button through this handle, so it has to be filled here,
                // before Open calls Init.
                if (Object* b = o.FindDeep("showMapButton")) ui.showMapButton = Engine::Handle<Object>(*b);
                if (Object* t = o.FindDeep("Title"))
                    if (auto* label = t->GetComponent<Ui::Label>()) label->SetTerm("Item/magick_map");
            })(root);
    });
}

MagickMapUI* MagickMapUI::Open(const std::string& fieldName, std::optional<std::string> mapURL, std::int64_t itemID) {
    // Returns null when the template yields no object or no component, so a caller has to check
    // the result.
    Object* made = Engine::Templates::Instantiate(PrefabPath);
    MagickMapUI* ui = made ? made->GetComponent<MagickMapUI>() : nullptr;
    if (ui) ui->Init(fieldName, std::move(mapURL), itemID);
    return ui;
}

void MagickMapUI::Init(const std::string& fieldName, std::optional<std::string> mapURL, std::int64_t itemID) {
    fieldName_ = fieldName;
    mapURL_ = std::move(mapURL);
    itemID_ = itemID;
    if (showMapButton) showMapButton->SetActive(mapURL_.has_value());
}

void MagickMapUI::ShowMap() {
    if (mapURL_) Engine::Browser::Open(*mapURL_);
}

void MagickMapUI::Warp() {
    auto* field = Locator::GetFieldManager();
    // Only a dungeon in the state share blocks the warp. Without a field manager the value is
    // false, and the remaining checks decide.
    const bool unconquered = field && field->IsDungeon() && field->State() == Quarn::Field::FieldState::share;
    PlayerManager* player = Locator::GetPlayerManager();
    // With no player manager the hit points count as 0, which WarpRefusal turns into a refusal.
    const int hp = player ? player->HP() : 0;
    const std::int64_t now = Engine::Clock::UnixTime();
    std::optional<FieldDB::FieldParam> record = FieldDB::TryLoad(fieldName_);
    if (auto refusal = Quarn::UI::Fields::WarpRefusal(unconquered, hp, record, now)) {
        std::string text = Utility::Translate(refusal->term, true);
        // waitSec stays at -1 for refusals that have no waiting time, so only a field that opens
        // later gets the second line, with the time in parentheses.
        if (refusal->waitSec >= 0) text += "\n(" + Utility::GenReadableSec(refusal->waitSec) + ")";
        Utility::Toast(text, std::string(SpeakerPaths::ngSE1));
        return;
    }
    // The charge goes only with a scene to go to: a warp that cannot load keeps the map as it was.
    const std::int64_t itemID = itemID_;
    // The record can be dereferenced because WarpRefusal refuses an empty one. The callback holds
    // its own copy of the item id and so doesn't depend on this window; EnterField runs it after
    // its name checks and before the scene changes.
    Quarn::UI::Fields::EnterField(*record, [itemID] {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::warpSE, 0.4f);
        MagickMap::Consume(itemID);
    });
}

void MagickMapUI::OnCancel() {
    Object::Destroy(Owner());
}
