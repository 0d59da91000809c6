/*
 * Builds the settings window and carries each control's change to where that setting lives. The
 * template creates the controls, adds ConfigUI to the root and passes Init the weight field and
 * two switches, which take their stored values once. The weight is shown afresh whenever the
 * window is enabled and is stored only when the apply button's text passes ParseWeight; the
 * switches and language buttons act at once. Enabling the window also locks the map's orbit, and
 * disabling it releases the lock.
 */
#include "windows/config/ConfigUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "app/config/GameConfig.h"
#include "app/config/KeptLanguage.h"
#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/Speaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/status/IDataAccessManager.h"
#include "app/status/KeyName.h"
#include "app/util/Utility.h"
#include "field/FieldItem.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/Bloom.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"
#include "windows/config/LanguageChoice.h"
#include "windows/notebook/NicknameUI.h"
#include "worldmap/avatar/PlayerHeading.h"

namespace {

// The status the window shows and changes when the scene has no player status of its own (the title).
constexpr int kDefaultWeight = 60;

// Strips spaces and tabs only; another blank, such as a line break, stays and makes ParseWeight
// refuse the text. The result is a view into the caller's characters, which must outlive it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The player in the scene wins over the stored status, as in StoreWeight, so the window reads from
// the same place it writes to.
float CurrentWeight() {
    if (PlayerManager* player = PlayerManager::Instance()) return player->Weight();
    return static_cast<float>(Locator::GetDataAccessManager().GetIntPlayerStatus(
        Engine::EnumName(Quarn::Models::IntStatus::KeyName::weight), kDefaultWeight));
}

// A scene with a player status keeps the new weight in memory as well.
void StoreWeight(float weight) {
    if (PlayerManager* player = PlayerManager::Instance()) {
        player->SetWeight(weight);
        return;
    }
    // The stored status is a whole number: 72.9 is kept as 72. The lower bound of 1 matters for
    // weights that ParseWeight accepts below one: 0.4 would otherwise be stored as 0.
    Locator::GetDataAccessManager().UpdateIntPlayerStatus(Engine::EnumName(Quarn::Models::IntStatus::KeyName::weight),
                                                          std::max(1, static_cast<int>(weight)));
}

}  // namespace

std::optional<float> ConfigUI::ParseWeight(std::string_view text) {
    // std::from_chars takes neither leading blanks nor a plus sign, so both are removed first. One
    // plus goes: "+60" gives 60, while "++60" is refused.
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float weight = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), weight);
    // The parse must use up the whole text: "60kg" stops at the k and is refused, although 60 was
    // read.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Written as a negated range so that NaN, which from_chars reads from "nan", fails as well,
    // since its comparisons are false. 1000 passes; 0, -5 and 1000.5 do not.
    if (!(weight > 0.0f && weight <= kMaxWeight)) return std::nullopt;
    return weight;
}

void ConfigUI::Init(Engine::Ui::InputField& weightInputField, Engine::Ui::Toggle& dungeonSpeedUPToggle,
                    Engine::Ui::Toggle& muteToggle) {
    // The handles are set first because LoadSwitches and ShowWeight return early without them. An
    // OnEnable that came before Init showed no weight for that reason, so Init shows it itself.
    weightInputField_ = weightInputField;
    dungeonSpeedUPToggle_ = dungeonSpeedUPToggle;
    muteToggle_ = muteToggle;
    LoadSwitches();
    ShowWeight();
}

void ConfigUI::Start() {
    // Does nothing when Init has already loaded the switches.
    LoadSwitches();
}

// Once per window: the switches show the stored settings without storing them again.
void ConfigUI::LoadSwitches() {
    // loaded_ is set only once both switches are known, so a call that comes too early does not
    // use up the single load.
    if (loaded_ || !dungeonSpeedUPToggle_ || !muteToggle_) return;
    loaded_ = true;
    GameConfig::LoadConfig();
    dungeonSpeedUPToggle_->SetIsOnWithoutNotify(GameConfig::DungeonSpeedUP);
    // A mute setting that was never made counts as sound on.
    muteToggle_->SetIsOnWithoutNotify(GameConfig::Mute.value_or(false));
}

