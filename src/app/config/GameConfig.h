#pragma once

#include <optional>
#include <string_view>

// The player's own settings. Each is the flag of its name (absent or 0 is off, anything else on; the switches store 1
// or 0), mirrored here so that the rest of the game reads it without a query.
class GameConfig {
  public:
    static constexpr std::string_view DungeonSpeedUPName = "DungeonSpeedUP";
    static constexpr std::string_view MuteName = "Mute";

    // Walk faster in dungeons, by DungeonSpeedUPRate.
    static inline bool DungeonSpeedUP = false;
    static inline float DungeonSpeedUPRate = 2.5f;
    // No value until the settings are loaded; the speaker then loads them itself.
    static inline std::optional<bool> Mute;

    // The walking-speed meter of the world map, for developers only.
    static bool ShowSpeed();

    // True when the status database has the flag table.
    static bool HasTable();
    // Reads both settings. Without the flag table Mute is off and DungeonSpeedUP keeps its value.
    static void LoadConfig();
    // The settings window's two switches.
    static void OnMute(bool b);
    static void OnDungeonSpeedUP(bool b);
    // Makes the field's walkers take the current setting.
    static void ApplyDungeonSpeedUP();
};
