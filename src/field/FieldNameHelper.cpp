/*
 * Draws readable dungeon names from word lists and turns a drawn name into the player's current
 * language. Drawing uses lists held by the class, loaded on demand and dropped by
 * UnloadFieldNameDataSets. Translating uses a separate cache per language: a name is split back
 * into the positions of its words, and the words at the same positions in the other language's
 * lists are joined again. Names that cannot be split this way are shown as they are.
 */
#include "field/FieldNameHelper.h"

#include <array>
#include <stdexcept>

#include "app/util/Utility.h"
#include "platform/core/Random.h"
#include "platform/text/Localization.h"

namespace Quarn::Field {
namespace {

// Languages written without spaces between words.
bool NoWordSpace(std::string_view lang) {
    return lang == "Japanese";
}

// A list already held is kept whatever suffix is asked for; only UnloadFieldNameDataSets makes
// room for another language.
void LoadIfMissing(std::optional<StringDataSet>& set, std::string_view stem, std::string_view suffix) {
    if (!set) set = StringDataSet::Load(std::string(stem) + std::string(suffix));
}

// Takes one draw from the shared generator, so the number and order of calls decide which name a
// seed gives. An empty list has no valid index, and at() throws.
const std::string& Pick(const StringDataSet& set) {
    int i = Engine::Random::Global().Range(0, static_cast<int>(set.data.size()));
    return set.data.at(static_cast<std::size_t>(i));
}

// The word lists of one language, apart from those that new names are drawn from (which keep the language they
// were first loaded in): names are read back in either language.
struct NameWords {
    Engine::Language language = Engine::Language::English;
    std::string separator;
    StringDataSet a, b;
    std::array<StringDataSet, 4> last;  // castle, cave, snow mountain, forest