void ConfigUI::OnEnable() {
    // Dragging inside the window leaves the map camera be.
    UIManager::LockMapOrbit(true);
    ShowWeight();
}

void ConfigUI::OnDisable() {
    // Undoes the lock from OnEnable; without it the map camera would stay fixed after the window
    // has gone.
    UIManager::LockMapOrbit(false);
}

void ConfigUI::ShowWeight() {
    if (!weightInputField_) return;
    // Shows whole kilograms, cut and not rounded: 72.9 appears as 72.
    weightInputField_->SetTextWithoutNotify(std::to_string(static_cast<int>(std::trunc(CurrentWeight()))));
}

void ConfigUI::ApplyWeight() {
    // A missing field gives an empty text, which ParseWeight refuses, so the tap ends in the
    // invalid-value message and stores nothing.
    std::string text = weightInputField_ ? weightInputField_->GetText() : std::string();
    auto weight = ParseWeight(text);
    if (!weight) {
        Utility::TransToast("etc/invalid_value", false);
        return;
    }
    StoreWeight(*weight);
    Utility::TransToast("etc/update_weight", false);
}

void ConfigUI::SetDungeonSpeedUP(bool on) {
    GameConfig::OnDungeonSpeedUP(on);
}

void ConfigUI::SetMute(bool on) {
    GameConfig::OnMute(on);
}

void ConfigUI::SetCompassMode(bool on) {
    Engine::Log::Info("compass mode");
    // Only a scene with an object named "Avatar" that has a PlayerHeading reacts; elsewhere the
    // tap is just logged. The choice is not stored here.
    if (Engine::Object* avatar = Engine::World::Get().Find("Avatar"))
        if (auto* heading = avatar->GetComponent<PlayerHeading>()) heading->EnableCompassHeading(on);
}

void ConfigUI::SetCameraEffect(bool on) {
    // Reaches the Bloom components that exist at the moment of the tap and stores nothing.
    for (auto* glow : Engine::World::Get().FindObjectsOfType<Engine::Bloom>(true)) glow->SetEnabled(on);
}

void ConfigUI::ChangeLaunguage(std::string_view language) {
    // Save takes no language, so it has to follow a successful SetCurrent. An unknown name returns
    // before it and leaves the kept choice untouched.
    if (!Engine::Localization::SetCurrent(language)) {
        Engine::Log::Warning("settings: '{}' is not a language of the game", language);
        return;
    }
    KeptLanguage::Save();
}

void ConfigUI::OnChangeNickname() {
    Engine::Templates::Instantiate(NicknameUI::kTemplatePath);
}

void ConfigUI::TryPickUPPutItems() {
    // Outside a field nothing lies about; each item is refused on its own once the inventory is full.
    for (auto* item : Engine::World::Get().FindObjectsOfType<Quarn::Field::FieldItem>()) item->Pick();
}

void ConfigUI::Close() {
    Speaker::Instance().PlaySound(SpeakerPaths::ngSE2, 0.4f);
    // Hides the window without destroying it, and OnDisable then frees the map camera. If the same
    // window is shown again, loaded_ is still set, so only the weight is read anew.
    Owner().SetActive(false);
}

