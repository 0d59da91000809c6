/*
 * Handles a tap on the player's house and looks up where that house stands in the map database.
 * The tap passes two guards, then stores WP and walked distance before asking for the scene
 * change.
 */
#include "worldmap/objects/MapHouse.h"

#include <cmath>

#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "story/quests/QuestManager.h"
#include "worldmap/WalkingLoggerComp.h"
#include "worldmap/placement/RowValues.h"

void MapHouse::OnClick() {
    if (RefuseWhenDisturbed()) return;
    if (!InReach()) return;
    Quarn::Quest::QuestManager::TryClearActiveQuestByName("tutorial_house");
    if (PlayerManager* player = Locator::GetPlayerManager()) {
        player->UpdateWPRecord();
        // Cut toward zero to whole metres: 812.9 is stored as 812.
        if (WalkingLoggerComp* logger = WalkingLoggerComp::Instance())
            logger->UpdateMeterInDB(static_cast<int>(std::trunc(player->Movedistance())));
    }
    // Comes last so that the records are written before the scene is left.
    if (Engine::World::Get().HasScene(kHouseScene)) Quarn::Scene::SceneChangeService(kHouseScene).CahangeScene();
}

std::optional<Engine::GeoPosition> MapHouse::GetCoordinates() {
    // Checked first because the select would fail on a database without the table.
    if (!DBHelper::HasTable(DBHelper::MapDBPath(), "map_object")) return std::nullopt;
    auto rows = DBHelper::Read(DBHelper::MapDBPath(),
                               "select lat, lon from map_object where type = 'house' order by id limit 1", {}, 2);
    if (rows.empty()) return std::nullopt;
    auto lat = RowValues::Number<double>(rows[0][0]);
    auto lon = RowValues::Number<double>(rows[0][1]);
    // A row whose latitude or longitude does not parse counts as no house.
    if (!lat || !lon) return std::nullopt;
    return Engine::GeoPosition{*lat, *lon};
}
