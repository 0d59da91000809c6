/*
 * Builds the entrance panel of a field on the world map, fills its texts from the field's record,
 * and handles entering and abandoning. Open instantiates the template and calls Init, which writes
 * the labels once; they aren't refreshed afterwards. The panel keeps only the field name, so each
 * action loads the record again through FieldDB. Entering goes through EnterRefusal and then
 * EnterField. Abandoning goes through a confirmation to Abandon, which updates the map row and the
 * record and then removes the panel and the entrance.
 */
#include "ui/fields/MapFieldUI.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/DialogParts.h"
#include "field/FieldNameHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityState.h"
#include "ui/UIManager.h"
#include "ui/fields/FieldEntry.h"
#include "ui/fields/FieldIcons.h"
#include "worldmap/MapObject.h"
#include "worldmap/entrances/MapLocalField.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;
using Quarn::Field::FieldState;

namespace {

constexpr float kPanelWidth = 900;

// Gives an empty handle when the object or its label is absent; SetText then skips it, so a
// missing label costs its text and not a crash.
Engine::Handle<Ui::Label> LabelOf(Object& root, std::string_view name) {
    Object* o = root.FindDeep(name);
    return Engine::Handle<Ui::Label>(o ? o->GetComponent<Ui::Label>() : nullptr);
}

void SetText(const Engine::Handle<Ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Counts as 0 without a player manager, so EnterRefusal then refuses entry.
int PlayerHP() {
    PlayerManager* player = Locator::GetPlayerManager();
    return player ? player->HP() : 0;
}

}  // namespace

void MapFieldUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        Build::Window("MapFieldCanvas")
            .Title("")
            .Closable([](Object& w) {
                if (auto* ui = w.GetComponent<MapFieldUI>()) ui->OnCloseButton();
            })
            .PanelSize(kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kFieldPanel)
            .Children({
                Build::Row("Head")
                    .Spacing(32)
                    .Align(Ui::Align::Left)
                    .Fit(false, true)
                    .Children({
                        Build::Image("FieldIcon")
                            .Sprite(Quarn::UI::Fields::FieldIcon("field_dungeon", 128))
                            .Preferred(128, 128),
                        Build::Label("fieldNameText")
                            .Rich(true)
                            .Wrap(true)
                            .FontSize(48)
                            .LineSpacing(1.1f)
                            .Flexible(1, 0),
                    }),
                Build::Image("Rule").Color("goldDark").Preferred(0, 3),
                Build::Label("info1Text").Wrap(true).Color("parchmentDim"),
                Build::Label("info2Text").Wrap(true),
                Quarn::Dialogs::ButtonRow({
                    Quarn::Dialogs::WideButton(Build::SecondaryButton("abandonBtn", "").Term("Field/abandon"))
                        .OnClick(&MapFieldUI::OnAbandonBtn),
                    Quarn::Dialogs::WideButton(Build::Button("EnterButton", "").Term("Field/enter"))
                        .Icon(Quarn::UI::Fields::FieldIcon("field_enter", 64))
                        .OnClick(&MapFieldUI::OnEnterButton),
                }),
            })
            .After([](Object& o) {
                auto& ui = o.AddComponent<MapFieldUI>();
                // These names have to match the ones given to the nodes above, since a label that
                // isn't found simply stays blank.
                ui.fieldNameText = LabelOf(o, "fieldNameText");
                ui.info1Text = LabelOf(o, "info1Text");
                ui.info2Text = LabelOf(o, "info2Text");
                if (Object* b = o.FindDeep("abandonBtn")) ui.abandonBtn = Engine::Handle<Object>(*b);
                if (Object* t = o.FindDeep("Title"))
                    if (auto* label = t->GetComponent<Ui::Label>()) label->SetTerm("Field/dungeon");
            })(root);
    });
}

MapFieldUI* MapFieldUI::Open(const std::string& fieldName) {
    Object* made = Engine::Templates::Instantiate(PrefabPath);
    // Null when the template yields no object or no component; Init runs only on a panel that was
    // really made.
    MapFieldUI* ui = made ? made->GetComponent<MapFieldUI>() : nullptr;
    if (ui) ui->Init(fieldName);
    return ui;
}

// The first line is the shown name and the second the state; share adds a third, red for a first
// visit. firstVisit has no effect in the other states. A state other than cleared, own or share
// throws std::logic_error, so a further state that can reach this panel needs its own case.
std::string MapFieldUI::GenNameText(const std::optional<FieldDB::FieldParam>& record, const std::string& fieldName,
                                    bool firstVisit) {
    if (!record) return "Error: FieldDB dose not have " + fieldName;
    const std::string name = Quarn::Field::FieldNameHelper::ShownName(record->fieldName, record->readableName);
    switch (record->state) {
        case FieldState::cleared:
            return name + "\n" + Utility::Translate("Field/cleared");
        case FieldState::own:
            return name + "\n" + Utility::Translate("Field/conquered");
        case FieldState::share: {
            std::string text = name + "\n" + Utility::Translate("Field/not_cleared");
            if (firstVisit)
                text += "\n<color=\"red\">" + Utility::Translate("Field/never_visited") + "</color>";
            else
                text += "\n" + Utility::Translate("Field/attacking");
            return text;
        }
        default:
            throw std::logic_error("not defined");
    }
}

