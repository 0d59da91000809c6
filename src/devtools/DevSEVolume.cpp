/*
 * Builds the sound board's window and runs it. One layout function makes both the music and the
 * effects section, and their objects are told apart by the prefix "BGM" or "SE". On start the
 * component reads the content folders into two name lists; the step buttons move an index within a
 * list, and the play buttons turn that index into a resource path and take the volume from the
 * section's slider. The component finds its labels and sliders by object name, so a name changed
 * in the layout must be changed in the lookups too.
 */
#include "devtools/DevSEVolume.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "app/config/ScreenLayers.h"
#include "app/sound/Speaker.h"
#include "devtools/DevWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Quarn::Dev {

namespace {

namespace Build = Engine::Build;
using Engine::Ui::Align;

constexpr std::string_view kBGMFolder = "BGM";
constexpr std::string_view kSEFolder = "Sounds/SE";
constexpr float kStepButtonWidth = 128.0f;
// A set width, so the flexible slider beside the number does not change size with its digits.
constexpr float kVolumeTextWidth = 120.0f;

Build::ButtonNode Step(std::string name, std::string text, void (DevSEVolume::*method)()) {
    return Build::SecondaryButton(std::move(name), std::move(text))
        .Preferred(kStepButtonWidth, kDevButtonHeight)
        .OnClick(method);
}

Build::ButtonNode Action(std::string name, std::string term, void (DevSEVolume::*method)()) {
    return Build::Button(std::move(name), "")
        .Term(std::move(term))
        .Flexible(1, 0)
        .PreferredHeight(kDevButtonHeight)
        .OnClick(method);
}

// One kind of sound: its caption, the index and name between the two step buttons, its volume, and its actions.
Build::Node Section(const std::string& kind, const char* captionTerm, float volume, std::vector<Build::Node> actions) {
    // Every object's name is kind plus an ending: with kind "SE" the slider is "SESlider" and its
    // number "SEVolumeText", the names that Start, SetLabel and SliderValue look for. A kind other
    // than "BGM" gets the SE step handlers.
    return Build::Column(kind + "Section")
        .StretchChildren(true)
        .Spacing(12)
        .Children({
            DevCaption(kind + "Caption", captionTerm).Align(Align::Center),
            Build::Row(kind + "Picker")
                .Fit(false, true)
                .StretchChildren(true)
                .Children({
                    Step(kind + "MinusButton", "-", kind == "BGM" ? &DevSEVolume::OnBGMMinus : &DevSEVolume::OnSEMinus),
                    Build::Column(kind + "Selection")
                        .StretchChildren(true)
                        .Spacing(4)
                        .Flexible(1, 0)
                        .Children({
                            Build::Label(kind + "IndexText", "0/0").Align(Align::Center).Color("parchmentDim"),
                            Build::Label(kind + "NameText", "").Bold().Align(Align::Center).Color("goldLight"),
                        }),
                    Step(kind + "PlusButton", "+", kind == "BGM" ? &DevSEVolume::OnBGMPlus : &DevSEVolume::OnSEPlus),
                }),
            Build::Row(kind + "Volume")
                .Fit(false, true)
                .Children({
                    Build::Slider(kind + "Slider").Range(0, 1).Value(volume).Flexible(1, 0),
                    Build::Label(kind + "VolumeText", fmt::format("{:.2f}", volume))
                        .Align(Align::Right)
                        .PreferredWidth(kVolumeTextWidth),
                })
                .After([kind](Engine::Object& row) {
                    // The number follows the slider while it is dragged.
                    auto* slider = row.FindDeep(kind + "Slider")->GetComponent<Engine::Ui::Slider>();
                    // The listener keeps a handle to the label instead of a raw pointer, since it
                    // may be called when the label is already gone; the test inside it then skips
                    // the update.
                    Engine::Handle<Engine::Ui::Label> text(
                        row.FindDeep(kind + "VolumeText")->GetComponent<Engine::Ui::Label>());
                    slider->ValueChanged.Add([text](float v) {
                        if (text) text->SetText(fmt::format("{:.2f}", v));
                    });
                }),
            Build::Row(kind + "Actions").Fit(false, true).StretchChildren(true).Children(std::move(actions)),
        });
}

}  // namespace

// Only stores the builder under the path; a window is made when that path is instantiated, as the
// list in DevScreens does. The component goes on in the After step, once the sections it searches
// are described.
void DevSEVolume::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplatePath), [](Engine::Object& root) {
        DevWindow("DevSEVolume", "debug/sound_board", Quarn::Layer::kDevScreen)
            .Children({
                Section("BGM", "debug/music", Speaker::DefaultBGMVol,
                        {Action("PlayBGMButton", "debug/play", &DevSEVolume::OnPlayBGM),
                         Action("StopBGMButton", "debug/stop", &DevSEVolume::OnStopBGM)}),
                Section("SE", "debug/sound_effects", Speaker::DefaultSEVol,
                        {Action("PlaySEButton", "debug/play", &DevSEVolume::OnPlaySE)}),
            })
            .After([](Engine::Object& window) { window.AddComponent<DevSEVolume>(); })(root);
    });
}

