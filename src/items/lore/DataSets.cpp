/*
 * Reads word-list YAML files into records of string vectors. Each record type has a table that
 * pairs list names with pointers to members, and one template reader checks the file against that
 * table and fills the record. Load turns a resource path into a file and hands it to LoadFile,
 * which runs the reader with the right table. Faults found in a file end in a std::runtime_error
 * that names the file and, where known, the line.
 */
#include "items/lore/DataSets.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/io/Files.h"

namespace {

template <class Record>
using ListField = std::pair<std::string_view, std::vector<std::string> Record::*>;

// A line of 0 means that the place is unknown; the message then has no line part.
[[noreturn]] void Fail(const std::filesystem::path& file, int line, std::string_view problem) {
    throw std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file.generic_string(), line, problem)
                                      : fmt::format("{}: {}", file.generic_string(), problem));
}

// yaml-cpp counts lines from 0, so a node on the first line gives 1. An undefined node or a null
// mark gives 0, which Fail leaves out.
int LineOf(const YAML::Node& node) {
    return node.IsDefined() && node.Mark().line >= 0 ? node.Mark().line + 1 : 0;
}

template <class Record, std::size_t N>
Record ReadLists(const std::filesystem::path& file, const std::array<ListField<Record>, N>& fields) {
    std::string bytes;
    try {
        bytes = Engine::Files::Read(file);
    } catch (const Engine::Files::FileError& e) {
        Fail(file, 0, e.what());
    }
    YAML::Node root;
    try {
        root = YAML::Load(bytes);
    } catch (const YAML::Exception& e) {
        // A null mark has line -1, so adding 1 gives the 0 that Fail takes as unknown.
        Fail(file, e.mark.line + 1, e.msg);
    }
    // An empty file loads as a null node and is refused here too.
    if (!root.IsMap()) Fail(file, LineOf(root), "expected a mapping of list names to lists of words");

    Record record;
    // The names met so far serve two checks: a repeated list, whose words would otherwise be
    // appended to the first one's, and, after the loop, a list that never came.
    std::vector<std::string> seen;
    for (const auto& pair : root) {
        std::string key = pair.first.Scalar();
        auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == key; });
        if (field == fields.end()) Fail(file, LineOf(pair.first), fmt::format("unknown list '{}'", key));
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            Fail(file, LineOf(pair.first), fmt::format("list '{}' appears twice", key));
        seen.push_back(key);
        if (!pair.second.IsSequence()) Fail(file, LineOf(pair.second), fmt::format("'{}' must be a list", key));
        auto& words = record.*(field->second);
        for (const auto& word : pair.second) {
            // An entry left blank is a null node, not a scalar, and is refused; a bare 12 is a
            // scalar and is kept as the text "12".
            if (!word.IsScalar() || word.Scalar().empty())
                Fail(file, LineOf(word), fmt::format("'{}': every word must be a text", key));
            words.push_back(word.Scalar());
        }
        // RandomWord throws on an empty list, so emptiness is caught at loading, where the message
        // can still point into the file.
        if (words.empty()) Fail(file, LineOf(pair.second), fmt::format("'{}' holds no word", key));
    }
    for (const auto& [name, member] : fields)
        if (std::find(seen.begin(), seen.end(), name) == seen.end())
            Fail(file, 0, fmt::format("the list '{}' is missing", name));
    return record;
}

std::filesystem::path AssetFile(std::string_view resourcePath) {
    auto file = DataSetFile(Engine::Paths::ContentRoot(), resourcePath);
    // If the report returns, the path is still handed on, and the read in ReadLists then fails.
    if (!Engine::Files::Exists(file)) Engine::ReportMissing("word list", resourcePath);
    return file;
}

const std::array<ListField<StringDataSet>, 1> kStringFields{{{"data", &StringDataSet::data}}};

using W = WeaponNameDataSet;
// A new list needs a member in the record, a row here and a larger size. Without the row its name
// is refused as unknown; with a size above the number of rows, the spare row has an empty name and
// loading fails.
const std::array<ListField<W>, 21> kWeaponNameFields{{
    {"Mace", &W::Mace},
    {"FireNameList", &W::FireNameList},
    {"WaterNameList", &W::WaterNameList},
    {"SandNameList", &W::SandNameList},
    {"IcedNameList", &W::IcedNameList},
    {"DarkNameList", &W::DarkNameList},
    {"WindNameList", &W::WindNameList},
    {"LightNameList", &W::LightNameList},
    {"ElectroNameList", &W::ElectroNameList},
    {"BlowNameList", &W::BlowNameList},
    {"SlashNameList", &W::SlashNameList},
    {"ThrustNameList", &W::ThrustNameList},
    {"RingNameList", &W::RingNameList},
    {"SwordNameList", &W::SwordNameList},
    {"AxeNameList", &W::AxeNameList},
    {"WandNameList", &W::WandNameList},
    {"UselessNameList", &W::UselessNameList},
    {"CommonNameList", &W::CommonNameList},
    {"UnCommonNameList", &W::UnCommonNameList},
    {"RareNameList", &W::RareNameList},
    {"SpecialNameList", &W::SpecialNameList},
}};

using L = WeaponLoreDataSet;
// These are the list names of the file, not the tags of the sentences: the tag for an object is
// filled from objectName, and the human-status tag from humanStatus.
const std::array<ListField<L>, 14> kLoreFields{{
    {"baseStoryA", &L::baseStoryA},
    {"baseStoryB", &L::baseStoryB},
    {"creature", &L::creature},
    {"place", &L::place},
    {"direction", &L::direction},
    {"role", &L::role},
    {"name", &L::name},
    {"work", &L::work},
    {"objectName", &L::objectName},
    {"humanStatus", &L::humanStatus},
    {"when", &L::when},
    {"move", &L::move},
    {"great_concept", &L::great_concept},
    {"something_power", &L::something_power},
}};

}  // namespace

// The ending is added to the text, so a dot in the resource path stays: "A/b.c" becomes
// "A/b.c.yaml".
std::filesystem::path DataSetFile(const std::filesystem::path& contentRoot, std::string_view resourcePath) {
    return contentRoot / kWordListFolder / (std::string(resourcePath) + ".yaml");
}

StringDataSet StringDataSet::Load(std::string_view resourcePath) {
    return LoadFile(AssetFile(resourcePath));
}

StringDataSet StringDataSet::LoadFile(const std::filesystem::path& file) {
    return ReadLists(file, kStringFields);
}

WeaponNameDataSet WeaponNameDataSet::Load(std::string_view resourcePath) {
    return LoadFile(AssetFile(resourcePath));
}

WeaponNameDataSet WeaponNameDataSet::LoadFile(const std::filesystem::path& file) {
    return ReadLists(file, kWeaponNameFields);
}

WeaponLoreDataSet WeaponLoreDataSet::Load(std::string_view resourcePath) {
    return LoadFile(AssetFile(resourcePath));
}

WeaponLoreDataSet WeaponLoreDataSet::LoadFile(const std::filesystem::path& file) {
    return ReadLists(file, kLoreFields);
}
