/*
 * Registers the game's deployment keys with the empty text as default, so a key left out of the
 * settings reads as "none". Until Declare has run, the link getters in G find their keys
 * undeclared and answer empty as well.
 */
#include "app/config/GameSettings.h"

#include <string>

#include "platform/io/Settings.h"

namespace GameSettings {

void Declare(Engine::Settings& settings) {
    settings.DeclareString(std::string(TwitterLink), "");
    settings.DeclareString(std::string(DiscordLink), "");
    settings.DeclareString(std::string(ShareLink), "");
    settings.DeclareString(std::string(MapLink), "");
    settings.DeclareString(std::string(ContentAddress), "");
    settings.DeclareString(std::string(ReportAddress), "");
    settings.DeclareString(std::string(DeveloperNickname), "");
    settings.DeclareString(std::string(DeveloperSeedServer), "");
}

}  // namespace GameSettings
