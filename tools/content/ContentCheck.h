#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// Where a problem sits, as an author looks for it: the file as named under content/, the line, and the entry.
struct Place {
    std::string file;
    int line = 0;
    std::string entry;
    std::string Text() const;
};

// Collects the problems of a build. Every step reports here instead of stopping, so that one run names them all.
class Report {
  public:
    void Problem(const Place& where, std::string_view message);
    bool Failed() const { return !lines_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

// One named entry of a content file. A step reads the fields it knows; Finish reports every field that nobody read,
// so a misspelt field is an error rather than a value silently ignored.
class Entry {
  public:
    Entry(Report& report, Place where, YAML::Node node);

    const Place& Where() const { return where_; }
    const std::string& Name() const { return where_.entry; }
    bool Has(std::string_view field) const;

    // A text field; a missing required one, or one that is not a single value, is reported and reads as nothing.
    std::optional<std::string> Text(std::string_view field, bool required);
    std::optional<double> Number(std::string_view field, bool required);
    std::optional<bool> Flag(std::string_view field, bool required);
    // Any node, for fields of their own shape (lists, nested entries); marks the field as read.
    YAML::Node Field(std::string_view field);

    void Problem(std::string_view message);
    void Finish();

  private:
    std::optional<std::string> Scalar(std::string_view field, bool required, std::string_view kind);
    Report& report_;
    Place where_;
    YAML::Node node_;
    std::set<std::string, std::less<>> read_;
    bool finished_ = false;
};

// Reads a YAML file whose top level maps entry names to entries, calls the step for each entry in file order and
// finishes it. Reports a file that does not parse, an entry that is not a mapping and a name given twice.
void ForEachEntry(Report& report, const std::string& shownName, const std::filesystem::path& file,
                  const std::function<void(Entry&)>& read);

// Names declared by content (icons, items, models) and the references to them, checked once every step has run, so a
// file may refer to what a later step declares.
class NameTable {
  public:
    // Reports a name declared twice for one kind, with the place of the first.
    void Declare(Report& report, std::string_view kind, std::string_view name, const Place& where);
    bool Has(std::string_view kind, std::string_view name) const;
    void Refer(std::string_view kind, std::string_view name, const Place& where);
    // Reports every reference to a name that was never declared.
    void Resolve(Report& report) const;

  private:
    std::map<std::pair<std::string, std::string>, Place, std::less<>> declared_;
    struct Reference {
        std::string kind;
        std::string name;
        Place where;
    };
    std::vector<Reference> references_;
};

}  // namespace Content
