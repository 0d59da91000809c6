#pragma once

#include "app/time/GameTime.h"
#include "platform/core/Enum.h"
#include "worldmap/areas/AreaType.h"
#include "worldmap/entrances/FieldKinds.h"

namespace Quarn::Field {
class FieldManager;
class FieldPlayer;
}  // namespace Quarn::Field

namespace Quarn::EnvironmentEffect {

// The weather of a day and a place: the calendar of the game clock decides it, so every player has the same.
class ClimateManager {
  public:
    ENGINE_NESTED_ENUM(Climate, int, none = 0, clear = 1, snow = 2, rain = 3, storm = 4, snowstorm = 5, typhoon = 6)

    // What the field rule needs to know of the field it is in.
    struct FieldPlace {
        bool xmasEvent = false;  // the farm's Christmas event is on
        Quarn::Field::FieldType fieldType = Quarn::Field::FieldType::none;
        bool onIndoorFloor = false;  // the field player stands under a roof
        GameTime::Week week = GameTime::Week::none;
    };

    // The weather of a field: the farm's Christmas snow, the snow mountain's own, else the season's.
    static Climate FieldClimate(GameTime::Season season, int monthDay, const FieldPlace& place);
    static Climate SnowMountainClimate(bool onIndoorFloor, GameTime::Week week);
    // Snow or a snowstorm by the week day in a snowfield; no weather anywhere else on the map.
    static Climate MapClimate(GameTime::Week week, WorldMap::Areas::AreaType areaType);

    // The same rules, reading the place from the field's manager and player and the clock.
    static Climate GetClimate(GameTime::Season season, int monthDay, Quarn::Field::FieldManager* fieldManager,
                              Quarn::Field::FieldPlayer* fieldPlayer);
    static Climate GetSnowMountainClimate(Quarn::Field::FieldPlayer* fieldPlayer);
    static Climate GetMapClimate(const GameTime::DateInfo& dateInfo, WorldMap::Areas::AreaType areaType);

    // Whether the field player stands on a floor under a roof, as its last look at the nearest floor found.
    static bool OnIndoorFloor(Quarn::Field::FieldPlayer* fieldPlayer);
};

}  // namespace Quarn::EnvironmentEffect
