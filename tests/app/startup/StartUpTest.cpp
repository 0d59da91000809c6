/*
 * Tests what runs when the game starts: counting starts per version, clearing cached labels for a
 * new version, upgrade steps that run once, and the first weapons. Counts live in a key-value
 * file, while finished steps are remembered as flags in the status database. The fixture builds
 * the flag table in a temporary data folder, so every test begins as a fresh install.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "app/startup/AbstractStartUp.h"
#include "app/startup/CheckFeatureStartUp.h"
#include "app/startup/GameStartWeaponGen.h"
#include "app/startup/NewVersionFirstStartUpSetting.h"
#include "app/startup/SaveFileStartUpCounter.h"
#include "platform/io/KeyValueFile.h"
#include "platform/text/Localization.h"

using Quarn::Init::NewVersionFirstStartUpSetting;
using Quarn::Init::SaveFileStartUpCounter;
using testing::ElementsAre;

namespace {

class StartUpTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        // The base has to set up the temporary folder first, since the flag table goes into the
        // database there.
        TempDataFolderTest::SetUp();
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    }
};

TEST_F(StartUpTest, StartsAreCountedPerVersion) {
    EXPECT_THROW(SaveFileStartUpCounter(""), std::invalid_argument);

    SaveFileStartUpCounter old("1.2.0");
    EXPECT_EQ(old.GetCurrentVersionCount(), 1);  // a fresh install: no file yet
    EXPECT_FALSE(Engine::KeyValueFile::Exists("StartUpCount"));
    // The first start leaves the count at 1, because a version without an entry already reads as
    // 1. Only the second call brings it to 2.
    old.AddCurrentVersionCount();
    EXPECT_EQ(old.GetCurrentVersionCount(), 1);
    old.AddCurrentVersionCount();
    EXPECT_EQ(old.GetCurrentVersionCount(), 2);

    // Another version has its own entry in the same file, so it begins at 1 while the 2 stored for
    // 1.2.0 stays.
    SaveFileStartUpCounter update("1.3.0");
    EXPECT_EQ(update.GetCurrentVersionCount(), 1);
    update.AddCurrentVersionCount();
    EXPECT_EQ(update.GetCurrentVersionCount(), 1);
    update.AddCurrentVersionCount();
    EXPECT_EQ(update.GetCurrentVersionCount(), 2);
    EXPECT_EQ(Engine::KeyValueFile("StartUpCount").GetInt("1.2.0"), 2);
}

TEST_F(StartUpTest, ANewVersionClearsTheBasicLabelsInOrder) {
    std::vector<std::string> cleared;
    auto connection = NewVersionFirstStartUpSetting::ClearLabelCache().Connect(
        [&](std::string_view label) { cleared.emplace_back(label); });
    NewVersionFirstStartUpSetting("1.3.0").Run();
    EXPECT_THAT(cleared, ElementsAre("BGM", "default", "Prefab"));
}

// All instances share the name migrate and so the same flag, whatever their version. runs goes up
// before the throw, so a failed attempt counts too.
class Step : public Quarn::Start::AbstractStartUp {
  public:
    Step(int version, bool fails) : AbstractStartUp("migrate", version), fails_(fails) {}
    void DoStartUp() override {
        ++runs;
        if (fails_) throw std::runtime_error("migration failed");
    }
    int runs = 0;

  private:
    bool fails_;
};

TEST_F(StartUpTest, EachVersionOfAStepRunsOnce) {
    // Two objects of one version stand for two starts of the game. The first stores 1 in the flag,
    // the second finds it and is skipped, so the runs add up to 1.
    Step first(1, false), again(1, false);
    EXPECT_EQ(first.FullFlagName(), "_startup_migrate");
    Quarn::Start::RunStartUps({&first});
    Quarn::Start::RunStartUps({&again});
    EXPECT_EQ(first.runs + again.runs, 1);
    EXPECT_EQ(Flag::GetValue("_startup_migrate"), 1);

    // A step that fails keeps the old version in its flag, so it runs again at the next start.
    Step broken(2, true);
    // The error reaches the caller, and since the flag is written only after success, it still
    // holds 1.
    EXPECT_THROW(Quarn::Start::RunStartUps({&broken}), std::runtime_error);
    EXPECT_EQ(Flag::GetValue("_startup_migrate"), 1);
    Step fixed(2, false);
    Quarn::Start::RunStartUps({&fixed});
    EXPECT_EQ(fixed.runs, 1);
    EXPECT_EQ(Flag::GetValue("_startup_migrate"), 2);
    EXPECT_FALSE(Step(1, false).NeedRun());  // never lowered by an older step

    // Runs the game's own steps; the feature step records version 1 and has nothing left to do.
    Quarn::Start::DoStartUps();
    EXPECT_EQ(Flag::GetValue("_startup_feature"), 1);
    EXPECT_FALSE(Quarn::Start::CheckFeatureStartUp().NeedRun());
}

TEST_F(StartUpTest, TheFeatureStepGivesDragonHuntersTheirFeatureWithoutLowering) {
    // DoStartUp is called directly, past the version check, so one step can run three times here.
    Quarn::Start::CheckFeatureStartUp step;
    step.DoStartUp();  // no raid progress: nothing to give
    EXPECT_FALSE(Flag::Check("_feature_dragon_hunter"));

    Flag::UpdateOrInsertValue("DuvevaDerovaz2020_progress", 3);
    step.DoStartUp();
    EXPECT_EQ(Flag::GetValue("_feature_dragon_hunter"), 1);

    // A feature already at 2 must not fall back to the 1 that the step gives.
    Flag::UpdateOrInsertValue("_feature_dragon_hunter", 2);
    step.DoStartUp();
    EXPECT_EQ(Flag::GetValue("_feature_dragon_hunter"), 2);
}

TEST_F(StartUpTest, TheFirstWeaponsAreNamedInTheLanguageOfTheirMaking) {
    Engine::Localization::Set(Engine::Language::English, "Item/first_sword", "Traveller's Sword");
    Engine::Localization::SetCurrent(Engine::Language::English);
    auto sword = Quarn::QuarnPrevious::GameStartWeaponGen::GenFirstSword();
    // The name was copied into the weapon when it was made, so a later change of the translation
    // does not reach it.
    Engine::Localization::Set(Engine::Language::English, "Item/first_sword", "Renamed");
    // Compared as text, so the order of the keys counts, and so does the fact that numbers are
    // stored as strings.
    EXPECT_EQ(sword.dump(), R"({"slash":"100","wind":"60","attribute_list":["slash","wind"],"level":"1","rarity":"3",)"
                            R"("name":"Traveller's Sword","type":"weapon","weapon-type":"sword","attack":"9",)"
                            R"("model":"ItemModels/sword/3_1","icon":"Icons/sword","description":""})");
    // Without a translation the term itself is the name.
    auto wand = Quarn::QuarnPrevious::GameStartWeaponGen::GenFirstWand();
    EXPECT_EQ(wand.dump(), R"({"blow":"50","water":"80","attribute_list":["blow","water"],"level":"1","rarity":"3",)"
                           R"("name":"Item/first_wand","type":"weapon","weapon-type":"wand","attack":"9",)"
                           R"("model":"ItemModels/wand/3_1","icon":"Icons/wand","description":""})");
}

}  // namespace
