#include <gtest/gtest.h>

#include <filesystem>

#include "field/FieldNameHelper.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/text/Localization.h"

namespace {

std::filesystem::path BuiltContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

using Quarn::Field::FieldNameHelper;
using Quarn::Field::FieldType;

TEST(FieldNameHelper, NamesAreThreeWordsInTheLanguage) {
    Engine::Paths::SetContentRoot(BuiltContent());
    Engine::Localization::SetCurrent(Engine::Language::English);
    FieldNameHelper::UnloadFieldNameDataSets();
    Engine::Random::Global().InitState(3);
    std::string name = FieldNameHelper::GenReadableName(FieldType::castle_dungeon);
    Engine::Random::Global().InitState(3);
    EXPECT_EQ(FieldNameHelper::GenReadableName(FieldType::castle_dungeon), name) << "the same seed, the same name";
    EXPECT_EQ(name.front(), ' ');
    EXPECT_GE(std::count(name.begin(), name.end(), ' '), 3) << name;

    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    Engine::Localization::Set(Engine::Language::Japanese, "Field/unstable", "不安定な");
    FieldNameHelper::UnloadFieldNameDataSets();
    std::string forest = FieldNameHelper::GenReadableName(FieldType::forest_dungeon);
    EXPECT_EQ(forest.rfind("不安定な", 0), 0u) << forest;
    EXPECT_EQ(forest.find(' '), std::string::npos) << forest;
    EXPECT_EQ(FieldNameHelper::GenReadableName(FieldType::dungeon), "テストだんじょん");
    EXPECT_THROW(FieldNameHelper::GenReadableName(FieldType::farm), std::invalid_argument);
    Engine::Localization::SetCurrent(Engine::Language::English);
    FieldNameHelper::UnloadFieldNameDataSets();
}

}  // namespace
