/*
 * Checks that a magic map takes the player to its dungeon and loses a charge when, and only when,
 * the warp really starts. The map is a stored item whose JSON holds the number of charges, so the
 * tests read that number back from storage. Each try opens a new window for the same item. Place,
 * HP, opening time and the existence of the target scene are varied one after another, with the
 * charges expected to stay at three until everything is in order.
 */
#include <gtest/gtest.h>

#include "app/registry/SceneChangeService.h"
#include "app/sound/SpeakerPaths.h"
#include "dialogs/Dialogs.h"
#include "field/FieldDB.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "items/kinds/MagickMap.h"
#include "items/loot/LootTest.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "ui/UIManager.h"
#include "ui/fields/MagickMapUI.h"
#include "windows/title/LoadingCanvas.h"

namespace {

constexpr std::int64_t kNow = 1'767'225'600;

// A magic map of three charges bound to a conquered cave.
class MagickMapWarpTest : public LootTest {
  protected:
    // The field record is saved under the name that the map is bound to, since the warp needs it
    // to find scene and times. The player gets 50 HP because a warp at 0 HP is refused.
    void SetUp() override {
        LootTest::SetUp();
        Engine::Clock::SetUnixTime(kNow);
        FieldDB::CreateTable();
        Quarn::Dialogs::RegisterTemplates();
        RegisterLoadingCanvas();
        UIManager::RegisterTemplates();
        FieldDB::FieldParam p;
        p.version = std::string(FieldDB::CurrentVersion);
        p.type = Quarn::Field::FieldType::cave_dungeon;
        p.state = Quarn::Field::FieldState::own;
        p.sceneName = "RandomCave";
        p.fieldName = "cave_dungeon7.3";
        p.readableName = "Misty Den";
        p.expireTime = 2147483647;
        FieldDB::Save(p.fieldName, p);
        auto dict = MagickMap::GenMagickMap(p.fieldName, p.readableName);
        // The charges are kept as text inside the JSON, so the number is written and read as a
        // string.
        dict["remain"] = "3";
        mapID_ = Storage::AddItem(MagickMap::Name, dict.dump(), 1, true, Storage::DefaultStoragePlace);
        player_->SetHP(50);
    }
    // An item that was used up or removed gives "gone", which can't be mistaken for a number of
    // charges.
    std::string Remain() const {
        auto row = Storage::GetSQLDataByID(mapID_);
        return row ? nlohmann::json::parse(row->Json)["remain"].get<std::string>() : "gone";
    }
    MagickMapUI& Window(std::optional<std::string> url = std::nullopt) {
        return *MagickMapUI::Open("cave_dungeon7.3", std::move(url), mapID_);
    }

    std::int64_t mapID_ = -1;
};

TEST_F(MagickMapWarpTest, AChargeIsUsedOnlyWhenTheWarpGoes) {
    // Inside a dungeon not yet conquered the map does not work.
    auto& field = Engine::Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
    field.SetCurrentFieldType(Quarn::Field::FieldType::castle_dungeon);
    field.SetState(Quarn::Field::FieldState::share);
    // The field manager says the player is in a shared castle, where the map must refuse although
    // HP and target would allow the warp.
    Window().Warp();
    EXPECT_EQ(toast_->texts.back(), "You can't use that here.");
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::ngSE1);

    // In a conquered one it does, once the player has HP; the scene must be there to go to.
    field.SetState(Quarn::Field::FieldState::own);
    player_->SetHP(0);
    Window().Warp();
    EXPECT_EQ(toast_->texts.back(), "You are too weak for that. Recover some HP first.");
    player_->SetHP(50);
    // Place and HP are fine now, but the scene "RandomCave" isn't registered yet. The charge must
    // stay at 3 and no load may wait, so the charge can't be taken before the scene change has
    // been accepted.
    Window().Warp();
    EXPECT_EQ(Remain(), "3");
    EXPECT_EQ(Engine::World::Get().PendingSceneLoad(), "");

    Engine::World::Get().RegisterScene("RandomCave", [](Engine::Scene&) {});
    Window().Warp();
    EXPECT_EQ(Remain(), "2");
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::warpSE);
    EXPECT_EQ(Engine::World::Get().PendingSceneLoad(), "RandomCave");
    // The scene name alone doesn't tell which cave to build; the field chosen by the warp is
    // handed over in this static record.
    ASSERT_FALSE(Quarn::Field::FieldManager::staticFieldParam.fieldName.empty());
    EXPECT_EQ(Quarn::Field::FieldManager::staticFieldParam.fieldName, "cave_dungeon7.3");
    // The record is static and outlives the test, so it is emptied to keep the chosen field out of
    // later ones.
    Quarn::Field::FieldManager::SetStaticFieldParam({});
}

TEST_F(MagickMapWarpTest, AFieldThatOpensLaterSaysHowLongAndTheLinkShowsOnlyWithAPlace) {
    auto record = FieldDB::Load("cave_dungeon7.3");
    // 120 seconds after the fixed clock gives the "2 min" of the message, and the refused warp
    // costs no charge.
    record.canEnterTime = static_cast<std::int32_t>(kNow + 120);
    FieldDB::Save(record.fieldName, record);
    Window().Warp();
    EXPECT_EQ(toast_->texts.back(), "You can't enter this place yet.\n(2 min)");
    EXPECT_EQ(Remain(), "3");

    // Without a link there is no place to show, so the button is hidden.
    EXPECT_FALSE(Window().showMapButton->ActiveSelf());
    EXPECT_TRUE(Window("https://maps.example.org/?q=1,2").showMapButton->ActiveSelf());
}

}  // namespace
