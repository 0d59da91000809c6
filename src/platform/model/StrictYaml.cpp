/*
 * Wraps yaml-cpp so that content of the wrong form ends in a ModelError naming the file, the line
 * and the entry. Parse gives the root node, Map and Entries open maps, and the remaining readers
 * convert single values. The current line is mutable state shared by the const methods: Enter and
 * SetLine set it for the entry being read, FailAt moves it to the offending node, and Fail prints
 * it.
 */
#include "platform/model/StrictYaml.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/model/ModelLoader.h"

namespace Engine {

void StrictYaml::Fail(std::string_view entry, std::string_view problem) const {
    // A line of 0 means unknown, and then the file name stands alone.
    std::string where = line_ > 0 ? fmt::format("{}:{}", file_, line_) : file_;
    if (entry.empty()) throw ModelError(fmt::format("{}: {}", where, problem));
    throw ModelError(fmt::format("{}: {}: {}", where, entry, problem));
}

void StrictYaml::FailAt(const YAML::Node& node, std::string_view entry, std::string_view problem) const {
    // An undefined node has no mark to ask for, and a mark without a position has a negative line.
    // In both cases the entry's line is kept. yaml-cpp counts lines from 0, hence the + 1.
    if (node.IsDefined() && node.Mark().line >= 0) line_ = node.Mark().line + 1;
    Fail(entry, problem);
}

void StrictYaml::Enter(const YAML::Node& node) const {
    if (node.IsDefined() && node.Mark().line >= 0) line_ = node.Mark().line + 1;
}

YAML::Node StrictYaml::Parse(std::string_view text) const {
    try {
        return YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        // The library's own exception is turned into a ModelError here, so callers have one type
        // to catch for bad content.
        line_ = e.mark.line + 1;
        Fail("", e.msg);
    }
}

StrictYaml::Fields StrictYaml::Map(const YAML::Node& node, std::string_view entry,
                                   const std::vector<std::string_view>& allowed) const {
    Fields out;
    for (auto& [key, value] : Entries(node, entry)) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            FailAt(value, entry, fmt::format("unknown field '{}'", key));
        // Entries has already refused repeated keys, so emplace never drops a value here.
        out.emplace(key, value);
    }
    return out;
}

std::vector<std::pair<std::string, YAML::Node>> StrictYaml::Entries(const YAML::Node& node,
                                                                    std::string_view entry) const {
    if (!node.IsMap()) FailAt(node, entry, "expected a map of fields");
    std::vector<std::pair<std::string, YAML::Node>> out;
    for (const auto& pair : node) {
        if (!pair.first.IsScalar()) FailAt(pair.first, entry, "a field name must be plain text");
        std::string key = pair.first.Scalar();
        // A plain scan of the earlier keys keeps the pairs in file order, which a sorted map would
        // lose.
        for (const auto& seen : out)
            if (seen.first == key) FailAt(pair.first, entry, fmt::format("field '{}' appears twice", key));
        out.emplace_back(std::move(key), pair.second);
    }
    return out;
}

// An empty list passes; callers that need a number of items check it themselves. The node returned
// is the one passed in, not a copy.
const YAML::Node& StrictYaml::Sequence(const YAML::Node& node, std::string_view entry, std::string_view field) const {
    if (!node.IsSequence()) FailAt(node, entry, fmt::format("'{}' must be a list", field));
    return node;
}

std::string StrictYaml::String(const YAML::Node& node, std::string_view entry, std::string_view field) const {
    if (!node.IsScalar() || node.Scalar().empty()) FailAt(node, entry, fmt::format("'{}' must be a name", field));
    return node.Scalar();
}

float StrictYaml::Float(const YAML::Node& node, std::string_view entry, std::string_view field) const {
    if (node.IsScalar()) {
        const std::string& s = node.Scalar();
        float value = 0.0f;
        // from_chars reads the same in every locale; a leading '+' is YAML's but not its.
        const char* first = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
        auto [end, error] = std::from_chars(first, s.data() + s.size(), value);
        // The whole text must be used up, so '1.5m' is refused. from_chars also accepts 'inf' and
        // 'nan', which the finite test turns away, so range checks never meet a NaN.
        if (error == std::errc() && end == s.data() + s.size() && std::isfinite(value)) return value;
    }
    FailAt(node, entry, fmt::format("'{}' must be a number", field));
}

int StrictYaml::Int(const YAML::Node& node, std::string_view entry, std::string_view field) const {
    if (node.IsScalar()) {
        const std::string& s = node.Scalar();
        int value = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        // '12.0' stops at the point and is refused, and a number too large for an int comes back
        // as an error rather than wrapped.
        if (error == std::errc() && end == s.data() + s.size()) return value;
    }
    FailAt(node, entry, fmt::format("'{}' must be a whole number", field));
}

// Only these two spellings count; 'yes', 'on' and 'True' are refused.
bool StrictYaml::Bool(const YAML::Node& node, std::string_view entry, std::string_view field) const {
    if (node.IsScalar()) {
        if (node.Scalar() == "true") return true;
        if (node.Scalar() == "false") return false;
    }
    FailAt(node, entry, fmt::format("'{}' must be true or false", field));
}

glm::vec2 StrictYaml::Vec2(const YAML::Node& node, std::string_view entry, std::string_view field) const {
    // The count is checked before indexing; a bad element then fails in Float with its own line.
    if (!node.IsSequence() || node.size() != 2) FailAt(node, entry, fmt::format("'{}' must be two numbers", field));
    return {Float(node[0], entry, field), Float(node[1], entry, field)};
}

glm::vec3 StrictYaml::Vec3(const YAML::Node& node, std::string_view entry, std::string_view field) const {
    if (!node.IsSequence() || node.size() != 3) FailAt(node, entry, fmt::format("'{}' must be three numbers", field));
    return {Float(node[0], entry, field), Float(node[1], entry, field), Float(node[2], entry, field)};
}

}  // namespace Engine
