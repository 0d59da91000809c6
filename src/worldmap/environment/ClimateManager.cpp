/*
 * Turns calendar values and a place into a weather. FieldClimate, SnowMountainClimate and
 * MapClimate work on their arguments alone, with no clock, random draw or stored state, so equal
 * input gives equal weather. The Get functions collect those arguments from the managers, the
 * event and the clock and pass them on. FieldClimate hands a snow dungeon over to
 * SnowMountainClimate.
 */
#include "worldmap/environment/ClimateManager.h"

#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "story/GameEvent.h"
#include "story/Xmas2019.h"

namespace Quarn::EnvironmentEffect {

using Climate = ClimateManager::Climate;
using Season = GameTime::Season;
using Week = GameTime::Week;
using Quarn::Field::FieldType;

// Outdoors each week value but fire_day gives a snowstorm, and that includes none.
Climate ClimateManager::SnowMountainClimate(bool onIndoorFloor, Week week) {
    if (onIndoorFloor) return Climate::none;
    return week == Week::fire_day ? Climate::snow : Climate::snowstorm;
}

Climate ClimateManager::FieldClimate(Season season, int monthDay, const FieldPlace& place) {
    // Tested ahead of the season, so the event's snow also falls on days that would be rainy.
    if (place.xmasEvent && place.fieldType == FieldType::farm) return Climate::snow;
    if (place.fieldType == FieldType::snow_dungeon) return SnowMountainClimate(place.onIndoorFloor, place.week);
    // Days 3, 6, 9 and so on are rainy: day 6 of winter gives rain, day 7 gives snow, and day 7 of
    // spring is clear.
    const bool rainy = monthDay % 3 == 0;
    switch (season) {
        case Season::spring:
        case Season::summer:
        case Season::fall:
            return rainy ? Climate::rain : Climate::clear;
        case Season::winter:
            return rainy ? Climate::rain : Climate::snow;
        default:
            return Climate::clear;
    }
}

// The week days differ from those of the snow dungeon: fire_day is clear here but brings snow
// there.
Climate ClimateManager::MapClimate(Week week, WorldMap::Areas::AreaType areaType) {
    if (areaType != WorldMap::Areas::AreaType::snowfield) return Climate::none;
    switch (week) {
        case Week::thunder_day:
        case Week::dark_day:
            return Climate::snowstorm;
        case Week::fire_day:
            return Climate::clear;
        case Week::light_day:
        case Week::wind_day:
        case Week::water_day:
        case Week::ground_day:
            return Climate::snow;
        default:
            return Climate::none;
    }
}

bool ClimateManager::OnIndoorFloor(Quarn::Field::FieldPlayer* fieldPlayer) {
    // The flag the figure keeps from its last look at the floors: after a warp and a doorway it looks again.
    return fieldPlayer && fieldPlayer->IsIndoor(false);
}

Climate ClimateManager::GetClimate(Season season, int monthDay, Quarn::Field::FieldManager* fieldManager,
                                   Quarn::Field::FieldPlayer* fieldPlayer) {
    FieldPlace place;
    place.xmasEvent = GameEvent::IsOnEvent(Xmas2019::Name);
    // Without a manager the type is none, which matches neither special place and falls through to
    // the season.
    place.fieldType = fieldManager ? fieldManager->CurrentFieldType() : FieldType::none;
    place.onIndoorFloor = OnIndoorFloor(fieldPlayer);
    place.week = GameTime::GetWeek();
    return FieldClimate(season, monthDay, place);
}

Climate ClimateManager::GetSnowMountainClimate(Quarn::Field::FieldPlayer* fieldPlayer) {
    return SnowMountainClimate(OnIndoorFloor(fieldPlayer), GameTime::GetWeek());
}

Climate ClimateManager::GetMapClimate(const GameTime::DateInfo& dateInfo, WorldMap::Areas::AreaType areaType) {
    return MapClimate(dateInfo.week, areaType);
}

}  // namespace Quarn::EnvironmentEffect
