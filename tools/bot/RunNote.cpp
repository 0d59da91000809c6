/*
 * Keeps a run's state as one JSON object on disk. Read looks up the same keys that Write puts
 * down, so a key renamed in one must be renamed in the other.
 */
#include "tools/bot/RunNote.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Bot {

std::filesystem::path RunNote::In(const std::filesystem::path& dataDir) {
    return dataDir / "bot-run.json";
}

std::optional<RunNote> RunNote::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // With exceptions off, broken text gives a discarded value, which fails the object test below.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("clock") || !j["clock"].is_number_integer()) return std::nullopt;
    RunNote note;
    // A place is required: at() throws without it. The other fields fall back to defaults when
    // absent, but one of the wrong type throws too and voids the whole note.
    try {
        note.clock = j.at("clock").get<long long>();
        note.seconds = j.value("seconds", 0.0);
        note.level = j.value("level", 0);
        note.latitude = j.at("latitude").get<double>();
        note.longitude = j.at("longitude").get<double>();
        note.weapon = j.value("weapon", std::string());
        note.strength = j.value("strength", 0);
        note.strikes = j.value("strikes", false);
        note.rations = j.value("rations", 0);
        note.dishes = j.value("dishes", 0);
        note.told = j.value("told", std::set<std::string>());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return note;
}

bool RunNote::Write(const std::filesystem::path& file) const {
    const nlohmann::json j = {
        {"clock", clock},         {"seconds", seconds}, {"level", level},       {"latitude", latitude},
        {"longitude", longitude}, {"weapon", weapon},   {"strength", strength}, {"strikes", strikes},
        {"rations", rations},     {"dishes", dishes},   {"told", told}};
    std::filesystem::path part = file;
    part += ".part";
    {
        // The inner scope closes the stream before the rename, and the flush reports a failed
        // write while the old note still stands.
        std::ofstream out(part, std::ios::trunc);
        if (!out) return false;
        out << j.dump(1) << '\n';
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    return !error;
}

}  // namespace Bot
