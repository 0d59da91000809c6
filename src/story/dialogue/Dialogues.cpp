/*
 * Registers the game's dialogue commands, the templates of the say and menu dialogs, and the
 * charts of the content folder. Each builder describes its canvas as a tree of nodes, fills the
 * template's root with it and then adds the dialog component to that root. The parts are tied to
 * the code by name, so a renamed node needs the same change wherever its name is used.
 * MyNarrativeManager makes both dialogs later by the path constants used here.
 */
#include "story/dialogue/Dialogues.h"

#include "app/config/ScreenLayers.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "story/dialogue/CustomSpriteFeature.h"
#include "story/dialogue/MyNarrativeManager.h"
#include "story/dialogue/TransMenu.h"
#include "story/dialogue/TransSay.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
namespace Dialogue = Engine::Dialogue;

namespace Quarn::Story {

namespace {

// The menu template holds this many buttons, "Option 1" to "Option 6", made once and filled anew
// for each menu.
constexpr int kMenuOptions = 6;

// The portrait box and the menu's options are placed from the panel's top edge, 24 + 460 = 484
// above the bottom of the screen, so a change of its height or bottom margin moves them along.
constexpr float kPanelWidth = 1020;
constexpr float kPanelHeight = 460;
constexpr float kPanelBottom = 24;
constexpr float kPortraitSize = 260;
// A light dimming of the world, so that the talk stands out from the map's labels and buttons.
constexpr glm::vec4 kDim = Ui::Rgb(0x0B0E12, 0.35f);

// The stretched root node of a dialog. The sort order is captured by value, because the callback
// is kept in the node and may run after this function has returned.
Build::Node Canvas(std::string name, int order) {
    return Build::Empty(std::move(name)).Stretch().With([order](Engine::Object& o) {
        auto& canvas = o.AddComponent<Ui::Canvas>();
        canvas.SetSortOrder(order);
        canvas.SetBlocksBelow(true);
    });
}

// The portrait's left edge lies at (1080 - 1020) / 2 + 24 = 54 and its bottom at 24 + 460 + 56 =
// 540. The name plate is centred on the panel's top edge and rises 88 / 2 = 44 above it, which
// leaves 12 between plate and portrait. The images inside the click area pass pointers on, so that
// a tap on the panel or the portrait still reaches the button behind them. The two labels turn
// auto size off to keep the boxes given here instead of following their text.
void BuildSayDialog(Engine::Object& root) {
    const Ui::Theme& theme = Ui::Theme::Get();
    Build::Node canvas = Canvas("SayDialog", Quarn::Layer::kSayDialog);
    // The whole screen is the tap that goes on, and covers the world while a line is up.
    Build::Node area =
        Build::Image(Dialogue::SayDialog::kClickArea)
            .Color(kDim)
            .Stretch()
            .With([](Engine::Object& o) { o.AddComponent<Ui::Button>(); })
            .Children({
                Build::Empty("PortraitBox")
                    .Anchors({0, 0}, {0, 0})
                    .Pivot({0, 0})
                    .Size(kPortraitSize, kPortraitSize)
                    .Position((1080 - kPanelWidth) / 2 + 24, kPanelBottom + kPanelHeight + 56)
                    .Children({
                        Build::Image(CustomSpriteFeature::MainSpriteBackground)
                            .Box({theme.Color("slateDark"), theme.Color("clear"), 0, theme.cornerRadius})
                            .PassPointers()
                            .Stretch(),
                        Build::Image(CustomSpriteFeature::MainSprite).PassPointers().Stretch(16, 16, 16, 16),
                        Build::Image(CustomSpriteFeature::MainSpriteFrame)
                            .Box({theme.Color("clear"), theme.Color("gold"), 4, theme.cornerRadius})
                            .PassPointers()
                            .Stretch(),
                    }),
                Build::Image("Panel")
                    .Box({theme.Color("slate"), theme.Color("gold"), 3, theme.cornerRadius})
                    .PassPointers()
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Size(kPanelWidth, kPanelHeight)
                    .Position(0, kPanelBottom)
                    .Children({
                        Build::Label(Dialogue::SayDialog::kStoryText)
                            .FontSize(46)
                            .Color("parchment")
                            .Wrap(true)
                            .Rich(true)
                            .LineSpacing(1.25f)
                            .Align(Ui::Align::TopLeft)
                            .Overflow(Ui::Overflow::Shrink)
                            .Stretch(56, 96, 56, 72)
                            .With([](Engine::Object& o) { o.GetComponent<Ui::Label>()->SetAutoSize(false); }),
                        Build::Image("NamePlate")
                            .Box({theme.Color("goldDark"), theme.Color("goldLight"), 3, 20})
                            .PassPointers()
                            .Anchors({0, 1}, {0, 1})
                            .Pivot({0, 0.5f})
                            .Size(440, 88)
                            .Position(40, 0)
                            .Child(
                                Build::Label(Dialogue::SayDialog::kNameText)
                                    .FontSize(42)
                                    .Bold()
                                    .Color("parchment")
                                    .Align(Ui::Align::Center)
                                    .Overflow(Ui::Overflow::Shrink)
                                    .Stretch(24, 8, 24, 8)
                                    .With([](Engine::Object& o) { o.GetComponent<Ui::Label>()->SetAutoSize(false); })),
                        Build::Image(Dialogue::SayDialog::kContinueMark)
                            .Sprite(Engine::LoadIconSprite("dialogue_next", 64))
                            .Color("gold")
                            .PassPointers()
                            .Anchors({1, 0}, {1, 0})
                            .Pivot({1, 0})
                            .Size(56, 56)
                            .Position(-36, 28),
                    }),
            });
    // The tree has to be complete before Fill, which turns the nodes into objects under the root.
    canvas.children.push_back(std::move(area));
    canvas.Fill(root);
    auto& say = root.AddComponent<Dialogue::SayDialog>();
    // These names must match the nodes built above: the image that takes the portrait, and the box
    // around its three layers.
    say.portraitPart = CustomSpriteFeature::MainSprite;
    say.portraitBox = "PortraitBox";
}

// The options start 24 + 460 + 40 = 524 above the bottom of the screen, so the line that asks the
// question stays readable below them. The column is given height 0 and fitted to its content; with
// its pivot at the bottom it grows upwards as options are added.
void BuildMenuDialog(Engine::Object& root) {
    Build::Node canvas = Canvas("MenuDialog", Quarn::Layer::kMenuDialog);
    // Taps beside the options neither go on with the talk nor reach the world.
    canvas.children.push_back(Build::Image("Shade").Color("clear").Stretch());
    // The buttons are numbered from 1 and start without words; TransMenu hands the text over
    // through MenuDialog::AddOption when the talk reaches it.
    std::vector<Build::Node> options;
    for (int i = 1; i <= kMenuOptions; ++i)
        options.push_back(Build::Button("Option " + std::to_string(i), "").PreferredHeight(120));
    canvas.children.push_back(Build::Column("Options")
                                  .Spacing(20)
                                  .StretchChildren()
                                  .Fit(false, true)
                                  .Anchors({0.5f, 0}, {0.5f, 0})
                                  .Pivot({0.5f, 0})
                                  .Size(880, 0)
                                  .Position(0, kPanelBottom + kPanelHeight + 40)
                                  .Children(std::move(options)));
    canvas.Fill(root);
    root.AddComponent<Dialogue::MenuDialog>();
}

}  // namespace

// The strings are the keys that charts write, and equal what each command's Name() gives.
void RegisterDialogueCommands() {
    Dialogue::ChartLoader::RegisterCommand("TransSay", TransSay::Read);
    Dialogue::ChartLoader::RegisterCommand("TransMenu", TransMenu::Read);
}

// The builders are handed over as functions, each under the path by which
// MyNarrativeManager::Awake asks for its dialog.
void RegisterDialogueTemplates() {
    Engine::Templates::Register(MyNarrativeManager::SayDialogPath, BuildSayDialog);
    Engine::Templates::Register(MyNarrativeManager::MenuDialogPath, BuildMenuDialog);
}

void RegisterDialogues() {
    RegisterDialogueCommands();
    RegisterDialogueTemplates();
    // A failure while the charts are read is logged and does not stop the game's start; the
    // commands and templates registered above remain in place.
    try {
        auto charts = Dialogue::ChartLoader::RegisterFolder(Engine::Paths::ContentRoot() / "dialogues", "Dialogue/");
        Engine::Log::Info("dialogues: {} charts", charts.size());
    } catch (const std::exception& e) {
        Engine::Log::Error("content: {}", e.what());
    }
}

}  // namespace Quarn::Story
