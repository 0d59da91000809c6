#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "items/lore/DataSets.h"
#include "worldmap/entrances/FieldKinds.h"

namespace Quarn::Field {

// The readable names of new dungeons: three words drawn from word lists shipped per language. The entrance draws the
// name right after seeding the shared generator with its own seed, so the same entrance gets the same name on every
// device with the same language.
class FieldNameHelper {
  public:
    // The prefix of the unstable kind (the translated "Field/unstable"), then the three words; a space after the
    // prefix, empty or not, in languages written with spaces. The first dungeon has a fixed name; any other kind
    // that is not a dungeon is an error.
    static std::string GenReadableName(FieldType fieldType);
    // The name that the first dungeon's record keeps in every language.
    static constexpr std::string_view kFirstDungeonName = "テストだんじょん";
    // A field's name as the player reads it: the first dungeon's from the term of its field ("FieldName/TestDungeon")
    // in the player's language; a drawn name made in another language in the player's, word for word; any other
    // (a name the player gave) as the record keeps it.
    static std::string ShownName(std::string_view fieldName, std::string_view readableName);
    // A name drawn from the word lists of either language, in the current language: the lists of both languages
    // run in step, so each word has its counterpart. Nothing for a name that the lists do not make.
    static std::optional<std::string> InCurrentLanguage(std::string_view readableName);
    // A word of each of the first two lists and one of the type's list, in this order.
    static std::string GenFieldName(FieldType fieldType, std::string_view lang);
    // The lists are read again at their next use.
    static void UnloadFieldNameDataSets();

  private:
    static void LoadDataSets(std::string_view lang);
    static inline std::optional<StringDataSet> ADataSet, BDataSet, CastleDataSet, CaveDataSet, SnowMountainDataSet,
        ForestDataSet;
};

}  // namespace Quarn::Field
