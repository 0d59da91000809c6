/*
 * Turns the YAML text of a model or a palette into a ModelDef or a Palette, and throws ModelError
 * at the first broken rule. A ModelReader handles one model: it resolves colours while it reads
 * the parts, sorts the parts parents-first, and only then reads points and states, whose part
 * names become indices into the sorted list. StrictYaml carries the file name and the current line
 * for the messages, so the reader enters an entry, or sets its line again, before it reports a
 * fault there.
 */
#include "platform/model/ModelLoader.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <sstream>

#include "platform/model/ShapeFields.h"
#include "platform/model/StrictYaml.h"

namespace Engine {
namespace {

// "#rrggbb", or "#rgb" where each digit stands for itself twice.
std::optional<glm::vec4> ParseHex(std::string_view s) {
    // The length is tested first, so an empty string does not reach s[0]. Malformed text gives
    // nothing instead of an error, which lets Color go on to try it as a colour name.
    if ((s.size() != 7 && s.size() != 4) || s[0] != '#') return std::nullopt;
    const bool shortForm = s.size() == 4;
    glm::vec4 c{1.0f};
    // "#f80" is read as the pairs ff, 88 and 00, so 255, 136 and 0, stored as 1.0, about 0.53 and
    // 0.0. The fourth component keeps the 1.0 it was filled with.
    for (std::size_t i = 0; i < 3; ++i) {
        unsigned value = 0;
        for (char ch : shortForm ? std::string(2, s[1 + i]) : std::string(s.substr(1 + 2 * i, 2))) {
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        c[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    return c;
}

// Takes hex values only, so one named colour cannot refer to another. Palette files and a model's
// own 'colors' both come through here.
Palette ReadColors(const StrictYaml& y, const YAML::Node& node, std::string_view entry) {
    Palette out;
    for (auto& [name, value] : y.Entries(node, entry)) {
        auto c = value.IsScalar() ? ParseHex(value.Scalar()) : std::nullopt;
        // FailAt must not return: the next line dereferences `c`.
        if (!c) y.FailAt(value, fmt::format("colour '{}'", name), "must be \"#rrggbb\" or \"#rgb\", in quotes");
        out.emplace(name, *c);
    }
    return out;
}

// Reads one model; the parts come out in file order and are put parents-first at the end.
class ModelReader {
  public:
    // "models/knight.yaml" gives the model name "knight". Without a '/', rfind returns npos and
    // npos + 1 wraps to 0, so the whole name is kept; only the last extension is cut, so
    // "a.b.yaml" becomes "a.b".
    ModelReader(std::string_view fileName, const Palettes& palettes) : y_(std::string(fileName)), palettes_(palettes) {
        std::string_view stem = fileName.substr(fileName.rfind('/') + 1);
        model_.name = std::string(stem.substr(0, stem.rfind('.')));
    }

    // Call it once per reader: it moves the model out at the end, and names_, lines_ and colors_
    // still hold what was read.
    ModelDef Read(std::string_view text) {
        YAML::Node root = y_.Parse(text);
        auto top = y_.Map(root, "", {"palette", "colors", "parts", "points", "states"});
        if (auto it = top.find("palette"); it != top.end()) {
            std::string name = y_.String(it->second, "", "palette");
            auto palette = palettes_.find(name);
            if (palette == palettes_.end()) y_.FailAt(it->second, "", fmt::format("no palette named '{}'", name));
            // Points into the caller's palettes, which must therefore outlive the reader.
            palette_ = &palette->second;
        }
        // Both colour sources have to be in place before ReadParts, because Color looks names up
        // at once.
        if (auto it = top.find("colors"); it != top.end()) colors_ = ReadColors(y_, it->second, "colors");
        if (!top.count("parts")) y_.Fail("", "a model needs 'parts'");
        // Parts come before points and states, since PartNamed can only find parts that Order has
        // already put into model_.
        ReadParts(y_.Sequence(top["parts"], "", "parts"));
        if (top.count("points")) ReadPoints(y_.Sequence(top["points"], "", "points"));
        if (top.count("states")) ReadStates(y_.Sequence(top["states"], "", "states"));
        return std::move(model_);
    }

  private:
    // Checks against names_, which parts and points share, so a point cannot reuse the name of a
    // part. The index only serves the message when the entry has no name to show.
    std::string Name(const StrictYaml::Fields& f, std::string_view list, std::size_t index) {
        auto it = f.find("name");
        std::string entry = fmt::format("{}[{}]", list, index);
        if (it == f.end()) y_.Fail(entry, "needs a 'name'");
        std::string name = y_.String(it->second, entry, "name");
        if (name.find('/') != std::string::npos)
            y_.FailAt(it->second, entry, fmt::format("name '{}' may not hold '/'", name));
        for (const auto& seen : names_)
            if (seen == name) y_.FailAt(it->second, entry, fmt::format("name '{}' is used twice", name));
        names_.push_back(name);
        return name;
    }

    // Fields that are left out keep the defaults of ModelTransform. A single number for 'scale'
    // applies to all three axes, so 2 becomes (2, 2, 2); negative factors pass, but a 0 on any
    // axis is refused.
    ModelTransform ReadTransform(const StrictYaml::Fields& f, const std::string& entry) {
        ModelTransform t;
        if (auto it = f.find("position"); it != f.end()) t.position = y_.Vec3(it->second, entry, "position");
        if (auto it = f.find("rotation"); it != f.end()) t.rotation = y_.Vec3(it->second, entry, "rotation");
        if (auto it = f.find("scale"); it != f.end()) {
            t.scale = it->second.IsScalar() ? glm::vec3(y_.Float(it->second, entry, "scale"))
                                            : y_.Vec3(it->second, entry, "scale");
            if (t.scale.x == 0.0f || t.scale.y == 0.0f || t.scale.z == 0.0f)
                y_.FailAt(it->second, entry, "'scale' may not be 0");
        }
        return t;
    }

    // Tries hex first, then the model's own colours, then the palette, so a model can override a
    // palette colour by defining the same name.
    glm::vec4 Color(const YAML::Node& node, const std::string& entry) {
        if (node.IsScalar()) {
            const std::string& s = node.Scalar();
            if (auto c = ParseHex(s)) return *c;
            if (auto it = colors_.find(s); it != colors_.end()) return it->second;
            if (palette_)
                if (auto it = palette_->find(s); it != palette_->end()) return it->second;
            y_.FailAt(node, entry, fmt::format("no colour named '{}'", s));
        }
        // Reached when the value is not a scalar. An unquoted #rrggbb ends up here too, because
        // YAML takes the '#' after a space as the start of a comment and leaves the value null.
        y_.FailAt(node, entry, "'color' must be a colour name or \"#rrggbb\", in quotes");
    }

    // Reads the parts into a local list and keeps parent names as text, since a parent may stand
    // further down the file. Order resolves them once the whole list is known.
    void ReadParts(const YAML::Node& list) {
        std::vector<ModelPart> parts;
        std::vector<std::string> parents;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const YAML::Node& node = list[i];
            y_.Enter(node);
            // One line number per part, in file order, so lines_[i] belongs to parts[i] in Order.
            lines_.push_back(y_.Line());
            std::string entry = fmt::format("parts[{}]", i);
            // Uses the name for messages before it has been checked, so that a bad shape or an
            // unknown field is already reported under the part's name.
            if (node.IsMap() && node["name"] && node["name"].IsScalar())
                entry = fmt::format("part '{}'", node["name"].Scalar());
            // The shape decides which other fields a part may have.
            const ShapeFields* shape = nullptr;
            // The shape is looked at ahead of the Map call, because the list of allowed fields
            // given to Map depends on it. A part without a shape is valid and just carries a
            // transform for its children.
            if (node.IsMap() && node["shape"]) {
                std::string kind = y_.String(node["shape"], entry, "shape");
                shape = FindShapeFields(kind);
                if (!shape) y_.Fail(entry, fmt::format("unknown shape '{}'", kind));
            }
            std::vector<std::string_view> allowed = {"name",     "parent", "shape", "position",
                                                     "rotation", "scale",  "color", "offset"};
            if (shape) allowed.insert(allowed.end(), shape->fields.begin(), shape->fields.end());
            auto f = y_.Map(node, entry, allowed);
            ModelPart part;
            part.name = Name(f, "parts", i);
            entry = fmt::format("part '{}'", part.name);
            part.rest = ReadTransform(f, entry);
            if (shape) {
                part.shape = ReadShape(y_, *shape, f, entry);
                if (auto it = f.find("offset"); it != f.end()) part.shape.offset = y_.Vec3(it->second, entry, "offset");
                // The colour is only required with a shape; a part without one may still give a
                // colour, which then has to resolve like any other.
                if (!f.count("color")) y_.Fail(entry, "a part with a shape needs a 'color'");
            } else if (f.count("offset")) {
                y_.Fail(entry, "'offset' moves a shape, and this part has none");
            }
            if (auto it = f.find("color"); it != f.end()) part.color = Color(it->second, entry);
            // An empty string marks a part without a parent.
            parents.push_back(f.count("parent") ? y_.String(f["parent"], entry, "parent") : "");
            parts.push_back(std::move(part));
        }
        Order(std::move(parts), parents);
    }

    // Puts every part after its parent, keeping file order otherwise, and turns parent names into indices.
    void Order(std::vector<ModelPart> parts, const std::vector<std::string>& parents) {
        auto indexOf = [&](const std::string& name) {
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (parts[i].name == name) return static_cast<int>(i);
            return -1;
        };
        // Holds positions in the file's order, not in the sorted model; `placed` below translates
        // from the one to the other, with -1 for a part not yet placed.
        std::vector<int> parentOf(parts.size(), -1);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parents[i].empty()) continue;
            parentOf[i] = indexOf(parents[i]);
            if (parentOf[i] < 0) {
                // The reader has moved past the whole list by now, so the line has to be set back
                // to the part at fault.
                y_.SetLine(lines_[i]);
                y_.Fail(fmt::format("part '{}'", parts[i].name), fmt::format("no part named '{}'", parents[i]));
            }
        }
        std::vector<int> placed(parts.size(), -1);
        while (model_.parts.size() < parts.size()) {
            bool progress = false;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // Skips parts that are already placed and parts still waiting for their parent.
                if (placed[i] >= 0 || (parentOf[i] >= 0 && placed[static_cast<std::size_t>(parentOf[i])] < 0)) continue;
                placed[i] = static_cast<int>(model_.parts.size());
                model_.parts.push_back(parts[i]);
                model_.parts.back().parent = parentOf[i] < 0 ? -1 : placed[static_cast<std::size_t>(parentOf[i])];
                progress = true;
            }
            // A pass that places nothing means the remaining parents form a loop, a part naming
            // itself included. Without this check the while loop would not end.
            if (!progress) {
                for (std::size_t i = 0; i < parts.size(); ++i)
                    if (placed[i] < 0) {
                        y_.SetLine(lines_[i]);
                        y_.Fail(fmt::format("part '{}'", parts[i].name), "its parents lead back to itself");
                    }
            }
        }
    }