namespace {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

// A switch whose label is a term and whose changes go to one of the window's setters.
Build::ToggleNode Switch(const char* name, const char* term, void (ConfigUI::*setter)(bool), bool on = false) {
    // The value of `on` is just a starting position. LoadSwitches replaces it for the speed-up and
    // mute switches, while the compass starts off and the glow starts on.
    return Build::Toggle(name, "").On(on).PreferredHeight(100).After([term, setter](Engine::Object& o) {
        o.Find("Label")->GetComponent<Ui::Label>()->SetTerm(term);
        o.GetComponent<Ui::Toggle>()->ValueChanged.Add([&o, setter](bool value) {
            // ConfigUI is looked up at each change and not while building, because the window's
            // own After step adds it to the root once the switches exist.
            if (auto* ui = o.GetComponentInParent<ConfigUI>()) (ui->*setter)(value);
        });
    });
}

Build::ButtonNode LanguageButton(const char* name, const char* term, const char* language) {
    return Build::SecondaryButton(name, "").Term(term).Flexible(1, 0).PreferredWidth(0).After(
        [language](Engine::Object& o) {
            // The lambda keeps the bare pointer to the language name, so callers must pass text
            // that lives as long as the button, such as a literal.
            o.GetComponent<Ui::Button>()->Clicked.Add([&o, language] {
                if (auto* ui = o.GetComponentInParent<ConfigUI>()) ui->ChangeLaunguage(language);
            });
        });
}

Build::LabelNode Section(const char* name, const char* term) {
    return Build::Label(name).Term(term).Style(Ui::Theme::Get().caption).Color("goldLight");
}

}  // namespace

void RegisterConfigWindow() {
    Engine::Templates::Register(
        ConfigUI::kTemplatePath,
        Build::Window("ConfigCanvas")
            .Title("")
            .PanelSize(960, 0)
            .SortOrder(Quarn::Layer::kConfig)
            .Closable([](Engine::Object& window) {
                if (auto* ui = window.GetComponent<ConfigUI>()) ui->Close();
            })
            .Children({
                Section("WeightHeading", "config/weight"),
                Build::Row("Weight")
                    .Fit(false, true)
                    .Children({
                        Build::Input("WeightInput")
                            .CharacterLimit(6)
                            .Flexible(1, 0)
                            .PreferredWidth(0)
                            .PreferredHeight(110),
                        Build::Label("Unit").Term("config/kilograms").Wrap(false).PreferredWidth(80),
                        Build::Button("ApplyWeight", "")
                            .Term("config/apply")
                            .OnClick(&ConfigUI::ApplyWeight)
                            .PreferredWidth(240)
                            .PreferredHeight(110),
                    }),
                Section("SwitchesHeading", "config/play"),
                Switch("DungeonSpeedUPToggle", "config/dungeon_speed_up", &ConfigUI::SetDungeonSpeedUP),
                Switch("MuteToggle", "config/mute", &ConfigUI::SetMute),
                Switch("CompassToggle", "config/compass", &ConfigUI::SetCompassMode),
                Switch("GlowToggle", "config/glow", &ConfigUI::SetCameraEffect, true),
                Section("LanguageHeading", "config/language"),
                // The language shown now stands out, as on the title's language panel.
                Build::Row("Languages")
                    .Fit(false, true)
                    .Children({
                        LanguageButton("English", "language/english", "English"),
                        LanguageButton("Japanese", "language/japanese", "Japanese"),
                    })
                    .After([](Engine::Object& row) { Quarn::UI::MarkLanguageChoice(row); }),
                Build::Row("Others")
                    .Fit(false, true)
                    .Children({
                        Build::SecondaryButton("Nickname", "")
                            .Term("config/nickname")
                            .OnClick(&ConfigUI::OnChangeNickname)
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                        Build::SecondaryButton("PickUp", "")
                            .Term("config/pick_up")
                            .OnClick(&ConfigUI::TryPickUPPutItems)
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                    }),
            })
            .After([](Engine::Object& root) {
                root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("config/title");
                auto& ui = root.AddComponent<ConfigUI>();
                // These lookups rely on the names given in Children above; a control renamed there
                // must be renamed here too. Init comes right after the component is added, since
                // it supplies the handles the other methods work on.
                ui.Init(*root.FindDeep("WeightInput")->GetComponent<Ui::InputField>(),
                        *root.FindDeep("DungeonSpeedUPToggle")->GetComponent<Ui::Toggle>(),
                        *root.FindDeep("MuteToggle")->GetComponent<Ui::Toggle>());
            }));
}