    // The unstable kind's prefix, with its space where words are spaced.
    std::string Prefix() const {
        // A missing term gives an empty prefix without a separator, so a forest name then starts
        // directly with its first word.
        std::string prefix = Engine::Localization::Find("Field/unstable", language).value_or("");
        if (!prefix.empty()) prefix += separator;
        return prefix;
    }
};

constexpr std::array<Engine::Language, 2> kNameLanguages{Engine::Language::English, Engine::Language::Japanese};
constexpr std::array<std::string_view, 4> kLastLists{"DataSet/CastleField_", "DataSet/CaveField_",
                                                     "DataSet/SnowMountainField_", "DataSet/ForestField_"};
constexpr std::size_t kForest = 3;

// The language's enum value is the index into the cache, so a language beyond the two slots makes
// at() throw. A filled slot is never replaced, which keeps the returned reference valid.
const NameWords& WordsOf(Engine::Language language) {
    static std::array<std::optional<NameWords>, kNameLanguages.size()> words;
    auto& kept = words.at(static_cast<std::size_t>(language));
    if (!kept) {
        const bool japanese = language == Engine::Language::Japanese;
        const std::string suffix = japanese ? "JP" : "EN";
        NameWords w;
        w.language = language;
        w.separator = japanese ? "" : " ";
        w.a = StringDataSet::Load("DataSet/Field_A_" + suffix);
        w.b = StringDataSet::Load("DataSet/Field_B_" + suffix);
        for (std::size_t i = 0; i < kLastLists.size(); ++i)
            w.last.at(i) = StringDataSet::Load(std::string(kLastLists.at(i)) + suffix);
        // Stored only after every list has loaded; if a load throws, the slot stays empty and the
        // next call tries again.
        kept = std::move(w);
    }
    return *kept;
}

// Where each word of a drawn name stands in its list.
struct WordPlaces {
    std::size_t a = 0, b = 0, kind = 0, last = 0;
};

// Tries every combination instead of stopping at the first word that fits. Without separators one
// word can be the beginning of another: if the first list holds both "X" and "XY", a name starting
// with "XY" also fits "X", and the search moves on when the rest fails. The last word must equal
// all that remains, so extra text at the end is refused.
std::optional<WordPlaces> ReadName(std::string_view name, const NameWords& w) {
    const std::string prefix = w.Prefix();
    for (std::size_t kind = 0; kind < w.last.size(); ++kind) {
        std::string_view rest = name;
        if (kind == kForest) {
            // A name without the prefix is not read as a forest name, even if its three words are
            // in the lists.
            if (!rest.starts_with(prefix)) continue;
            rest.remove_prefix(prefix.size());
        }
        for (std::size_t a = 0; a < w.a.data.size(); ++a) {
            const std::string first = w.a.data[a] + w.separator;
            if (!rest.starts_with(first)) continue;
            const std::string_view afterA = rest.substr(first.size());
            for (std::size_t b = 0; b < w.b.data.size(); ++b) {
                const std::string second = w.b.data[b] + w.separator;
                if (!afterA.starts_with(second)) continue;
                const std::string_view third = afterA.substr(second.size());
                const auto& lasts = w.last.at(kind).data;
                for (std::size_t last = 0; last < lasts.size(); ++last)
                    if (third == lasts[last]) return WordPlaces{a, b, kind, last};
            }
        }
    }
    return std::nullopt;
}

// Places {a 2, b 0, kind 1, last 4} give the third word of the first list, the first of the second
// and the fifth of the cave list, with no prefix. If the target's lists are too short for a place,
// the result is nothing rather than a wrong word.
std::optional<std::string> WriteName(const WordPlaces& at, const NameWords& w) {
    const auto& lasts = w.last.at(at.kind).data;
    if (at.a >= w.a.data.size() || at.b >= w.b.data.size() || at.last >= lasts.size()) return std::nullopt;
    return (at.kind == kForest ? w.Prefix() : std::string()) + w.a.data[at.a] + w.separator + w.b.data[at.b] +
           w.separator + lasts[at.last];
}

}  // namespace

std::optional<std::string> FieldNameHelper::InCurrentLanguage(std::string_view readableName) {
    const Engine::Language current = Engine::Localization::Current();
    const NameWords& target = WordsOf(current);
    // The current language is tried first, so a name that already reads in it comes back
    // unchanged.
    if (ReadName(readableName, target)) return std::string(readableName);
    for (Engine::Language language : kNameLanguages) {
        if (language == current) continue;
        if (auto at = ReadName(readableName, WordsOf(language))) return WriteName(*at, target);
    }
    return std::nullopt;
}

void FieldNameHelper::LoadDataSets(std::string_view lang) {
    std::string_view suffix = lang == "Japanese" ? "JP" : "EN";
    LoadIfMissing(ADataSet, "DataSet/Field_A_", suffix);
    LoadIfMissing(BDataSet, "DataSet/Field_B_", suffix);
    LoadIfMissing(CastleDataSet, "DataSet/CastleField_", suffix);
    LoadIfMissing(CaveDataSet, "DataSet/CaveField_", suffix);
    LoadIfMissing(SnowMountainDataSet, "DataSet/SnowMountainField_", suffix);
    LoadIfMissing(ForestDataSet, "DataSet/ForestField_", suffix);
}

std::string FieldNameHelper::GenFieldName(FieldType fieldType, std::string_view lang) {
    LoadDataSets(lang);
    const std::string separator = NoWordSpace(lang) ? "" : " ";
    const StringDataSet* last = nullptr;
    switch (fieldType) {
        case FieldType::castle_dungeon:
            last = &*CastleDataSet;
            break;
        case FieldType::cave_dungeon:
            last = &*CaveDataSet;
            break;
        case FieldType::snow_dungeon:
            last = &*SnowMountainDataSet;
            break;
        case FieldType::forest_dungeon:
            last = &*ForestDataSet;
            break;
        default:
            throw std::invalid_argument("想定外のfieldTypeです");
    }
    // Three separate statements fix the order of the draws. C++ leaves the order of calls within
    // one expression open, so drawing inside the return could give another name for the same seed.
    std::string a = Pick(*ADataSet);
    std::string b = Pick(*BDataSet);
    std::string c = Pick(*last);
    return a + separator + b + separator + c;
}

std::string FieldNameHelper::GenReadableName(FieldType fieldType) {
    const std::string lang = Utility::GetCurrentLanguage();
    std::string prefix = fieldType == FieldType::forest_dungeon ? Utility::Translate("Field/unstable", true) : "";
    if (!prefix.empty() && !NoWordSpace(lang)) prefix += " ";
    switch (fieldType) {
        case FieldType::dungeon:
            // Returns without drawing, so the shared generator is not advanced for the first
            // dungeon.
            return std::string(kFirstDungeonName);
        case FieldType::castle_dungeon:
        case FieldType::cave_dungeon:
        case FieldType::snow_dungeon:
        case FieldType::forest_dungeon:
            return prefix + GenFieldName(fieldType, lang);
        default:
            throw std::invalid_argument("想定外の分岐です");
    }
}

// The first dungeon's fixed name serves only as a marker here; the text comes from the field name.
// Any other name that the lists cannot read is returned as given.
std::string FieldNameHelper::ShownName(std::string_view fieldName, std::string_view readableName) {
    if (readableName == kFirstDungeonName) return Utility::Translate("FieldName/" + std::string(fieldName), true);
    return InCurrentLanguage(readableName).value_or(std::string(readableName));
}

// Affects only the lists for drawing; those cached by WordsOf stay loaded.
void FieldNameHelper::UnloadFieldNameDataSets() {
    for (auto* set : {&ADataSet, &BDataSet, &CastleDataSet, &CaveDataSet, &SnowMountainDataSet, &ForestDataSet})
        set->reset();
}

}  // namespace Quarn::Field
