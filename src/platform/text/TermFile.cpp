// Term files are written for translators: one file per category, named after it, with every language of an entry
// side by side, so that a missing or stale translation shows at a glance. content/terms/etc.yaml holds "etc/...":
//
//     # Shown while a scene loads.
//     now_loading:
//       en: Now loading…
//       ja: 読み込み中…
//     rarity:
//       en: Rarity
//       ja: レア度
//     pack_of_x:                # {0} is the packed item's name
//       en: "Pack of {0}"
//       ja: "{0}のパック"
//
// A file in a subfolder gives a category with a slash: terms/ui/shop.yaml holds "ui/shop/...". Texts are YAML
// strings: quote them when they begin with a brace, a quote or another YAML sign, and use "\n" or a block (|) for
// line breaks. An empty text is allowed and means the term shows nothing. Each entry needs every language.

#include "platform/text/TermFile.h"

#include <yaml-cpp/yaml.h>

#include <set>

namespace Engine::TermFile {

namespace {

constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"en", Language::English},
    {"ja", Language::Japanese},
};

}  // namespace

std::optional<Language> LanguageOfCode(std::string_view code) {
    for (auto [c, language] : kCodes)
        if (c == code) return language;
    return std::nullopt;
}

std::string CategoryOf(const std::filesystem::path& relative) {
    std::filesystem::path stem = relative;
    stem.replace_extension();
    // "Item.generated.yaml" adds to the category of "Item.yaml", so that the terms of one category may be kept in
    // several files by their owners; a term in two files is still reported.
    const std::string name = stem.filename().string();
    stem.replace_filename(name.substr(0, name.find('.')));
    std::string category = stem.generic_string();
    return category == "bare" ? std::string() : category;
}

std::vector<std::string> Read(const std::filesystem::path& file, const std::string& category, const Sink& sink) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& where, const std::string& what) {
        problems.push_back(file.generic_string() + (where.empty() ? "" : ": " + where) + ": " + what);
    };
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
        problem("", e.what());
        return problems;
    }
    if (root.IsNull()) return problems;
    if (!root.IsMap()) {
        problem("", "expected entries of the form key: {en: ..., ja: ...}");
        return problems;
    }
    std::set<std::string> seen;
    for (const auto& entry : root) {
        if (!entry.first.IsScalar()) {
            problem("", "an entry's key is not a text");
            continue;
        }
        std::string key = entry.first.Scalar();
        if (!seen.insert(key).second) {
            problem(key, "appears twice");
            continue;
        }
        if (!entry.second.IsMap()) {
            problem(key, "expected one text per language (en, ja)");
            continue;
        }
        std::set<Language> given;
        for (const auto& text : entry.second) {
            std::string code = text.first.IsScalar() ? text.first.Scalar() : "";
            auto language = LanguageOfCode(code);
            if (!language) {
                problem(key, "unknown language \"" + code + "\"");
                continue;
            }
            if (!text.second.IsScalar() && !text.second.IsNull()) {
                problem(key + "." + code, "is not a text");
                continue;
            }
            if (!given.insert(*language).second) {
                problem(key + "." + code, "appears twice");
                continue;
            }
            sink(*language, category.empty() ? key : category + "/" + key,
                 text.second.IsNull() ? std::string() : text.second.Scalar());
        }
        for (auto [code, language] : kCodes)
            if (!given.contains(language)) problem(key, "has no text for \"" + std::string(code) + "\"");
    }
    return problems;
}

}  // namespace Engine::TermFile
