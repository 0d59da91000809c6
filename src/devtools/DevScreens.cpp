/*
 * Holds the table of developer screens and opens them. The table feeds both the public list and
 * the template, which makes one button a row; a tap either calls the row's own function or
 * instantiates its template under the object named "Canvases". A screen opened by path must have
 * its template registered under that path before its button is tapped.
 */
#include "devtools/DevScreens.h"

#include <string>
#include <vector>

#include "app/config/ScreenLayers.h"
#include "app/util/Utility.h"
#include "devtools/DLCTestUI.h"
#include "devtools/DevBattle.h"
#include "devtools/DevSEVolume.h"
#include "devtools/DevSpeaker.h"
#include "devtools/DevUnixTimeUI.h"
#include "devtools/DevWindow.h"
#include "devtools/GameTimeWindow.h"
#include "devtools/RandomTest.h"
#include "devtools/StoryMakerTestButton.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"

namespace Quarn::Dev {

namespace {

namespace Build = Engine::Build;

// The buttons appear in this order. Where a function is given the path is not used, so those rows
// leave it empty.
constexpr DevScreens::Screen kScreens[] = {
    {"OpenGameTimeWindow", "debug/game_clock", GameTimeWindow::kTemplatePath},
    {"OpenDevUnixTimeUI", "debug/unix_time", DevUnixTimeUI::kTemplatePath},
    {"OpenRandomTest", "debug/random_test", RandomTest::kTemplatePath},
    {"OpenDevSpeaker", "debug/speaker_check", DevSpeaker::kTemplatePath},
    {"OpenStoryMakerTestButton", "debug/weapon_lore", StoryMakerTestButton::kTemplatePath},
    {"OpenDevSEVolume", "debug/sound_board", DevSEVolume::kTemplatePath},
    {"DevBattleButton", "debug/battle_test", {}, &DevBattle::Launch},
    {"DLCTestButton", "debug/dlc_test", {}, &Quarn::DLC::DLCTestUI::Open},
};

// Looked up at each opening and not kept, so the parent is the one in the world at that moment.
Engine::Object* Canvases() {
    return Engine::World::Get().Find("Canvases");
}

}  // namespace

// The span points at a constant array that lasts for the whole run, so callers may keep it.
std::span<const DevScreens::Screen> DevScreens::Screens() {
    return kScreens;
}

void DevScreens::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplatePath), [](Engine::Object& root) {
        std::vector<Build::Node> rows;
        for (const Screen& screen : kScreens) {
            std::string path(screen.templatePath);
            auto open = screen.open;
            rows.push_back(Build::Button(std::string(screen.button), "")
                               .Term(std::string(screen.term))
                               .PreferredHeight(kDevButtonHeight)
                               .OnClick([path, open] {
                                   // The function takes precedence: "DLCTestButton" has one and an
                                   // empty path, while "OpenRandomTest" has a null one and goes
                                   // through OpenScreen.
                                   if (open)
                                       open();
                                   else
                                       OpenScreen(path);
                               }));
        }
        DevWindow("DevScreens", "debug/dev_screens", Quarn::Layer::kDevScreenList)
            .Child(Build::Column("Screens").StretchChildren(true).Children(std::move(rows)))
            .After([](Engine::Object& window) { window.AddComponent<DevScreens>(); })(root);
    });
}

// The button is built in either case and merely set inactive when IsRunOnEditor is false.
Build::ButtonNode DevScreens::OpenButton(float height) {
    return Build::Button("DevScreensButton", "")
        .Term("debug/dev_screens")
        .Flexible(1, 0)
        .PreferredHeight(height)
        .OnClick(&DevScreens::Open)
        .Active(Utility::IsRunOnEditor());
}

void DevScreens::Open() {
    Engine::Templates::Instantiate(kTemplatePath, Canvases());
}

void DevScreens::OpenScreen(std::string_view templatePath) {
    Engine::Templates::Instantiate(templatePath, Canvases());
}

}  // namespace Quarn::Dev