    // Gives an index into the sorted parts, so it is only valid after Order has run. `what` names
    // the field in the message.
    int PartNamed(const std::string& name, const std::string& entry, std::string_view what) {
        int index = model_.PartIndex(name);
        if (index < 0) y_.Fail(entry, fmt::format("{}: no part named '{}'", what, name));
        return index;
    }

    void ReadPoints(const YAML::Node& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            y_.Enter(list[i]);
            auto f = y_.Map(list[i], fmt::format("points[{}]", i), {"name", "parent", "position", "rotation", "scale"});
            ModelPoint point;
            point.name = Name(f, "points", i);
            std::string entry = fmt::format("point '{}'", point.name);
            point.transform = ReadTransform(f, entry);
            // Without a 'parent' the point keeps the default that ModelPoint gives it.
            if (f.count("parent")) point.parent = PartNamed(y_.String(f["parent"], entry, "parent"), entry, "parent");
            model_.points.push_back(std::move(point));
        }
    }

    void ReadStates(const YAML::Node& list) {
        // State names are kept apart from names_, so a state may share its name with a part or a
        // point.
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string entry = fmt::format("states[{}]", i);
            y_.Enter(list[i]);
            auto f = y_.Map(list[i], entry, {"name", "length", "loop", "keys"});
            ModelState state;
            if (!f.count("name")) y_.Fail(entry, "needs a 'name'");
            state.name = y_.String(f["name"], entry, "name");
            entry = fmt::format("state '{}'", state.name);
            for (const auto& s : seen)
                if (s == state.name) y_.Fail(entry, "the name is used twice");
            seen.push_back(state.name);
            if (!f.count("length")) y_.Fail(entry, "needs a 'length' in seconds");
            state.length = y_.Float(f["length"], entry, "length");
            if (state.length <= 0.0f) y_.Fail(entry, "'length' must be more than 0");
            if (f.count("loop")) state.loop = y_.Bool(f["loop"], entry, "loop");
            // A state without keys is allowed; SamplePose then leaves the parts at rest.
            if (f.count("keys"))
                for (auto& [part, keys] : y_.Entries(f["keys"], entry))
                    state.tracks.push_back(ReadTrack(part, keys, entry));
            model_.states.push_back(std::move(state));
        }
    }

    // Reads the keys of one part. Key values are relative to the rest pose: SamplePose adds the
    // position and multiplies the rotation and scale, so a scale of 1 changes nothing.
    ModelTrack ReadTrack(const std::string& part, const YAML::Node& list, const std::string& stateEntry) {
        ModelTrack track;
        y_.Enter(list);
        track.part = PartNamed(part, stateEntry, "keys");
        // Called for its check alone: the keys must form a list before the loop indexes them.
        y_.Sequence(list, fmt::format("{} keys '{}'", stateEntry, part), "keys");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string entry = fmt::format("{} keys '{}'[{}]", stateEntry, part, i);
            y_.Enter(list[i]);
            auto f = y_.Map(list[i], entry, {"time", "position", "rotation", "scale", "ease"});
            ModelKey key;
            if (!f.count("time")) y_.Fail(entry, "needs a 'time' from 0 to 1");
            key.time = y_.Float(f["time"], entry, "time");
            // Times are fractions of the state, not seconds: in a state of 2 seconds, a key at
            // 0.25 falls half a second in.
            if (key.time < 0.0f || key.time > 1.0f) y_.Fail(entry, "'time' must lie from 0 to 1");
            // Sample takes the last key at or before a moment and the first one after it while
            // walking the list once, which only works when times rise. Equal times are refused as
            // well.
            if (!track.keys.empty() && key.time <= track.keys.back().time)
                y_.Fail(entry, "times must rise from one key to the next");
            if (f.count("position")) key.position = y_.Vec3(f["position"], entry, "position");
            if (f.count("rotation")) key.rotation = y_.Vec3(f["rotation"], entry, "rotation");
            if (f.count("scale"))
                key.scale = f["scale"].IsScalar() ? glm::vec3(y_.Float(f["scale"], entry, "scale"))
                                                  : y_.Vec3(f["scale"], entry, "scale");
            // A key may give just some channels, and Sample passes over it for the others. One
            // that gives none would have no effect.
            if (!key.position && !key.rotation && !key.scale)
                y_.Fail(entry, "a key needs a 'position', 'rotation' or 'scale'");
            // The ease shapes the stretch from this key to the next one. Only "linear" is
            // assigned; "smooth" leaves the value a ModelKey starts with.
            if (f.count("ease")) {
                std::string ease = y_.String(f["ease"], entry, "ease");
                if (ease == "linear")
                    key.ease = ModelEase::Linear;
                else if (ease != "smooth")
                    y_.Fail(entry, "'ease' must be linear or smooth");
            }
            track.keys.push_back(key);
        }
        return track;
    }

    StrictYaml y_;
    const Palettes& palettes_;
    // Null while the file names no palette; Color then looks in colors_ alone.
    const Palette* palette_ = nullptr;
    Palette colors_;
    std::vector<std::string> names_;
    std::vector<int> lines_;  // where each part starts, for faults found once all are read  // parts and points share
                              // one set of names, as objects of one tree
    ModelDef model_;
};

}  // namespace

