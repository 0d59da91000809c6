/*
 * Makes a weapon legend at each press and writes it to a plain and a rich text label. The template
 * builds the window and adds the component, Start creates the story maker, and OnPress reuses that
 * maker for each legend.
 */
#include "devtools/StoryMakerTestButton.h"

#include <string>

#include "app/config/ScreenLayers.h"
#include "devtools/DevWindow.h"
#include "items/lore/StoryMaker.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"

namespace Quarn::Dev {

namespace {

namespace Build = Engine::Build;

constexpr float kStoryHeight = 260.0f;

// The minimum height keeps room for a story while the label is still empty, before the first
// press.
Build::LabelNode Story(std::string name) {
    return Build::Label(std::move(name), "")
        .Wrap(true)
        .LineSpacing(1.25f)
        .Align(Engine::Ui::Align::TopLeft)
        .MinSize(0, kStoryHeight);
}

}  // namespace

// Defaulted here because the header only declares StoryMaker, and unique_ptr needs the complete
// type to delete it.
StoryMakerTestButton::StoryMakerTestButton() = default;
StoryMakerTestButton::~StoryMakerTestButton() = default;

void StoryMakerTestButton::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplatePath), [](Engine::Object& root) {
        DevWindow("StoryMakerTestButton", "debug/weapon_lore", Quarn::Layer::kDevScreen)
            .Children({
                DevCaption("StoryCaption", "debug/lore_plain"),
                Story("StoryText"),
                DevCaption("TextMeshStoryCaption", "debug/lore_rich"),
                Story("TextMeshStoryText").Rich(true),
                Build::Button("MakeStoryButton", "")
                    .Term("debug/make_lore")
                    .PreferredHeight(kDevButtonHeight)
                    .OnClick(&StoryMakerTestButton::OnPress),
            })
            .After([](Engine::Object& window) { window.AddComponent<StoryMakerTestButton>(); })(root);
    });
}

void StoryMakerTestButton::Start() {
    maker_ = std::make_unique<StoryMaker>();
}

void StoryMakerTestButton::OnPress() {
    // Covers a press that comes before Start has run.
    if (!maker_) maker_ = std::make_unique<StoryMaker>();
    // Made once and given to both labels, so that any difference on screen comes from how they
    // render the text.
    const std::string story = maker_->MakeStory("Japanese");
    for (std::string_view name : {"StoryText", "TextMeshStoryText"})
        if (Engine::Object* o = Owner().FindDeep(name))
            if (auto* label = o->GetComponent<Engine::Ui::Label>()) label->SetText(story);
}

}  // namespace Quarn::Dev
