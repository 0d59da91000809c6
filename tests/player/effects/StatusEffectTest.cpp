/*
 * Checks the stored effect rows: which additions replace an older row, how values are summed, what
 * the deletions take away, and which rows make loading fail. SetUp makes the table in a temporary
 * data folder, so each test begins without rows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "player/effects/StatusEffect.h"

namespace {

using EffectType = StatusEffect::EffectType;

class StatusEffectTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        StatusEffect::MakeTable();
    }
    // Reads the list held in memory and not the table, so comparing names also shows that the last
    // change refreshed that list.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& info : StatusEffect::EffectInfoList()) names.push_back(info.name);
        return names;
    }
};

TEST_F(StatusEffectTest, UniqueTypesAndNamesKeepOneRow) {
    StatusEffect::LoadAll();
    EXPECT_TRUE(StatusEffect::IsEffectInfoListReady());
    EXPECT_TRUE(StatusEffect::EffectInfoList().empty());

    StatusEffect::AddEffect("long_sight", EffectType::longsight, 1, 120);
    // The name is new but the type allows one row, so this replaces the first.
    StatusEffect::AddEffect("long_sight_2", EffectType::longsight, 2, 60);
    StatusEffect::AddEffect("mind_toughness", EffectType::wp_buff, 4, 0);
    // Here the name repeats, so the row changes type. That is why the sum for wp_buff is 0 below,
    // while hp_buff gives 6 + 5 = 11.
    StatusEffect::AddEffect("mind_toughness", EffectType::hp_buff, 6, 0);
    // A second hp_buff under another name stays beside the first, as that type is not unique.
    StatusEffect::AddEffect("potion", EffectType::hp_buff, 5, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"long_sight_2", "mind_toughness", "potion"}));
    EXPECT_EQ(StatusEffect::GetSumValue(EffectType::hp_buff), 11);
    EXPECT_EQ(StatusEffect::GetSumValue(EffectType::wp_buff), 0);

    StatusEffect::DelEffectByNameList({"long_sight", "long_sight_2"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"mind_toughness", "potion"}));
    StatusEffect::DelEffectByType(EffectType::hp_buff);
    EXPECT_TRUE(Names().empty());
    StatusEffect::DelEffectByNameList({"long_sight"});  // nothing to delete: still reloads
    EXPECT_TRUE(StatusEffect::IsEffectInfoListReady());
}

TEST_F(StatusEffectTest, ARowTheGameCannotReadStopsTheLoad) {
    // Names and values are bound, never part of the statement.
    StatusEffect::AddEffect("it's; drop table status_effect", EffectType::poison, 1, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"it's; drop table status_effect"}));

    DBHelper::ExeQuery(DBHelper::StatusDBPath(),
                       "insert into status_effect (name, type, value, lifetime) values ('x', 'frost', 1, 1)");
    EXPECT_THROW(StatusEffect::LoadAll(), std::exception);
    // The unreadable type is deleted first, so the next failure can come only from the value that
    // is not a number.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from status_effect where type = 'frost'");
    DBHelper::ExeQuery(DBHelper::StatusDBPath(),
                       "insert into status_effect (name, type, value, lifetime) values ('x', 'poison', 'many', 1)");
    EXPECT_THROW(StatusEffect::LoadAll(), std::exception);
}

}  // namespace