// Looks at the folder itself and not at its subfolders. The set gives the order and drops repeats:
// "click.wav" and "click.ogg" come out as one "click".
std::vector<std::string> DevSEVolume::ResourceNames(const std::filesystem::path& folder,
                                                    std::initializer_list<std::string_view> extensions) {
    std::set<std::string> names;
    std::error_code ec;
    // With an error code nothing here throws for a folder that cannot be read: the iterator starts
    // equal to the end and the result is empty. An error while advancing ends the loop and keeps
    // the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::filesystem::path& file = it->path();
        // The extension includes its dot and is compared exactly, so the caller's list needs the
        // dot and the same letter case. Only the last extension is cut off: "theme.v2.ogg" gives
        // "theme.v2".
        const std::string extension = file.extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
        names.insert(file.stem().string());
    }
    return {names.begin(), names.end()};
}

int DevSEVolume::StepIndex(int index, int step, int count) {
    // Must come before the remainder, as dividing by a count of 0 is undefined.
    if (count <= 0) return 0;
    // In C++ the remainder of a negative number is negative, hence the added count and the second
    // remainder. From 0 by -1 in a list of 5: -1, then 4, then 4. From 4 by 1: 0, then 5, then 0.
    return ((index + step) % count + count) % count;
}

void DevSEVolume::Start() {
    // The built content holds exactly what the sound player can load: the tunes under "BGM" and the rendered
    // effects under "Sounds/SE", each played by its path without the extension.
    const std::filesystem::path& content = Engine::Paths::ContentRoot();
    // Both lists are filled before ShowSelection runs, which reads names at the current indices.
    bgmNames = ResourceNames(content / kBGMFolder, {".tune", ".ogg", ".wav", ".mid"});
    seNames = ResourceNames(content / kSEFolder, {".wav", ".ogg"});
    Engine::Log::Info("DefaultBGMVolume: {}", Speaker::DefaultBGMVol);
    Engine::Log::Info("DefaultSEVolume: {}", Speaker::DefaultSEVol);
    // Section gave the sliders these defaults when the window was built; here they are set again,
    // and a slider that is not found is passed over.
    for (auto [slider, volume] : {std::pair{"SESlider", Speaker::DefaultSEVol}, {"BGMSlider", Speaker::DefaultBGMVol}})
        if (Engine::Object* o = Owner().FindDeep(slider))
            if (auto* s = o->GetComponent<Engine::Ui::Slider>()) s->SetValue(volume);
    ShowSelection();
}

void DevSEVolume::OnPlayBGM() {
    // An empty list still has index 0, so this return keeps the lookup below from reading past the
    // end. In a filled list StepIndex holds the index between 0 and size - 1.
    if (bgmNames.empty()) return;
    const float volume = SliderValue("BGMSlider");
    Speaker::Instance().PlayBGM("BGM/" + bgmNames[static_cast<std::size_t>(bgmIndex)], true, true, volume);
    Engine::Log::Info("BGMVolume: {}", volume);
    // Writes the very value handed to the speaker, so label, log and sound agree.
    SetLabel("BGMVolumeText", fmt::format("{:.2f}", volume));
}

void DevSEVolume::OnStopBGM() {
    Speaker::Instance().StopBGM();
}

void DevSEVolume::OnPlaySE() {
    if (seNames.empty()) return;
    const float volume = SliderValue("SESlider");
    Speaker::Instance().PlaySound("Sounds/SE/" + seNames[static_cast<std::size_t>(seIndex)], volume);
    Engine::Log::Info("SEVolume: {}", volume);
    SetLabel("SEVolumeText", fmt::format("{:.2f}", volume));
}

void DevSEVolume::MoveBGM(int step) {
    bgmIndex = StepIndex(bgmIndex, step, static_cast<int>(bgmNames.size()));
    ShowSelection();
}

void DevSEVolume::MoveSE(int step) {
    seIndex = StepIndex(seIndex, step, static_cast<int>(seNames.size()));
    ShowSelection();
}

// The index is shown counting from 0: of 12 names the first reads "0/12" and the last "11/12". An
// empty list reads "0/0" with a blank name.
void DevSEVolume::ShowSelection() {
    auto show = [this](const std::string& kind, int index, const std::vector<std::string>& names) {
        SetLabel(kind + "IndexText", fmt::format("{}/{}", index, names.size()));
        SetLabel(kind + "NameText", names.empty() ? std::string() : names[static_cast<std::size_t>(index)]);
    };
    show("BGM", bgmIndex, bgmNames);
    show("SE", seIndex, seNames);
}

void DevSEVolume::SetLabel(std::string_view name, std::string text) {
    if (Engine::Object* o = Owner().FindDeep(name))
        if (auto* label = o->GetComponent<Engine::Ui::Label>()) label->SetText(std::move(text));
}

// A missing slider reads as volume 0, so playing goes on with that instead of failing.
float DevSEVolume::SliderValue(std::string_view name) const {
    Engine::Object* o = Owner().FindDeep(name);
    auto* slider = o ? o->GetComponent<Engine::Ui::Slider>() : nullptr;
    return slider ? slider->Value() : 0.0f;
}

}  // namespace Quarn::Dev
