/*
 * Serves two developer checks: logging when the seed server's seeds expire, and standing orbs on
 * the map cells that roll a six. LogServerSeeds fetches the answer and leaves the parsing to
 * SeedExpiries, which needs no network. PlaceOrbs changes the scene, while DrawOrbs only works out
 * cells and colours. RegisterTemplate has to run before PlaceOrbs, which makes its orbs from that
 * template. DrawOrbs reseeds the global generator, so draws made elsewhere afterwards continue
 * from the last cell's state.
 */
#include "devtools/DebugSpawnGrid.h"

#include <fmt/format.h>

#include <charconv>
#include <glm/gtc/quaternion.hpp>

#include "app/config/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Settings.h"
#include "platform/net/Http.h"
#include "platform/render/MeshRenderer.h"
#include "ui/EntityHUD.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/seeds/GameSeedGetter.h"
#include "worldmap/spawner/MapItemGen.h"

namespace Quarn::Dev {

namespace {

using Engine::Object;

constexpr std::string_view kOrbModel = "Models/debug_test_orb";
// How much of its colour an orb gives off: enough to stand out against the map at dusk.
constexpr float kGlow = 0.7f;
// The least brightness of an orb's colour channels, so that no orb comes out near black.
constexpr float kFloor = 0.35f;

// Takes the text only if it is a number from first to last character: "300" gives 300, while "",
// "300s", " 300" and "+300" give nothing, as does a value too large for 64 bits.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps empty fields, so the count shows a malformed line: "5M,,7" gives three fields, the middle
// one empty. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

void Colour(Object& orb, const DebugSpawnGrid::Orb& at) {
    const glm::vec3 colour{at.r, at.g, at.b};
    for (auto* mesh : orb.GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        mesh->Material().tint = glm::vec4(colour, 1.0f);
        mesh->Material().emission = colour * kGlow;
    }
}

}  // namespace

void DebugSpawnGrid::RegisterTemplate() {
    Engine::Templates::Register(std::string(kOrbTemplatePath), [](Object& root) {
        // PlaceOrbs finds the orbs of an earlier run by this tag; without it they would pile up.
        root.SetTag(std::string(kOrbTag));
        Engine::Templates::Instantiate(kOrbModel, &root);
    });
}

std::string DebugSpawnGrid::SeedServerUrl() {
    const Engine::Settings& settings = Engine::Settings::Get();
    // An undeclared setting is treated as an empty one, and both lead to the game server's
    // address.
    std::string url = settings.IsDeclared(GameSettings::DeveloperSeedServer)
                          ? settings.String(GameSettings::DeveloperSeedServer)
                          : std::string();
    return url.empty() ? GameSeedGetter::SeedURL() : url;
}

std::int64_t DebugSpawnGrid::SeedExpiry(std::string_view label, std::int64_t start) {
    if (label == "5M") return start + 300;
    if (label == "1H") return start + 3600;
    if (label == "1D") return start + 86400;
    // A label "600" with start 1000 gives 1600; zero, a negative number or an unknown word falls
    // through to -1.
    if (std::optional<std::int64_t> period = WholeNumber(label); period && *period > 0) return start + *period;
    return -1;
}

std::vector<std::int64_t> DebugSpawnGrid::SeedExpiries(std::string_view body) {
    std::vector<std::int64_t> expiries;
    while (!body.empty()) {
        std::size_t end = body.find('\n');
        std::string_view line = body.substr(0, end);
        // The last line may lack its newline. Then the whole rest is dropped, since npos + 1 wraps
        // to 0 and would remove nothing, leaving the loop without an end.
        body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
        // Accepts lines that end in "\r\n"; a leftover '\r' would make the start field fail as a
        // number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::vector<std::string_view> fields = Fields(line);
        std::optional<std::int64_t> start = fields.size() == 3 ? WholeNumber(fields[2]) : std::nullopt;
        if (!start) {
            Engine::Log::Warning("seed server: not a seed line: {}", line);
            continue;
        }
        // "1H,77,1000" adds 4600. The label is not checked beforehand, so an unknown one with a
        // good start still adds an entry, -1.
        expiries.push_back(SeedExpiry(fields[0], *start));
    }
    return expiries;
}

Engine::Routine DebugSpawnGrid::LogServerSeeds() {
    Engine::Net::HttpRequest request = Engine::Net::Http::Get(SeedServerUrl());
    co_await request;
    // Status 0 means that no HTTP answer came, so the request's error is the only thing to report.
    if (request.Status() == 0) {
        Engine::Log::Error("seed server: {}", Engine::EnumName(request.Error()));
        co_return;
    }
    if (request.Status() != 200) {
        Engine::Log::Error("seed server: status {}", request.Status());
        co_return;
    }
    for (std::int64_t expiry : SeedExpiries(request.Body())) Engine::Log::Info("{}", expiry);
}

std::int32_t DebugSpawnGrid::CellSeed(double cellLat, double cellLon) {
    // A server seed of 0 leaves just the cell's own share of the spawner's sum.
    return MapItemGen::CellSeed(0, cellLat, cellLon);
}

std::vector<DebugSpawnGrid::Orb> DebugSpawnGrid::DrawOrbs(Engine::GeoPosition position) {
    Engine::Random& random = Engine::Random::Global();
    std::vector<Orb> orbs;
    for (const Engine::GeoPosition& cell : MapItemGen::CellCorners(position)) {
        // Seeding for each cell makes roll and colour depend on the cell alone, so a cell looks
        // the same on every run. The roll must stay the first draw and the channels must keep
        // their order, or the picture changes.
        random.InitState(CellSeed(cell.latitude, cell.longitude));
        if (random.Range(1, 7) != 6) continue;
        Orb orb{cell.latitude, cell.longitude, 0, 0, 0};
        // Maps a draw from 0 to 1 onto kFloor to 1: 0 gives 0.35 and 0.5 gives 0.675.
        orb.r = kFloor + (1.0f - kFloor) * random.Value();
        orb.g = kFloor + (1.0f - kFloor) * random.Value();
        orb.b = kFloor + (1.0f - kFloor) * random.Value();
        orbs.push_back(orb);
    }
    return orbs;
}

std::vector<Object*> DebugSpawnGrid::PlaceOrbs(Engine::GeoPosition position) {
    for (Object* old : Engine::World::Get().FindAllWithTag(kOrbTag)) Object::Destroy(*old);

    // The rounded values serve the log alone; DrawOrbs gets the position as it came.
    const double lat = MapItemGen::ToRoundDown(position.latitude, 3);
    const double lon = MapItemGen::ToRoundDown(position.longitude, 3);
    Engine::Log::Info("lat={},lon={},taniLat={},taniLon={}", lat, lon, kUnit, kUnit);
    Engine::Log::Info("{:.1f} {:.1f}", lat / kUnit, lon / kUnit);

    std::vector<Object*> placed;
    for (const Orb& orb : DrawOrbs(position)) {
        // The flat map's y becomes the scene's z, as the scene's y is the height.
        const glm::dvec2 at = WorldMap::Areas::MapAreaUtil::ToWorld(orb.latitude, orb.longitude);
        Object* made = Engine::Templates::Instantiate(
            kOrbTemplatePath, {static_cast<float>(at.x), kOrbHeight, static_cast<float>(at.y)}, glm::quat(1, 0, 0, 0));
        if (!made) continue;
        Colour(*made, orb);
        made->AddComponent<EntityHUD>().SetText(fmt::format("{:.4f},{:.4f}", orb.latitude, orb.longitude));
        placed.push_back(made);
    }
    Engine::Log::Info("spawn grid: {} test orbs", placed.size());
    return placed;
}

}  // namespace Quarn::Dev
