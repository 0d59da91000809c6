/*
 * Turns YAML text into named sky and particle looks, and puts a sky look onto the atmosphere and a
 * light. Both public readers go through ReadAll, which parses the text, hands each entry to
 * ReadSky or ReadParticles and collects the results. Small helpers fetch a field, check it and
 * report faults through StrictYaml. A fault ends the whole read, so the caller gets either a full
 * map or an exception.
 */
#include "platform/render/LookFiles.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/Object.h"
#include "platform/model/ModelLoader.h"
#include "platform/model/StrictYaml.h"
#include "platform/text/RichText.h"

namespace Engine {
namespace {

// A list or a map fails with the same message as a badly written colour. FailAt must not return,
// because the value is taken from `c` right after it.
glm::vec3 Color(const StrictYaml& y, const YAML::Node& node, std::string_view entry, std::string_view field) {
    auto c = node.IsScalar() ? ParseHexColor(node.Scalar()) : std::nullopt;
    if (!c) y.FailAt(node, entry, fmt::format("'{}' must be a colour \"#rrggbb\", in quotes", field));
    return glm::vec3(*c);
}

// Both ends of the range are accepted, so an opacity of exactly 0 or 1 passes.
float Within(const StrictYaml& y, const YAML::Node& node, std::string_view entry, std::string_view field, float lo,
             float hi) {
    const float v = y.Float(node, entry, field);
    if (v < lo || v > hi) y.FailAt(node, entry, fmt::format("'{}' must lie from {} to {}", field, lo, hi));
    return v;
}

// The result refers into the caller's field map, so that map must outlive it.
const YAML::Node& Need(const StrictYaml& y, const StrictYaml::Fields& f, std::string_view entry,
                       std::string_view field) {
    auto it = f.find(field);
    if (it == f.end()) y.Fail(entry, fmt::format("needs '{}'", field));
    return it->second;
}

// Each field is required, so the defaults in SkyLook never fill a gap in a file.
SkyLook ReadSky(const StrictYaml& y, const YAML::Node& node, const std::string& entry) {
    y.Enter(node);
    auto f = y.Map(node, entry, {"horizon", "zenith", "fog_start", "fog_end", "sun", "ambient", "shadow"});
    SkyLook s;
    s.horizon = Color(y, Need(y, f, entry, "horizon"), entry, "horizon");
    s.zenith = Color(y, Need(y, f, entry, "zenith"), entry, "zenith");
    s.fogStart = Within(y, Need(y, f, entry, "fog_start"), entry, "fog_start", 0.0f, 10000.0f);
    s.fogEnd = Within(y, Need(y, f, entry, "fog_end"), entry, "fog_end", 0.0f, 10000.0f);
    // Equal distances fail too, which keeps the span from start to end above zero: 40 and 40 is
    // refused, 40 and 41 passes.
    if (s.fogEnd <= s.fogStart) y.FailAt(f["fog_end"], entry, "'fog_end' must lie beyond 'fog_start'");

    const YAML::Node& sunNode = Need(y, f, entry, "sun");
    // The longer entry name goes into the messages: a fault in the sun of an entry called "dawn"
    // is reported under "dawn.sun".
    auto sun = y.Map(sunNode, entry + ".sun", {"color", "intensity", "elevation", "azimuth"});
    s.sunColor = Color(y, Need(y, sun, entry + ".sun", "color"), entry + ".sun", "color");
    s.sunIntensity = Within(y, Need(y, sun, entry + ".sun", "intensity"), entry + ".sun", "intensity", 0.0f, 4.0f);
    s.sunElevation = Within(y, Need(y, sun, entry + ".sun", "elevation"), entry + ".sun", "elevation", 0.0f, 90.0f);
    s.sunAzimuth = Within(y, Need(y, sun, entry + ".sun", "azimuth"), entry + ".sun", "azimuth", 0.0f, 360.0f);

    const YAML::Node& ambientNode = Need(y, f, entry, "ambient");
    auto ambient = y.Map(ambientNode, entry + ".ambient", {"sky", "ground"});
    s.skyAmbient = Color(y, Need(y, ambient, entry + ".ambient", "sky"), entry + ".ambient", "sky");
    s.groundAmbient = Color(y, Need(y, ambient, entry + ".ambient", "ground"), entry + ".ambient", "ground");

    const YAML::Node& shadowNode = Need(y, f, entry, "shadow");
    auto shadow = y.Map(shadowNode, entry + ".shadow", {"color", "opacity"});
    s.shadowColor = Color(y, Need(y, shadow, entry + ".shadow", "color"), entry + ".shadow", "color");
    s.shadowOpacity = Within(y, Need(y, shadow, entry + ".shadow", "opacity"), entry + ".shadow", "opacity", 0, 1);
    return s;
}

ParticleLook ReadParticles(const StrictYaml& y, const YAML::Node& node, const std::string& entry) {
    y.Enter(node);
    auto f = y.Map(node, entry, {"hang_on",  "box",           "rate",        "lifetime",  "lifetime_jitter",
                                 "speed",    "speed_jitter",  "spread",      "gravity",   "start_size",
                                 "end_size", "start_color",   "start_alpha", "end_color", "end_alpha",
                                 "additive", "max_particles", "burst",       "emit_for",  "on_top"});
    ParticleLook p;
    const YAML::Node& hang = Need(y, f, entry, "hang_on");
    p.hangOn = y.String(hang, entry, "hang_on");
    if (p.hangOn != "avatar" && p.hangOn != "camera" && p.hangOn != "seed" && p.hangOn != "effect")
        y.FailAt(hang, entry, "'hang_on' must be avatar, camera, seed or effect");
    auto box = y.Map(Need(y, f, entry, "box"), entry + ".box", {"center", "size"});
    p.boxCenter = y.Vec3(Need(y, box, entry + ".box", "center"), entry + ".box", "center");
    p.boxSize = y.Vec3(Need(y, box, entry + ".box", "size"), entry + ".box", "size");
    // Zero is allowed on each axis, so a box may be flat or shrink to a single point.
    if (p.boxSize.x < 0 || p.boxSize.y < 0 || p.boxSize.z < 0)
        y.FailAt(box["size"], entry + ".box", "'size' may not be below 0");

    ParticleSettings& s = p.settings;
    // An absent optional field leaves `out` untouched, so the default of the settings or the look
    // stands; an absent required one fails.
    auto number = [&](std::string_view field, float& out, float lo, float hi, bool required) {
        auto it = f.find(field);
        if (it == f.end()) {
            if (required) y.Fail(entry, fmt::format("needs '{}'", field));
            return;
        }
        out = Within(y, it->second, entry, field, lo, hi);
    };
    number("rate", s.rate, 0.0f, 10000.0f, true);
    number("lifetime", s.lifetime, 0.05f, 600.0f, true);
    number("lifetime_jitter", s.lifetimeJitter, 0.0f, 600.0f, false);
    number("speed", s.speed, 0.0f, 1000.0f, true);
    number("speed_jitter", s.speedJitter, 0.0f, 1000.0f, false);
    number("spread", s.spread, 0.0f, 180.0f, true);
    s.gravity = y.Vec3(Need(y, f, entry, "gravity"), entry, "gravity");
    number("start_size", s.startSize, 0.0f, 100.0f, true);
    number("end_size", s.endSize, 0.0f, 100.0f, true);
    // The file gives colour and alpha as separate fields, which are joined into one vec4 below.
    // Both alphas are required, so these starting values do not reach the result.
    float startAlpha = 1.0f, endAlpha = 1.0f;
    number("start_alpha", startAlpha, 0.0f, 1.0f, true);
    number("end_alpha", endAlpha, 0.0f, 1.0f, true);
    s.startColor = glm::vec4(Color(y, Need(y, f, entry, "start_color"), entry, "start_color"), startAlpha);
    s.endColor = glm::vec4(Color(y, Need(y, f, entry, "end_color"), entry, "end_color"), endAlpha);
    if (auto it = f.find("additive"); it != f.end()) s.additive = y.Bool(it->second, entry, "additive");
    if (auto it = f.find("on_top"); it != f.end()) s.onTop = y.Bool(it->second, entry, "on_top");
    const YAML::Node& most = Need(y, f, entry, "max_particles");
    // Read before 'burst', which it limits: with 'max_particles' at 200, a burst of 200 passes and
    // 201 fails.
    s.maxParticles = y.Int(most, entry, "max_particles");
    if (s.maxParticles < 1 || s.maxParticles > 10000) y.FailAt(most, entry, "'max_particles' must lie from 1 to 10000");
    if (auto it = f.find("burst"); it != f.end()) {
        p.burst = y.Int(it->second, entry, "burst");
        if (p.burst < 0 || p.burst > s.maxParticles)
            y.FailAt(it->second, entry, "'burst' must lie from 0 to 'max_particles'");
    }
    number("emit_for", p.emitFor, 0.0f, 600.0f, false);
    // These are the same for each look and not fields of the file. The settings get the size of
    // the box but not its centre, which stays in the look with `burst` and `emitFor` for whoever
    // starts the effect.
    s.worldSpace = true;
    s.loop = true;
    s.emitterSize = p.boxSize;
    return p;
}

// `read` is called with the parser, the node and the entry's name, so one loop serves both kinds
// of look.
template <typename Look, typename Reader>
std::map<std::string, Look, std::less<>> ReadAll(std::string_view fileName, std::string_view text, Reader read) {
    try {
        StrictYaml y{std::string(fileName)};
        YAML::Node root = y.Parse(text);
        if (!root.IsMap()) y.FailAt(root, "", "expected named entries");
        std::map<std::string, Look, std::less<>> out;
        // An entry is read and checked in full before it is stored. Should a name come twice,
        // emplace would keep the first.
        for (auto& [name, node] : y.Entries(root, "")) out.emplace(name, read(y, node, name));
        return out;
    } catch (const ModelError& e) {
        // Callers need to know only LookError; the message is carried over as it is. Exceptions of
        // other types pass through unchanged.
        throw LookError(e.what());
    }
}

}  // namespace

// The cosine of the elevation shortens the horizontal part, and the azimuth turns that part from
// +z towards +x, so the length is 1 without normalizing. With elevation 45 and azimuth 180 the sun
// stands towards (0, 0.71, -0.71) and the light travels along (0, -0.71, 0.71).
glm::vec3 SkyLook::SunDirection() const {
    const float e = glm::radians(sunElevation), a = glm::radians(sunAzimuth);
    const glm::vec3 towardSun{std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)};
    return -towardSun;
}

