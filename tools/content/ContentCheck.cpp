/*
 * Reads YAML entries field by field and gathers their faults as lines of text instead of stopping
 * at the first. ForEachEntry loads a file, wraps each mapping in an Entry, hands it to the step's
 * callback and then calls Finish, which compares the fields present with those the callback read.
 * Names are declared and referred to while steps run, so Resolve has to come after the last step.
 */
#include "ContentCheck.h"

#include <fmt/format.h>

namespace Content {

std::string Place::Text() const {
    std::string out = file;
    if (line > 0) out += fmt::format(":{}", line);
    if (!entry.empty()) out += fmt::format(": '{}'", entry);
    return out;
}

void Report::Problem(const Place& where, std::string_view message) {
    lines_.push_back(fmt::format("{}: {}", where.Text(), message));
}

Entry::Entry(Report& report, Place where, YAML::Node node) : report_(report), where_(std::move(where)), node_(node) {}

// Does not mark the field as read, so a field that is only tested here is still reported by
// Finish. A field with a null value counts as present, though Scalar treats it as missing.
bool Entry::Has(std::string_view field) const {
    return node_[std::string(field)].IsDefined();
}

void Entry::Problem(std::string_view message) {
    report_.Problem(where_, message);
}

std::optional<std::string> Entry::Scalar(std::string_view field, bool required, std::string_view kind) {
    // Marked before any test, so that a field of the wrong shape is reported once and not again as
    // unknown.
    read_.emplace(field);
    YAML::Node value = node_[std::string(field)];
    if (!value.IsDefined() || value.IsNull()) {
        if (required) Problem(fmt::format("missing field '{}'", field));
        return std::nullopt;
    }
    if (!value.IsScalar()) {
        Problem(fmt::format("field '{}' must be {}", field, kind));
        return std::nullopt;
    }
    return value.Scalar();
}

std::optional<std::string> Entry::Text(std::string_view field, bool required) {
    return Scalar(field, required, "text");
}

std::optional<double> Entry::Number(std::string_view field, bool required) {
    auto text = Scalar(field, required, "a number");
    if (!text) return std::nullopt;
    double value = 0;
    if (!YAML::convert<double>::decode(YAML::Node(*text), value)) {
        Problem(fmt::format("field '{}' must be a number, not '{}'", field, *text));
        return std::nullopt;
    }
    return value;
}

std::optional<bool> Entry::Flag(std::string_view field, bool required) {
    auto text = Scalar(field, required, "true or false");
    if (!text) return std::nullopt;
    if (*text == "true") return true;
    if (*text == "false") return false;
    Problem(fmt::format("field '{}' must be true or false, not '{}'", field, *text));
    return std::nullopt;
}

YAML::Node Entry::Field(std::string_view field) {
    read_.emplace(field);
    return node_[std::string(field)];
}

void Entry::Finish() {
    // A second call must not report the same fields twice.
    if (finished_) return;
    finished_ = true;
    for (auto it = node_.begin(); it != node_.end(); ++it) {
        std::string field = it->first.Scalar();
        if (!read_.contains(field)) {
            Place at = where_;
            // yaml-cpp counts lines from 0, so a key on the fifth line has mark 4 and is shown as
            // 5.
            at.line = it->first.Mark().line + 1;
            report_.Problem(at, fmt::format("unknown field '{}'", field));
        }
    }
}

void ForEachEntry(Report& report, const std::string& shownName, const std::filesystem::path& file,
                  const std::function<void(Entry&)>& read) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
        // A file that cannot be opened carries a mark of line -1, which becomes 0 here, and
        // Place::Text then shows no line.
        report.Problem({shownName, e.mark.line + 1, ""}, e.msg);
        return;
    }
    if (root.IsNull()) return;
    if (!root.IsMap()) {
        report.Problem({shownName, root.Mark().line + 1, ""}, "must map entry names to entries");
        return;
    }
    std::map<std::string, int> seen;
    for (auto it = root.begin(); it != root.end(); ++it) {
        Place where{shownName, it->first.Mark().line + 1, it->first.Scalar()};
        if (auto [first, fresh] = seen.emplace(where.entry, where.line); !fresh) {
            report.Problem(where, fmt::format("duplicate name (first on line {})", first->second));
            continue;
        }
        if (!it->second.IsMap()) {
            report.Problem(where, "must be a mapping of fields");
            continue;
        }
        Entry entry(report, where, it->second);
        read(entry);
        entry.Finish();
    }
}

void NameTable::Declare(Report& report, std::string_view kind, std::string_view name, const Place& where) {
    // The key is kind and name together, so an icon and an item may share a name. A failed emplace
    // keeps the first place, which a third declaration is told as well.
    auto [it, fresh] = declared_.emplace(std::pair{std::string(kind), std::string(name)}, where);
    if (!fresh) report.Problem(where, fmt::format("duplicate {} name (first at {})", kind, it->second.Text()));
}

bool NameTable::Has(std::string_view kind, std::string_view name) const {
    return declared_.contains(std::pair{std::string(kind), std::string(name)});
}

void NameTable::Refer(std::string_view kind, std::string_view name, const Place& where) {
    references_.push_back({std::string(kind), std::string(name), where});
}

void NameTable::Resolve(Report& report) const {
    // One problem for each reference, so a misspelt name used in three places is reported at all
    // three.
    for (const auto& ref : references_)
        if (!Has(ref.kind, ref.name)) report.Problem(ref.where, fmt::format("unknown {} '{}'", ref.kind, ref.name));
}

}  // namespace Content