// 'colors' is the only field allowed at the top, so a model file passed here by mistake is refused
// for its 'parts'.
Palette ParsePalette(std::string_view text, std::string_view fileName) {
    StrictYaml y{std::string(fileName)};
    auto top = y.Map(y.Parse(text), "", {"colors"});
    if (!top.count("colors")) y.Fail("", "a palette needs 'colors'");
    return ReadColors(y, top["colors"], "colors");
}

// Each call makes a fresh reader, so no names or colours carry over between models. The result
// holds resolved colours and does not refer to `palettes`.
ModelDef ParseModelDef(std::string_view text, std::string_view fileName, const Palettes& palettes) {
    return ModelReader(fileName, palettes).Read(text);
}

// Binary mode keeps line endings as they are in the file. An empty file gives an empty string, and
// the message carries the bare file name, without its folder.
std::string ReadModelFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ModelError(fmt::format("{}: cannot be read", file.filename().string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The index is the one that ModelPart::parent and ModelTrack::part use. Returns -1 for an unknown
// name, which callers must test before indexing.
int ModelDef::PartIndex(std::string_view part) const {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == part) return static_cast<int>(i);
    return -1;
}

// Null when there is no such state. The pointer leads into `states`, so it is lost when that
// vector changes or the model is destroyed.
const ModelState* ModelDef::State(std::string_view state) const {
    for (const auto& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

}  // namespace Engine