// The fog switch, the ground height and the sky's tint and rotation also keep their values.
void SkyLook::ApplyTo(Atmosphere& atmosphere) const {
    atmosphere.horizon = horizon;
    atmosphere.zenith = zenith;
    atmosphere.fogStart = fogStart;
    atmosphere.fogEnd = fogEnd;
    atmosphere.shadowColor = shadowColor;
    atmosphere.shadowOpacity = shadowOpacity;
}

void SkyLook::ApplyTo(Light& light) const {
    light.SetColor(sunColor);
    light.SetIntensity(sunIntensity);
    light.SetAmbient(skyAmbient, groundAmbient);
    // The sine of the elevation passes 0.999 at about 87.4 degrees; from there on +z serves as up
    // instead of +y.
    const glm::vec3 d = SunDirection();
    // Straight down has no heading of its own; any up that is not along it will do.
    const glm::vec3 up = std::abs(d.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    Object& owner = light.Owner();
    // LookAt is given a point, hence the owner's position plus the direction. Light::Direction()
    // reads the owner's forward axis, so turning the owner is what aims the light.
    owner.LookAt(owner.Position() + d, up);
}

std::map<std::string, SkyLook, std::less<>> ReadSkyLooks(std::string_view fileName, std::string_view text) {
    return ReadAll<SkyLook>(fileName, text, ReadSky);
}

std::map<std::string, ParticleLook, std::less<>> ReadParticleLooks(std::string_view fileName, std::string_view text) {
    return ReadAll<ParticleLook>(fileName, text, ReadParticles);
}

}  // namespace Engine
