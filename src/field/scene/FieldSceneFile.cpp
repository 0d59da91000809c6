/*
 * Reads a field scene from YAML, a main file and any parts, and turns it into settings,
 * atmosphere, lights and objects. Load must come first: it fills docs_ with the main file in
 * front, where ReadSettings and BuildLights look for their sections, while BuildObjects goes
 * through all the documents. Load throws SceneError when a file cannot be read. The later steps
 * add to a list of problems and go on with fallbacks, so that one run can report many mistakes.
 * Section does the checking of keys and types for one mapping.
 */
#include "field/scene/FieldSceneFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "field/scene/SceneError.h"
#include "field/scene/SceneObjects.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/render/Light.h"
#include "platform/render/LookFiles.h"

namespace Quarn::Field::Scene {
namespace {

using Json = nlohmann::ordered_json;

// Reads one section of a file, naming what is wrong with it.
class Section {
  public:
    // Looks the section up by its JSON pointer and reports keys outside allowed. A missing section
    // is no problem: value_ stays null and the readers give their fallbacks. A section inside
    // something that is not a mapping counts as missing too, so only the outer one is reported.
    // doc and problems are held by reference and must outlive the Section.
    Section(const Engine::YamlDocument& doc, std::string pointer, std::vector<std::string>& problems,
            std::vector<std::string_view> allowed)
        : doc_(doc), pointer_(std::move(pointer)), problems_(problems) {
        const Json::json_pointer p{pointer_};
        if (!doc.Root().contains(p)) return;
        value_ = &doc.Root().at(p);
        if (!value_->is_object()) {
            Problem(pointer_, "must be a mapping");
            // With value_ null the readers see a missing section, so one problem is noted instead
            // of one for each key.
            value_ = nullptr;
            return;
        }
        for (const auto& [key, v] : value_->items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                Problem(pointer_ + "/" + key, fmt::format("unknown field '{}'", key));
    }

    bool Has(std::string_view key) const { return value_ && value_->contains(key); }
    const Json* Get(std::string_view key) const { return Has(key) ? &value_->at(std::string(key)) : nullptr; }
    void Problem(const std::string& at, std::string_view message) {
        problems_.push_back(fmt::format("{}: {}", doc_.Where(at), message));
    }
    std::string At(std::string_view key) const { return fmt::format("{}/{}", pointer_, key); }

    // Like the readers after it, treats a missing key as normal and a value of the wrong kind as a
    // problem that costs only that value: it is noted at the key's own place and the fallback is
    // used.
    float Number(std::string_view key, float fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (v->is_number()) return v->get<float>();
        Problem(At(key), fmt::format("'{}' must be a number", key));
        return fallback;
    }
    int Whole(std::string_view key, int fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (v->is_number_integer()) return v->get<int>();
        Problem(At(key), fmt::format("'{}' must be a whole number", key));
        return fallback;
    }
    bool Flag(std::string_view key, bool fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (v->is_boolean()) return v->get<bool>();
        Problem(At(key), fmt::format("'{}' must be true or false", key));
        return fallback;
    }
    std::string Text(std::string_view key, std::string fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (v->is_string()) return v->get<std::string>();
        Problem(At(key), fmt::format("'{}' must be a text", key));
        return fallback;
    }
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (v->is_array() && v->size() == 3 && (*v)[0].is_number() && (*v)[1].is_number() && (*v)[2].is_number())
            return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
        Problem(At(key), fmt::format("'{}' must be a list of three numbers", key));
        return fallback;
    }
    glm::vec3 Color(std::string_view key, glm::vec3 fallback) {
        // A value that is not a text is reported by Text and arrives here empty, so it is not
        // reported twice.
        const std::string text = Text(key, "");
        if (text.empty()) return fallback;
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if (text.size() == 7 && text[0] == '#') {
            glm::vec3 out;
            for (int i = 0; i < 3; ++i) {
                // The digit pairs start at 1, 3 and 5, after the '#'. The text #ff8000 gives 255,
                // 128 and 0, that is 1.0, about 0.502 and 0.0. A bad digit leaves the loop and
                // ends in the report below.
                const int hi = hex(text[1 + 2 * i]), lo = hex(text[2 + 2 * i]);
                if (hi < 0 || lo < 0) break;
                out[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
                if (i == 2) return out;
            }
        }
        Problem(At(key), fmt::format("'{}' must be a colour \"#rrggbb\"", key));
        return fallback;
    }
    template <Engine::NamedEnum E>
    E Enum(std::string_view key, E fallback) {
        const std::string text = Text(key, "");
        if (text.empty()) return fallback;
        if (auto value = Engine::ParseEnum<E>(text)) return *value;
        Problem(At(key), fmt::format("'{}' cannot be '{}'", key, text));
        return fallback;
    }

  private:
    const Engine::YamlDocument& doc_;
    std::string pointer_;
    std::vector<std::string>& problems_;
    const Json* value_ = nullptr;
};

// Sections a main file may have. include is used by Load and objects by BuildObjects, so
// ReadSettings only needs to know their names. A new section needs its key here, or it is reported
// as unknown.
const std::vector<std::string_view> kTopKeys{"field", "look", "camera", "player", "include", "objects"};
const std::vector<std::string_view> kPartKeys{"objects"};

struct LightSpec {
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float elevation = 45.0f;
    float azimuth = 180.0f;
};

// Colour and intensity fall back to what the caller chooses, the angles to 45 and 180 for every
// light.
LightSpec ReadLight(Section& s, glm::vec3 color, float intensity) {
    return {s.Color("color", color), s.Number("intensity", intensity), s.Number("elevation", 45),
            s.Number("azimuth", 180)};
}

Engine::Light& MakeLight(Engine::Object& group, const std::string& name, const LightSpec& spec) {
    // With elevation 45 and azimuth 180 the angles come to 45, 360 and 0; the full turn is the
    // same as a yaw of 0.
    Engine::Object& o = Engine::Object::Create(name, &group);
    // Elevation above the horizon and the azimuth from north, as the sky files give the sun.
    o.SetEulerAngles({spec.elevation, spec.azimuth + 180.0f, 0});
    auto& light = o.AddComponent<Engine::Light>();
    light.SetColor(spec.color);
    // The scene's intensity is the light's strength; the farm's light manager scales it by the hour.
    light.SetIntensity(1.0f);
    light.SetGain(spec.intensity);
    return light;
}

}  // namespace

std::filesystem::path FieldSceneFile::Folder() {
    return Engine::Paths::ContentRoot() / "scenes";
}

std::vector<std::string> FieldSceneFile::Names(const std::filesystem::path& scenesFolder) {
    std::vector<std::string> out;
    // With the error code a missing folder gives an empty list instead of an exception. Subfolders
    // are not entered, so the parts kept in a scene's own folder do not show up as scenes.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scenesFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Reads the main file, then the includes as listed, then the YAML files in the folder named after
// the scene. If Farm includes a.yaml and has Farm/2.yaml and Farm/10.yaml, docs_ holds Farm.yaml,
// a.yaml, Farm/10.yaml and Farm/2.yaml, since paths sort as text. Duplicates are kept, so a file
// of that folder should not be included as well.
FieldSceneFile FieldSceneFile::Load(const std::filesystem::path& scenesFolder, const std::string& name) {
    FieldSceneFile file;
    file.name_ = name;
    try {
        file.docs_.push_back(Engine::YamlDocument::ReadFile(scenesFolder / (name + ".yaml")));
        const Json& root = file.docs_.front().Root();
        std::vector<std::filesystem::path> parts;
        if (root.is_object() && root.contains("include")) {
            if (!root["include"].is_array())
                throw SceneError(fmt::format("{}: 'include' is a list of files", file.docs_.front().Where("/include")));
            for (const auto& part : root["include"]) {
                const std::string relative = part.is_string() ? part.get<std::string>() : std::string{};
                const std::filesystem::path p = std::filesystem::path(relative).lexically_normal();
                // The path is normalised first, so a/../b.yaml becomes b.yaml and passes, while
                // a/../../b.yaml becomes ../b.yaml and is refused. An entry that is not a text
                // became empty above and is refused here too.
                if (relative.empty() || p.is_absolute() || (!p.empty() && *p.begin() == ".."))
                    throw SceneError(fmt::format("{}: an include names a file of the scenes folder",
                                                 file.docs_.front().Where("/include")));
                parts.push_back(scenesFolder / p);
            }
        }
        std::vector<std::filesystem::path> folder;
        // A scene needs no folder of its own: the error goes to ec and the loop has nothing to
        // visit.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(scenesFolder / name, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".yaml") folder.push_back(entry.path());
        std::sort(folder.begin(), folder.end());
        parts.insert(parts.end(), folder.begin(), folder.end());
        for (const auto& part : parts) file.docs_.push_back(Engine::YamlDocument::ReadFile(part));
    } catch (const SceneError&) {
        // Passed on unchanged, as its message already gives the place. Other standard exceptions,
        // such as one from reading a file, become SceneError below, so callers have one type to
        // catch.
        throw;
    } catch (const std::exception& e) {
        throw SceneError(e.what());
    }
    return file;
}

// Besides returning the settings, this writes sky, fog and shadow straight into the current
// Atmosphere. Mistakes show only in problems, as the result is filled with fallbacks either way.
// If the main file is not a mapping, it returns before the atmosphere is touched.
FieldSceneSettings FieldSceneFile::ReadSettings(std::vector<std::string>& problems) const {
    FieldSceneSettings out;
    const Engine::YamlDocument& main = docs_.front();
    if (!main.Root().is_object()) {
        problems.push_back(fmt::format("{}: a scene file is a mapping", main.File()));
        return out;
    }
    for (const auto& [key, value] : main.Root().items())
        if (std::find(kTopKeys.begin(), kTopKeys.end(), key) == kTopKeys.end())
            problems.push_back(fmt::format("{}: unknown field '{}'", main.Where("/" + key), key));
    // Starts at 1, past the main file. A part that is not a mapping is skipped and the rest are
    // still checked.
    for (std::size_t i = 1; i < docs_.size(); ++i) {
        if (!docs_[i].Root().is_object()) {
            problems.push_back(fmt::format("{}: a scene part is a mapping with 'objects'", docs_[i].File()));
            continue;
        }
        for (const auto& [key, value] : docs_[i].Root().items())
            if (std::find(kPartKeys.begin(), kPartKeys.end(), key) == kPartKeys.end())
                problems.push_back(
                    fmt::format("{}: a scene part holds only objects, not '{}'", docs_[i].Where("/" + key), key));
    }

    using namespace Quarn::Field;
    Section field(main, "/field", problems,
                  {"type", "state", "genType", "fieldName", "readableName", "seed", "level", "rarity", "difficulty",
                   "expireTime", "unstable"});
    FieldDB::FieldParam& r = out.record;
    r.version = std::string(FieldDB::CurrentVersion);
    r.sceneName = name_;
    // none stands for a missing type and is caught after the record is filled. A misspelt type
    // therefore gives two problems, one from Enum and one from that check.
    r.type = field.Enum("type", FieldType::none);
    r.state = field.Enum("state", FieldState::share);
    r.genType = field.Enum("genType", GenType::unique);
    r.fieldName = field.Text("fieldName", name_);
    r.readableName = field.Text("readableName", "");
    r.seed = field.Whole("seed", 0);
    r.level = field.Whole("level", 1);
    r.rarity = field.Whole("rarity", 1);
    r.difficulty = field.Whole("difficulty", 1);
    r.expireTime = field.Whole("expireTime", 2147483647);
    r.unstable = field.Flag("unstable", false);
    if (r.type == FieldType::none)
        problems.push_back(fmt::format("{}: the field needs its type", main.Where("/field")));

    Section look(main, "/look", problems, {"light", "sky", "fog", "sun", "fills", "ambient", "shadow"});
    out.lightManager = look.Text("light", "fixed");
    if (out.lightManager != "fixed" && out.lightManager != "farm")
        look.Problem(look.At("light"), "'light' is farm or fixed");
    // Horizon, zenith and the fog and shadow colours keep what the atmosphere already holds when
    // left out; the tint, the fog distances and the shadow's opacity go to fixed values. Fog is
    // turned on even without a fog section.
    Engine::Atmosphere& air = Engine::Atmosphere::Current();
    Section sky(main, "/look/sky", problems, {"horizon", "zenith", "tint"});
    air.horizon = sky.Color("horizon", air.horizon);
    air.zenith = sky.Color("zenith", air.zenith);
    air.skyTint = sky.Color("tint", glm::vec3(0.5f));
    Section fog(main, "/look/fog", problems, {"color", "start", "end"});
    air.fogColor = fog.Color("color", air.fogColor);
    air.fogStart = fog.Number("start", 40.0f);
    air.fogEnd = fog.Number("end", 160.0f);
    air.fog = true;
    Section shadow(main, "/look/shadow", problems, {"color", "opacity"});
    air.shadowColor = shadow.Color("color", air.shadowColor);
    air.shadowOpacity = shadow.Number("opacity", 0.45f);
    air.groundHeight = 0.0f;

    Section camera(main, "/camera", problems,
                   {"distance", "pitch", "yaw", "minDistance", "maxDistance", "minPitch", "maxPitch"});
    out.camera.distance = camera.Number("distance", out.camera.distance);
    out.camera.pitch = camera.Number("pitch", out.camera.pitch);
    out.camera.yaw = camera.Number("yaw", out.camera.yaw);
    out.camera.minDistance = camera.Number("minDistance", out.camera.minDistance);
    out.camera.maxDistance = camera.Number("maxDistance", out.camera.maxDistance);
    out.camera.minPitch = camera.Number("minPitch", out.camera.minPitch);
    out.camera.maxPitch = camera.Number("maxPitch", out.camera.maxPitch);

    Section player(main, "/player", problems, {"at", "yaw"});
    out.playerStart = player.Vec3("at", glm::vec3(0.0f));
    out.playerYaw = player.Number("yaw", 0.0f);
    return out;
}

void FieldSceneFile::BuildLights(Engine::Object& group, std::vector<std::string>& problems) const {
    const Engine::YamlDocument& main = docs_.front();
    Section sun(main, "/look/sun", problems, {"color", "intensity", "elevation", "azimuth"});
    // The sun is made even without a section, then in a warm white at 0.55. The same light carries
    // the ambient colours of sky and ground.
    Engine::Light& light = MakeLight(group, "Sun", ReadLight(sun, {1.0f, 0.93f, 0.8f}, 0.55f));
    Section ambient(main, "/look/ambient", problems, {"sky", "ground"});
    light.SetAmbient(ambient.Color("sky", light.SkyAmbient()), ambient.Color("ground", light.GroundAmbient()));
    const Json::json_pointer fillsAt{"/look/fills"};
    if (!main.Root().contains(fillsAt)) return;
    const Json& fills = main.Root().at(fillsAt);
    // A list that is too long builds no fills at all, not just the first three; the sun is already
    // made by then.
    if (!fills.is_array() || fills.size() > 3) {
        problems.push_back(fmt::format("{}: 'fills' is a list of up to three lights", main.Where("/look/fills")));
        return;
    }
    for (std::size_t i = 0; i < fills.size(); ++i) {
        // Pointers count from 0 and names from 1, so /look/fills/0 becomes Fill 1. An entry that
        // is not a mapping is reported but still makes a white light of 0.06.
        Section fill(main, fmt::format("/look/fills/{}", i), problems, {"color", "intensity", "elevation", "azimuth"});
        MakeLight(group, fmt::format("Fill {}", i + 1), ReadLight(fill, glm::vec3(1.0f), 0.06f));
    }
}

// Takes the main file first, then the parts in Load's order, each with a SceneObjects of its own
// that is given the document it reads.
void FieldSceneFile::BuildObjects(std::vector<std::string>& problems) const {
    for (const Engine::YamlDocument& doc : docs_) {
        SceneObjects objects(doc, problems);
        objects.BuildList("/objects", nullptr);
    }
}

}  // namespace Quarn::Field::Scene