std::string MapFieldUI::GenRemainText(const FieldDB::FieldParam& record, std::int64_t now) {
    // The largest 32-bit value marks a field that never vanishes, so it must not be treated as a
    // time. Otherwise the difference is shown: an expireTime of 1000 at a now of 400 leaves 600
    // seconds.
    if (record.expireTime == std::numeric_limits<std::int32_t>::max()) return {};
    return Utility::Translate("Field/to_disappear") + " " + Utility::GenReadableSec(record.expireTime - now);
}

std::string MapFieldUI::GenEnterText(const FieldDB::FieldParam& record, std::int64_t now) {
    // The same comparison as in EnterRefusal, so the text and the button agree on the moment of
    // opening: at now equal to canEnterTime the field can be entered.
    if (now < record.canEnterTime)
        return Utility::Translate("Field/cannot_enter") + " " + Utility::GenReadableSec(record.canEnterTime - now);
    return Utility::Translate("Field/can_enter");
}

void MapFieldUI::Init(const std::string& fieldName) {
    fieldName_ = fieldName;
    // Hidden before the record is read, so that the button also stays away when there is no
    // record; only the state own brings it back below.
    if (abandonBtn) abandonBtn->SetActive(false);
    std::optional<FieldDB::FieldParam> record = FieldDB::TryLoad(fieldName);
    if (!record) {
        // Without a record the name label carries the error text, and the two info labels keep
        // what they held.
        SetText(fieldNameText, GenNameText(record, fieldName, true));
        return;
    }
    const std::int64_t now = Engine::Clock::UnixTime();
    SetText(fieldNameText, GenNameText(record, fieldName, IsFirstVisit()));
    if (record->state == FieldState::own && abandonBtn) abandonBtn->SetActive(true);
    SetText(info1Text, GenRemainText(*record, now));
    SetText(info2Text, GenEnterText(*record, now));
}

bool MapFieldUI::IsFirstVisit() const {
    return MapLocalField::IsFirstVisit(fieldName_);
}

void MapFieldUI::Update() {
    // Checked on every update, so the panel can vanish while the question about abandoning is
    // still open.
    if (PlayerActivityState::IsBattle()) Object::Destroy(Owner());
}

void MapFieldUI::OnEnterButton() {
    // Loaded again and not kept from Init, so that a record that changed or went while the panel
    // was open is judged as it stands now.
    std::optional<FieldDB::FieldParam> record = FieldDB::TryLoad(fieldName_);
    if (auto refusal = Quarn::UI::Fields::EnterRefusal(record, Engine::Clock::UnixTime(), PlayerHP())) {
        Utility::TransToast(refusal->term, true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    // The record holds a value here, because EnterRefusal refuses an empty one.
    Quarn::UI::Fields::EnterField(*record);
}

void MapFieldUI::OnAbandonBtn() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::notifySE, 0.4f);
    UIManager* manager = UIManager::Instance();
    if (!manager) {
        Engine::Log::Warning("no confirmation to ask whether to abandon {}", fieldName_);
        return;
    }
    // The callback takes a handle and not a plain this, because the panel may be destroyed before
    // the player answers. The handle is then empty, and confirming does nothing.
    Engine::Handle<MapFieldUI> self(this);
    manager->ConfirmCanvas().Init(
        Utility::Translate("etc/do_you_realy_abandon_the_field", true),
        [self] {
            if (self) self->Abandon();
        },
        nullptr);
}

void MapFieldUI::Abandon() {
    std::optional<FieldDB::FieldParam> record = FieldDB::TryLoad(fieldName_);
    // Thrown before anything is written, so a missing record leaves the map row and the entrance
    // untouched.
    if (!record) throw std::runtime_error("no field record");
    const auto now = static_cast<std::int32_t>(Engine::Clock::UnixTime());
    // One deadline serves both the map row and the record, so the two expire together. AbandonSec
    // is 60 times 86400 seconds: a now of 1000000 gives 6184000.
    const std::int32_t until = now + AbandonSec;

    // The row may be absent, and then only this step is skipped. Just fieldState is replaced;
    // ordered_json keeps the other members and their order as they were.
    if (std::optional<std::string> json = MapObject::GetJSONByID(record->mapObjID)) {
        auto row = nlohmann::ordered_json::parse(*json);
        row["fieldState"] = std::string(Engine::EnumName(FieldState::abandon_by_player));
        MapObject::UpdateJSON(record->mapObjID, row.dump());
    }
    Engine::Log::Info("AbandonTime={}", until);
    MapObject::ChangeExpireTime(record->mapObjID, until);

    // The record has to carry the same state and deadline as the map row; the changes are made on
    // a local copy and last only through the Save below.
    record->state = FieldState::abandon_by_player;
    record->expireTime = until;
    FieldDB::Save(fieldName_, *record);
    Engine::Log::Info("Abandon the Field");

    // From here on the code uses only the local record and none of the panel's members, so the
    // rest doesn't depend on the panel still being there.
    Object::Destroy(Owner());
    Locator::GetSpeaker().PlaySound(SpeakerPaths::darkSE, 0.4f);
    // Entrances are matched by map object id and not by field name, and the loop goes on after a
    // match, so several entrances with that id would all be removed.
    for (MapLocalField* entrance : Engine::World::Get().FindObjectsOfType<MapLocalField>(true))
        if (entrance->Id() == record->mapObjID) Object::Destroy(entrance->Owner());
}

void MapFieldUI::OnCloseButton() {
    Object::Destroy(Owner());
}
