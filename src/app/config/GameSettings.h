#pragma once

#include <string_view>

namespace Engine {
class Settings;
}

// Keys of the game's own deployment settings in settings.json. The server host, the data of the built-in server and
// the developer switch are the platform's keys; the cipher's key source is declared with the cipher.
namespace GameSettings {

inline constexpr std::string_view TwitterLink = "links.twitter";
inline constexpr std::string_view DiscordLink = "links.discord";
// The link put into the text of a shared item; empty: the text carries no link.
inline constexpr std::string_view ShareLink = "links.share";
// The web map a magic map shows its field's place on, given "?q=LAT,LON"; empty: the map shows no such button.
inline constexpr std::string_view MapLink = "links.map";
// Where the content download fetches its bundles; empty: the content shipped with the game.
inline constexpr std::string_view ContentAddress = "content.address";
// The mail address that error reports are prepared for; empty: no reports.
inline constexpr std::string_view ReportAddress = "report.address";
// The nickname under which the world map shows the developer's debug button; empty: nobody's.
inline constexpr std::string_view DeveloperNickname = "developer.nickname";
// Where the debug panel's spawn-grid test asks for seeds; empty: the game server's own seed address.
inline constexpr std::string_view DeveloperSeedServer = "developer.seed_server";

void Declare(Engine::Settings& settings);

}  // namespace GameSettings
