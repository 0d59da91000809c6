/*
 * Answers questions about addresses, links and time by passing them on to the settings, to
 * UnixTime, or to two texts held here for the built-in server. Those two start empty and then hold
 * whatever their setters stored last.
 */
#include "app/config/G.h"

#include "app/config/GameSettings.h"
#include "app/time/UnixTime.h"
#include "platform/io/Settings.h"

namespace {

// Constructed on first use, so the order in which the program's static objects are set up does not
// matter.
std::string& BuiltInServerDomain() {
    static std::string domain;
    return domain;
}

std::string& SideDomain() {
    static std::string domain;
    return domain;
}

// A setting that this run never declared (a tool, a test) reads as empty.
std::string SettingOrEmpty(std::string_view key) {
    auto& settings = Engine::Settings::Get();
    return settings.IsDeclared(key) ? settings.String(key) : std::string();
}

}  // namespace

std::string G::ServerDomain() {
    // A configured host wins and the stored address is then not looked at. With neither, the
    // result is empty, as it is until SetBuiltInServerDomain has been called.
    std::string host = SettingOrEmpty("server.host");
    return host.empty() ? BuiltInServerDomain() : host;
}

void G::SetBuiltInServerDomain(std::string hostAndPort) {
    BuiltInServerDomain() = std::move(hostAndPort);
}

// Unlike ServerDomain this never consults "server.host": a configured host does not change the
// answer.
std::string G::BuiltInSideServerDomain() {
    return SideDomain();
}

void G::SetBuiltInSideServerDomain(std::string hostAndPort) {
    SideDomain() = std::move(hostAndPort);
}

std::string G::TwitterURL() {
    return SettingOrEmpty(GameSettings::TwitterLink);
}

std::string G::ShareURL() {
    return SettingOrEmpty(GameSettings::ShareLink);
}

std::string G::DiscordURL() {
    return SettingOrEmpty(GameSettings::DiscordLink);
}

std::string G::MapURL() {
    return SettingOrEmpty(GameSettings::MapLink);
}

std::int64_t G::ToUnixTime(std::chrono::system_clock::time_point dateTime) {
    return UnixTime::FromDateTime(dateTime);
}

std::int64_t G::ToUnixTime(const Engine::LocalDateTime& dateTime) {
    return UnixTime::FromDateTime(dateTime);
}

std::int64_t G::GetUnixTime() {
    return UnixTime::Now();
}
