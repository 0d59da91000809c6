#include "field/FieldNameHelper.h"

#include <stdexcept>

#include "app/util/Utility.h"
#include "platform/core/Random.h"

namespace Quarn::Field {
namespace {

// Languages written without spaces between words.
bool NoWordSpace(std::string_view lang) {
    return lang == "Japanese";
}

void LoadIfMissing(std::optional<StringDataSet>& set, std::string_view stem, std::string_view suffix) {
    if (!set) set = StringDataSet::Load(std::string(stem) + std::string(suffix));
}

const std::string& Pick(const StringDataSet& set) {
    int i = Engine::Random::Global().Range(0, static_cast<int>(set.data.size()));
    return set.data.at(static_cast<std::size_t>(i));
}

}  // namespace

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

std::string FieldNameHelper::ShownName(std::string_view fieldName, std::string_view readableName) {
    if (readableName != kFirstDungeonName) return std::string(readableName);
    return Utility::Translate("FieldName/" + std::string(fieldName), true);
}

void FieldNameHelper::UnloadFieldNameDataSets() {
    for (auto* set : {&ADataSet, &BDataSet, &CastleDataSet, &CaveDataSet, &SnowMountainDataSet, &ForestDataSet})
        set->reset();
}

}  // namespace Quarn::Field
