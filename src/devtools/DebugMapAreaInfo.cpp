/*
 * Writes the map area at the device position onto the label beside this component, from a routine
 * that each enabling starts.
 */
#include "devtools/DebugMapAreaInfo.h"

#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/location/LocationManager.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "worldmap/areas/MapAreaQueryService.h"

namespace Quarn::Dev {

std::string DebugMapAreaInfo::Text(const WorldMap::Areas::MapArea& area) {
    return Engine::FormatText("Area Info {0}({1})", Engine::EnumName(area.GetAreaType()), area.AreaNum());
}

void DebugMapAreaInfo::Refresh() {
    const Engine::LocationManager* location = Engine::LocationManager::Find();
    auto* label = Owner().GetComponent<Engine::Ui::Label>();
    // Without a position or a label the method leaves early, so the label keeps the last area it
    // showed.
    if (!location || !location->HasLocation() || !label) return;
    const Engine::Coordinates& at = location->CurrentLocation();
    label->SetText(Text(WorldMap::Areas::MapAreaQueryService::Instance().GetMapArea(at.latitude, at.longitude)));
}

void DebugMapAreaInfo::OnEnable() {
    StartRoutine(Loop());
}

Engine::Routine DebugMapAreaInfo::Loop() {
    for (;;) {
        // Refreshing before the wait fills the label at once instead of a period later.
        Refresh();
        co_await Engine::Seconds(kRefreshSec);
    }
}

}  // namespace Quarn::Dev
