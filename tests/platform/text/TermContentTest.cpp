#include <gtest/gtest.h>

#include <filesystem>

#include "platform/text/Localization.h"

using namespace Engine;

// The content check: the game's term files read without a fault, and every term they hold has a text in each
// language of the game.
TEST(TermContent, EveryTermHasBothLanguages) {
    auto problems = Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
    for (const auto& p : problems) ADD_FAILURE() << p;
    auto terms = Localization::Terms();
    EXPECT_FALSE(terms.empty());
    for (const auto& term : terms)
        for (Language language : {Language::English, Language::Japanese})
            EXPECT_TRUE(Localization::Find(term, language).has_value()) << term << " in " << EnumName(language);
}
