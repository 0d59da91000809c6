/*
 * Exercises the switches stored as flags, the fixed numbers and names of the G enumerations, and
 * the server address and links taken from the settings. The switches are static members of
 * GameConfig: LoadConfig fills them from the flag table, and OnMute and OnDungeonSpeedUP write to
 * it. The enumeration and settings tests need no database and so run without the fixture.
 */
#include <gtest/gtest.h>

#include "app/config/G.h"
#include "app/config/GameConfig.h"
#include "app/config/GameSettings.h"
#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "platform/io/Settings.h"

namespace {

class GameConfigTest : public TempDataFolderTest {
  protected:
    // The static members keep what an earlier test set, so both are put back by hand once the base
    // has set a fresh data folder.
    void SetUp() override {
        TempDataFolderTest::SetUp();
        GameConfig::Mute.reset();
        GameConfig::DungeonSpeedUP = false;
    }
};

TEST_F(GameConfigTest, SettingsAreFlagsAndAbsentMeansOff) {
    EXPECT_FALSE(GameConfig::Mute.has_value());
    // No flag table yet: sound stays on, the walking speed as it was.
    GameConfig::DungeonSpeedUP = true;
    GameConfig::LoadConfig();
    EXPECT_EQ(GameConfig::Mute, false);
    EXPECT_TRUE(GameConfig::DungeonSpeedUP);

    // An empty table is a different case from a missing one: with no row to read, the load now
    // turns DungeonSpeedUP off, where the load above left it on.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    GameConfig::LoadConfig();
    EXPECT_EQ(GameConfig::Mute, false);
    EXPECT_FALSE(GameConfig::DungeonSpeedUP);

    GameConfig::OnMute(true);
    GameConfig::OnDungeonSpeedUP(true);
    GameConfig::OnDungeonSpeedUP(false);
    EXPECT_EQ(Flag::GetValue("Mute"), 1);
    EXPECT_EQ(Flag::GetValue("DungeonSpeedUP"), 0);
    Flag::UpdateValue("DungeonSpeedUP", 2);  // any value but 0 is on
    // Cleared so that the value below must come from the stored row and not from the earlier
    // OnMute call.
    GameConfig::Mute.reset();
    GameConfig::LoadConfig();
    EXPECT_EQ(GameConfig::Mute, true);
    EXPECT_TRUE(GameConfig::DungeonSpeedUP);
}

TEST(GlobalConstants, StoredEnumerationsKeepTheirNumbersAndNames) {
    EXPECT_EQ(Engine::EnumCount<G::ItemType>(), 41u);
    // A member inserted or moved in the enumeration shifts the numbers behind it; the samples are
    // spread from 0 to 40 so that such a shift shows up here.
    const std::pair<G::ItemType, int> items[] = {
        {G::ItemType::none, 0},           {G::ItemType::manastone, 12},
        {G::ItemType::magick_device, 27}, {G::ItemType::equipment_flagment, 36},
        {G::ItemType::ring, 37},          {G::ItemType::conquest, 40}};
    for (auto [type, value] : items) EXPECT_EQ(static_cast<int>(type), value) << Engine::EnumName(type);
    EXPECT_EQ(Engine::ParseEnum<G::ItemType>("equipment_flagment"), G::ItemType::equipment_flagment);
    EXPECT_EQ(static_cast<int>(G::AttributeType::trap), 12);
    EXPECT_EQ(static_cast<int>(G::EnemyType::ancient_blue_dragon), 16);
    // none has no common number: it is 0 in ItemType but 12 here and 5 in SeedType, so a zeroed
    // value can't be read as none throughout.
    EXPECT_EQ(static_cast<int>(G::MapObjectType::none), 12);
    EXPECT_EQ(static_cast<int>(G::SeedType::none), 5);
    EXPECT_EQ(Engine::EnumName(G::LockTrapType::disapear), "disapear");
    EXPECT_EQ(static_cast<int>(G::DecorationType::none), 24);
    EXPECT_EQ(static_cast<int>(G::ItemWindowButtonMode::unequip), 17);
}

TEST(GlobalConstants, ServerAndLinksComeFromTheSettings) {
    auto& settings = Engine::Settings::Get();
    settings.Reset();
    Engine::DeclarePlatformSettings(settings);
    GameSettings::Declare(settings);
    G::SetBuiltInServerDomain("127.0.0.1:40123");
    EXPECT_EQ(G::ServerDomain(), "127.0.0.1:40123");
    EXPECT_EQ(G::TwitterURL(), "");
    // Until here ServerDomain gave the built-in address; a server.host that is set takes
    // precedence over it.
    settings.Override("server.host=game.example.org");
    settings.Override("links.discord=https://chat.example.org/hollowmere");
    EXPECT_EQ(G::ServerDomain(), "game.example.org");
    EXPECT_EQ(G::DiscordURL(), "https://chat.example.org/hollowmere");
    // The misspelt name matches no declared setting, so Override throws and the slip can't pass
    // unnoticed.
    EXPECT_THROW(settings.Override("links.twiter=x"), Engine::SettingsError);
}

}  // namespace
