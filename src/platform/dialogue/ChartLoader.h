#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogue/Flowchart.h"

namespace Engine {
class YamlDocument;
}

// Charts as text. One YAML file is one chart:
//
//     # The tired traveller at the roadside bench.
//     variables:
//       heal: boolean
//       HP: integer
//     blocks:
//       Start:
//         - TransSay: {transTalkerName: Talker/traveller, storyText: MiniEvent/rest_area/greet}
//         - If: {variable: heal, is: true}
//         - TransSay: {storyText: MiniEvent/rest_area/good}
//         - Else: {}
//         - TransSay: {storyText: MiniEvent/rest_area/bad}
//         - End: {}
//         - Call: {targetBlock: end}
//       end: []
//
// A command is a one-key mapping: the key is the command's registered name, the value its fields. A field's
// value may be a variable's name instead, written {variable: name}. Texts may be given in place, as a mapping of
// languages ({en: ..., ja: ...}); the loader then registers them as translation terms of the chart.
namespace Engine::Dialogue {

// Reads a command's fields; errors name the file and line.
class CommandFields {
  public:
    CommandFields(const YamlDocument& doc, std::string pointer, const nlohmann::ordered_json& fields,
                  std::string chartId, int itemId);

    bool Has(std::string_view key) const;
    std::string String(std::string_view key, std::string fallback = {}) const;
    // A text field that may be written in place in several languages: gives the term that shows it.
    std::string Term(std::string_view key, std::string fallback = {}) const;
    int Integer(std::string_view key, int fallback = 0) const;
    float Float(std::string_view key, float fallback = 0) const;
    bool Boolean(std::string_view key, bool fallback = false) const;
    BooleanInput BooleanOrVariable(std::string_view key, bool fallback = false) const;
    IntegerInput IntegerOrVariable(std::string_view key, int fallback = 0) const;
    FloatInput FloatOrVariable(std::string_view key, float fallback = 0) const;
    StringInput StringOrVariable(std::string_view key, std::string fallback = {}) const;
    std::vector<std::string> StringList(std::string_view key) const;
    const nlohmann::ordered_json& Raw() const { return fields_; }
    // The field's value, or null when it is not given; marks the field as read.
    const nlohmann::ordered_json* Field(std::string_view key) const;
    // Fields that no read asked for: each is an error, so that a misspelt field never goes unnoticed.
    std::vector<std::string> UnreadKeys() const;
    const std::string& ChartId() const { return chartId_; }
    int ItemId() const { return itemId_; }
    // Throws "file:line: message".
    [[noreturn]] void Fail(std::string_view message) const;

  private:
    const YamlDocument& doc_;
    std::string pointer_;
    const nlohmann::ordered_json& fields_;
    std::string chartId_;
    int itemId_;
    mutable std::vector<std::string> read_;
};

using CommandFactory = std::function<std::unique_ptr<Command>(const CommandFields&)>;

class ChartLoader {
  public:
    // Commands by name. The platform's own are registered on first use; the game adds its own before loading.
    static void RegisterCommand(std::string name, CommandFactory factory);
    static bool HasCommand(std::string_view name);

    // Builds a chart into `chart` from a file's text. Throws "file:line: problem" for an unknown command, a
    // malformed field, an unknown variable type or a repeated block.
    static void Parse(const YamlDocument& doc, std::string localizationId, Flowchart& chart);

    struct ChartFile {
        std::string path;  // template path: prefix + the file's path below the folder, without ".yaml"
        std::filesystem::path file;
    };
    // Registers every chart file below `folder` as the template `prefix` + relative path, each building an object
    // named after the file with a Flowchart. Files are parsed when the folder is read, so a broken chart fails here.
    static std::vector<ChartFile> RegisterFolder(const std::filesystem::path& folder, const std::string& prefix);

    // The content check of a built chart: every connected block, referenced variable and term must exist. Gives
    // one line per problem; empty when the chart is sound.
    static std::vector<std::string> Check(const Flowchart& chart, const std::function<bool(std::string_view)>& hasTerm);
};

}  // namespace Engine::Dialogue
