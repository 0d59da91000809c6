/*
 * Holds the texts of every language in one process-wide state and looks them up by term. Load
 * empties the tables, reads the term files in sorted order and stores each entry through Set;
 * Translate and the shorter Find then read the table of the current language. Changing the
 * language loads nothing, it only selects another table and raises the signal.
 */
#include "platform/text/Localization.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/text/TermFile.h"

namespace Engine {

namespace {

// Together with std::equal_to<> this lets the table be searched by string_view, without building a
// std::string for each lookup.
struct TermHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TermTable = std::unordered_map<std::string, std::string, TermHash, std::equal_to<>>;

struct State {
    std::array<TermTable, EnumCount<Language>()> tables;
    Language current = Language::English;
    Signal<> changed;
    std::set<std::string, std::less<>> reported;
};

State& S() {
    static State state;
    return state;
}

const TermTable& TableOf(Language language) {
    return S().tables[static_cast<std::size_t>(language)];
}

}  // namespace

std::vector<std::string> Localization::Load(const std::filesystem::path& folder) {
    // Comes before the folder test, so a folder that does not exist leaves the tables empty rather
    // than with the old texts.
    Clear();
    std::vector<std::string> problems;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        problems.push_back(folder.generic_string() + ": no such folder");
        return problems;
    }
    // Sorted, so that the problems read the same on every machine.
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file() && (e.path().extension() == ".yaml" || e.path().extension() == ".yml"))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());

    // Remembers which file first gave each term in each language. The same term in English and in
    // Japanese is no clash, as the language is part of the key.
    std::map<std::pair<Language, std::string>, std::filesystem::path> origin;
    for (const auto& file : files) {
        std::string category = TermFile::CategoryOf(std::filesystem::relative(file, folder));
        auto found = TermFile::Read(file, category, [&](Language language, std::string term, std::string text) {
            auto [it, added] = origin.emplace(std::pair{language, term}, file);
            if (!added) {
                // The first file in sorted order wins: with "x" in both a/1.yaml and a/2.yaml
                // under one category, the text of a/1.yaml stays and a/2.yaml is named as the
                // problem.
                problems.push_back(file.generic_string() + ": " + term + ": also in " + it->second.generic_string());
                return;
            }
            Set(language, term, std::move(text));
        });
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const auto& p : problems) Log::Error("terms: {}", p);
    return problems;
}

std::vector<std::string> Localization::LoadContent() {
    return Load(Paths::ContentRoot() / "terms");
}

// Also forgets which terms were reported, so one still missing after a reload is reported again.
// The current language stays and no signal is raised.
void Localization::Clear() {
    for (auto& t : S().tables) t.clear();
    S().reported.clear();
}

// Replaces an existing text without complaint; duplicates are caught in Load, before it calls
// this.
void Localization::Set(Language language, std::string_view term, std::string text) {
    S().tables[static_cast<std::size_t>(language)].insert_or_assign(std::string(term), std::move(text));
}

Language Localization::Current() {
    return S().current;
}

std::string_view Localization::CurrentName() {
    return EnumName(S().current);
}

void Localization::SetCurrent(Language language) {
    if (S().current == language) return;
    S().current = language;
    Log::Info("language: {}", EnumName(language));
    // Raised after the new language is stored, so that listeners who translate their texts again
    // get the new ones.
    S().changed.Raise();
}

bool Localization::SetCurrent(std::string_view name) {
    auto language = ParseEnum<Language>(name);
    if (!language) {
        Log::Warning("language: \"{}\" is not one of the game's languages", name);
        return false;
    }
    SetCurrent(*language);
    return true;
}

Signal<>& Localization::LanguageChanged() {
    return S().changed;
}

std::optional<std::string> Localization::Find(std::string_view term, Language language) {
    const TermTable& table = TableOf(language);
    auto it = table.find(term);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Localization::Find(std::string_view term) {
    return Find(term, S().current);
}

std::string Localization::Translate(std::string_view term, Fallback fallback) {
    std::optional<std::string> text = Find(term);
    if (!text) {
        // The key is the term alone: one missing in both languages is reported once, with the
        // language that was current at the time.
        if (S().reported.insert(std::string(term)).second)
            ReportMissing("term", fmt::format("{} ({})", term, CurrentName()));
        return fallback == Fallback::Term ? std::string(term) : std::string();
    }
    // A term that is present with an empty text is not missing, so nothing is reported here.
    if (text->empty() && fallback == Fallback::Term) return std::string(term);
    return std::move(*text);
}

std::vector<std::string> Localization::Terms() {
    // The set merges the languages, so a term with two texts is listed once, and it gives the
    // sorted order.
    std::set<std::string> all;
    for (const auto& t : S().tables)
        for (const auto& [term, text] : t) all.insert(term);
    return {all.begin(), all.end()};
}

}  // namespace Engine
