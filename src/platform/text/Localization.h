#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Signal.h"

namespace Engine {

// The member names are the language names the game stores and shows in its settings.
ENGINE_ENUM(Language, int, English, Japanese)

// The texts of translation terms. A term is "category/key" ("etc/now_loading", "Item/magick_map"); each has a
// text per language, and lookups read the current language.
class Localization {
  public:
    enum class Fallback {
        Empty,  // a missing term gives the empty text
        Term,   // a missing term, or one whose text is empty, gives the term itself
    };

    // Reads every term file in the folder (see TermFile.cpp for the format), replacing what was loaded. Returns
    // the problems found, each naming the file and the entry; loading goes on past them.
    static std::vector<std::string> Load(const std::filesystem::path& folder);
    // The terms of Paths::ContentRoot() / "terms".
    static std::vector<std::string> LoadContent();
    static void Clear();
    static void Set(Language language, std::string_view term, std::string text);

    static Language Current();
    static std::string_view CurrentName();
    // Raises LanguageChanged when the language is a different one.
    static void SetCurrent(Language language);
    // False, and nothing changes, for a name that is not a language of the game.
    static bool SetCurrent(std::string_view name);
    static Signal<>& LanguageChanged();

    // The text in the current language. A missing term is reported (once per term) as a missing resource.
    static std::string Translate(std::string_view term, Fallback fallback = Fallback::Empty);
    // Presence tests: nothing when the term has no text in that language. They report nothing.
    static std::optional<std::string> Find(std::string_view term);
    static std::optional<std::string> Find(std::string_view term, Language language);
    static bool Has(std::string_view term) { return Find(term).has_value(); }

    // Every term that has a text in some language, sorted.
    static std::vector<std::string> Terms();
};

}  // namespace Engine
