/*
 * Runs Localization over small YAML files in a temporary folder, and over terms set directly, and
 * checks what it answers and what it reports. A term's key is its file's path below the folder, up
 * to the first dot of the file name, then the entry's name, as in ui/shop/buy. Load returns its
 * problems as texts and keeps the readable entries, while looking up a missing term shows in
 * MissingCount. Terms and the current language are shared by the whole process, so the fixture
 * resets both before each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Templates.h"
#include "platform/text/Localization.h"

using namespace Engine;

namespace {

class LocalizationTest : public testing::Test {
  protected:
    void SetUp() override {
        // No terms and English, whatever an earlier test in this process left.
        Localization::Clear();
        Localization::SetCurrent(Language::English);
        // mkdtemp writes the letters it chose over the six X in place, so it needs a writable
        // buffer; afterwards pattern is the name of the folder it made.
        std::string pattern = (std::filesystem::temp_directory_path() / "terms-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Creates the folders in the name as well, so ui/shop.yaml works. The unnamed stream closes at
    // the end of its statement, so the text is in the file before Load reads it.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name) << text;
    }

    std::filesystem::path folder_;
};

TEST_F(LocalizationTest, ReadsBothLanguagesFromCategoryFiles) {
    // The Japanese text of pack_of_x is quoted because a bare YAML value starting with { would
    // open a mapping.
    Write("etc.yaml",
          "# Shown while loading.\n"
          "now_loading:\n  en: Now loading…\n  ja: 読み込み中…\n"
          "pack_of_x:\n  en: \"Pack of {0}\"\n  ja: \"{0}のパック\"\n");
    Write("Item.yaml", "magick_map:\n  en: Magic map\n  ja: 魔法の地図\n");
    Write("ui/shop.yaml", "buy:\n  en: Buy\n  ja: 買う\n");
    Write("bare.yaml", "NotEnoughWP:\n  en: Not enough WP.\n  ja: WPが足りません。\n");
    Write("ui/bare.yaml", "tip:\n  en: Tip\n  ja: ヒント\n");
    EXPECT_TRUE(Localization::Load(folder_).empty());

    Localization::SetCurrent(Language::English);
    EXPECT_EQ(Localization::Translate("etc/now_loading"), "Now loading…");
    EXPECT_EQ(Localization::Translate("etc/pack_of_x"), "Pack of {0}");
    EXPECT_EQ(Localization::Translate("ui/shop/buy"), "Buy");
    EXPECT_EQ(Localization::Translate("NotEnoughWP"), "Not enough WP.") << "the top-level bare file has no category";
    EXPECT_EQ(Localization::Translate("ui/bare/tip"), "Tip") << "only the top-level one";
    Localization::SetCurrent(Language::Japanese);
    EXPECT_EQ(Localization::Translate("Item/magick_map"), "魔法の地図");
    EXPECT_EQ(Localization::Find("etc/now_loading", Language::English), "Now loading…");
    // The order goes by byte value, so capitals come before small letters: Item, NotEnoughWP, then
    // etc and ui.
    EXPECT_EQ(Localization::Terms(), (std::vector<std::string>{"Item/magick_map", "NotEnoughWP", "etc/now_loading",
                                                               "etc/pack_of_x", "ui/bare/tip", "ui/shop/buy"}));
}

TEST_F(LocalizationTest, SeveralFilesMayHoldOneCategory) {
    Write("Item.yaml", "stone:\n  en: Stone\n  ja: 石\n");
    Write("Item.generated.yaml", "carrot:\n  en: Carrot\n  ja: ニンジン\n");
    Write("ui/shop.extra.yaml", "sell:\n  en: Sell\n  ja: 売る\n");
    EXPECT_TRUE(Localization::Load(folder_).empty());
    EXPECT_EQ(Localization::Terms(), (std::vector<std::string>{"Item/carrot", "Item/stone", "ui/shop/sell"}));

    Write("Item.more.yaml", "stone:\n  en: Pebble\n  ja: 小石\n");
    // Two problems and no more: stone clashes in English and in Japanese, while carrot and sell,
    // already read by the first Load, must not clash with themselves.
    auto problems = Localization::Load(folder_);
    ASSERT_EQ(problems.size(), 2u) << "once per language";
    EXPECT_NE(problems[0].find("Item/stone: also in"), std::string::npos) << problems[0];
}

TEST_F(LocalizationTest, FallsBackToTheTermOrToNothing) {
    Localization::Set(Language::English, "etc/blank", "");
    Localization::Set(Language::English, "etc/rarity", "Rarity");
    using F = Localization::Fallback;
    struct Case {
        const char* term;
        F fallback;
        std::string expected;
    };
    // The fallback decides when there is no text to show: Term gives the key back, Empty gives
    // nothing. A term that is present but blank is treated here like an absent one.
    const Case cases[] = {
        {"etc/rarity", F::Term, "Rarity"}, {"etc/rarity", F::Empty, "Rarity"},  {"etc/none", F::Term, "etc/none"},
        {"etc/none", F::Empty, ""},        {"etc/blank", F::Term, "etc/blank"}, {"etc/blank", F::Empty, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::Translate(c.term, c.fallback), c.expected) << c.term;
    EXPECT_EQ(Localization::Find("etc/blank"), "") << "an empty text is present";
    EXPECT_FALSE(Localization::Has("etc/none"));
}

TEST_F(LocalizationTest, ReportsAMissingTermOnce) {
    int before = MissingCount();
    EXPECT_FALSE(Localization::Has("etc/absent"));
    EXPECT_EQ(MissingCount(), before) << "a presence test reports nothing";
    Localization::Translate("etc/absent");
    // Asking with another fallback is no new report: the count goes by the term.
    Localization::Translate("etc/absent", Localization::Fallback::Term);
    EXPECT_EQ(MissingCount(), before + 1);
    Localization::Translate("etc/also_absent");
    EXPECT_EQ(MissingCount(), before + 2);
}

TEST_F(LocalizationTest, SignalsALanguageChange) {
    Localization::SetCurrent(Language::English);
    int raised = 0;
    auto connection = Localization::LanguageChanged().Connect([&] { ++raised; });
    EXPECT_TRUE(Localization::SetCurrent("Japanese"));
    EXPECT_EQ(Localization::Current(), Language::Japanese);
    EXPECT_EQ(Localization::CurrentName(), "Japanese");
    Localization::SetCurrent(Language::Japanese);
    EXPECT_FALSE(Localization::SetCurrent("Klingon"));
    EXPECT_EQ(Localization::Current(), Language::Japanese);
    // Only the step from English to Japanese counts. Setting Japanese again changes nothing, and
    // the unknown name is refused and leaves the language as it was.
    EXPECT_EQ(raised, 1);
}

TEST_F(LocalizationTest, NamesEveryProblemAndKeepsTheRest) {
    Write("etc.yaml",
          "ok:\n  en: Fine\n  ja: 大丈夫\n"
          "half:\n  en: Only English\n"
          "odd:\n  en: One\n  ja: 一\n  fr: Un\n"
          "flat: just a text\n"
          "ok:\n  en: Again\n  ja: 再び\n");
    Write("broken.yaml", "key: [unclosed\n");
    Write("list.yaml", "- a\n- b\n");
    std::vector<std::string> problems = Localization::Load(folder_);
    // All three pieces must stand in one and the same problem; spread over several they prove
    // nothing.
    auto mentions = [&](const std::string& file, const std::string& entry, const std::string& what) {
        for (const auto& p : problems)
            if (p.find(file) != std::string::npos && p.find(entry) != std::string::npos &&
                p.find(what) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(mentions("etc.yaml", "half", "\"ja\""));
    EXPECT_TRUE(mentions("etc.yaml", "odd", "\"fr\""));
    EXPECT_TRUE(mentions("etc.yaml", "flat", "per language"));
    EXPECT_TRUE(mentions("etc.yaml", "ok", "twice"));
    EXPECT_TRUE(mentions("broken.yaml", "", ""));
    EXPECT_TRUE(mentions("list.yaml", "", "expected"));
    // Four come from etc.yaml (half, odd, flat and the second ok) and one from each of the other
    // two files, so no fault is reported twice.
    EXPECT_EQ(problems.size(), 6u);

    Localization::SetCurrent(Language::English);
    EXPECT_EQ(Localization::Translate("etc/ok"), "Fine") << "the first of two entries stays";
    EXPECT_EQ(Localization::Translate("etc/half"), "Only English");
    EXPECT_EQ(Localization::Translate("etc/odd"), "One");
}

}  // namespace
