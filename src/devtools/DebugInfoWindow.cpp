#include "devtools/DebugInfoWindow.h"

#include "app/config/G.h"
#include "app/db/MapObjectRemoval.h"
#include "app/util/Utility.h"
#include "devtools/DebugMapAreaInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "worldmap/seeds/GameSeedGetter.h"
#include "worldmap/spawner/MapItemGen.h"

namespace Quarn::Dev {

namespace {

using Engine::Object;
namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

// Low on the left, over the main buttons' bar: clear of the player's figure in the middle of the map, of the side
// buttons on the right and of the object notes in the middle.
constexpr float kMargin = 24;
constexpr float kBottom = 24 + 232 + 48;
constexpr float kWidth = 620;

Build::LabelNode Line(const char* name) {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Label(name, "")
        .FontSize(30)
        .Color(theme.body.color)
        .Wrap(false)
        .Overflow(Ui::Overflow::Shrink)
        .Align(Ui::Align::Left);
}

void SetLine(Object& window, std::string_view name, std::string text) {
    if (Object* line = window.FindDeep(name))
        if (auto* label = line->GetComponent<Ui::Label>(); label && label->GetText() != text)
            label->SetText(std::move(text));
}

}  // namespace

void DebugInfoWindow::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        Build::Column("DebugInfoWindow")
            .Box(theme.panel)
            .Padding(Ui::Padding{24, 24, 16, 18})
            .Spacing(6)
            .StretchChildren()
            .Fit(false, true)
            .Anchors({0, 0}, {0, 0})
            .Pivot({0, 0})
            .Size(kWidth, 0)
            .Position(kMargin, kBottom)
            .Children({
                Build::Label("DebugInfoTitle", "")
                    .Term("debug/info_title")
                    .FontSize(30)
                    .Bold()
                    .Color("goldLight")
                    .Wrap(false)
                    .Align(Ui::Align::Left),
                Line("AreaInfoText").With([](Object& o) { o.AddComponent<DebugMapAreaInfo>(); }),
                Line("PositionText"),
                Line("SeedText"),
                Line("MapObjectText"),
                Line("MapLoadingText"),
                // The server's last answer as it came, one line per seed.
                Line(GameSeedGetter::kDebugTextName).FontSize(24).Color(theme.caption.color),
            })
            .After([](Object& o) {
                // A read-out only: taps go on to the map beneath.
                for (auto* image : o.GetComponentsInChildren<Ui::Image>(true)) image->SetRaycastTarget(false);
                for (auto* label : o.GetComponentsInChildren<Ui::Label>(true)) label->SetRaycastTarget(false);
                o.AddComponent<DebugInfoWindow>();
            })(root);
    });
}

void DebugInfoWindow::Show(bool on) {
    if (auto* window = Engine::World::Get().FindObjectOfType<DebugInfoWindow>(true)) window->Owner().SetActive(on);
}

std::string DebugInfoWindow::PositionText(double latitude, double longitude) {
    return Engine::FormatText(Utility::Translate("debug/info_position", true), latitude, longitude);
}

std::string DebugInfoWindow::SeedText(const std::vector<SeedInfo>& seeds, std::int64_t now) {
    int expired = 0;
    for (const SeedInfo& seed : seeds)
        if (seed.IsExpired(now)) ++expired;
    return Engine::FormatText(Utility::Translate("debug/info_seeds", true), static_cast<int>(seeds.size()), expired);
}

std::string DebugInfoWindow::MapObjectText(int count) {
    return Engine::FormatText(Utility::Translate("debug/info_map_objects", true), count);
}

void DebugInfoWindow::Start() {
    // The debug mode lasts for the run; a world map built again shows the window as it stands.
    Owner().SetActive(G::debugMode);
}

void DebugInfoWindow::OnEnable() {
    StartRoutine(Loop());
}

Engine::Routine DebugInfoWindow::Loop() {
    for (;;) {
        Refresh();
        co_await Engine::Seconds(kRefreshSec);
    }
}

void DebugInfoWindow::Refresh() {
    Object& window = Owner();
    if (const auto* location = Engine::LocationManager::Find(); location && location->HasLocation())
        SetLine(window, "PositionText",
                PositionText(location->CurrentLocation().latitude, location->CurrentLocation().longitude));
    // Looked up, never made: the window is no reason for a seed download.
    const auto* seeds = Engine::World::Get().FindObjectOfType<GameSeedGetter>(true);
    SetLine(window, "SeedText",
            SeedText(seeds ? seeds->SeedInfoList() : std::vector<SeedInfo>{}, Engine::Clock::UnixTime()));
    const auto placed = Engine::World::Get().FindAllWithTag(kMapObjectTag);
    SetLine(window, "MapObjectText", MapObjectText(static_cast<int>(placed.size())));
    if (seeds) {
        if (Object* raw = window.FindDeep(GameSeedGetter::kDebugTextName);
            raw && raw->GetComponent<Ui::Label>()->GetText().empty())
            SetLine(window, GameSeedGetter::kDebugTextName, seeds->SeedInfoText());
    }
    // The map's loader keeps its own line up to date while it lives.
    if (auto* gen = Engine::World::Get().FindObjectOfType<MapItemGen>())
        if (Object* line = window.FindDeep("MapLoadingText"); line && !mapLoadingShown_) {
            gen->SetDebugText(line->GetComponent<Ui::Label>());
            mapLoadingShown_ = true;
        }
}

}  // namespace Quarn::Dev
