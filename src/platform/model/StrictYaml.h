#pragma once

#include <yaml-cpp/yaml.h>

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Reads content YAML strictly and fails with "file:line: entry: problem", the line being that of the offending value
// where it is known and otherwise that of the entry being read. Every map is checked for unknown and repeated
// keys, because a misspelt field that nobody reads would otherwise pass silently. Only model loading includes it.
class StrictYaml {
  public:
    using Fields = std::map<std::string, YAML::Node, std::less<>>;

    explicit StrictYaml(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(std::string_view entry, std::string_view problem) const;
    [[noreturn]] void FailAt(const YAML::Node& node, std::string_view entry, std::string_view problem) const;
    // The entry now being read starts at this node; its line goes into messages that have no better one.
    void Enter(const YAML::Node& node) const;
    int Line() const { return line_; }
    void SetLine(int line) const { line_ = line; }

    YAML::Node Parse(std::string_view text) const;
    // The keys of a map, each checked against `allowed`.
    Fields Map(const YAML::Node& node, std::string_view entry, const std::vector<std::string_view>& allowed) const;
    // Every key of a map in file order, any names, none repeated.
    std::vector<std::pair<std::string, YAML::Node>> Entries(const YAML::Node& node, std::string_view entry) const;
    const YAML::Node& Sequence(const YAML::Node& node, std::string_view entry, std::string_view field) const;

    std::string String(const YAML::Node& node, std::string_view entry, std::string_view field) const;
    float Float(const YAML::Node& node, std::string_view entry, std::string_view field) const;
    int Int(const YAML::Node& node, std::string_view entry, std::string_view field) const;
    bool Bool(const YAML::Node& node, std::string_view entry, std::string_view field) const;
    glm::vec2 Vec2(const YAML::Node& node, std::string_view entry, std::string_view field) const;
    glm::vec3 Vec3(const YAML::Node& node, std::string_view entry, std::string_view field) const;

  private:
    std::string file_;
    mutable int line_ = 0;  // 1-based; 0 while unknown
};

}  // namespace Engine
