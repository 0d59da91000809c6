/*
 * Checks what a dragon chest yields for a given draw, and when a chest or the multidimensional pot
 * is used up, refused or kept. The reward tests call the generator directly with the random draws
 * fixed, while the others go through TreasureChestItem::Use and then Run, so that the items reach
 * storage. Toasts, sounds and counts in storage show the outcome.
 */
#include <gmock/gmock.h>

#include "app/util/Utility.h"
#include "items/chests/TreasureChestItem.h"
#include "items/loot/LootTest.h"

namespace {

using Quarn::Item::TreasureChestItem;
using testing::ElementsAre;

class TreasureChestItemTest : public LootTest {
  protected:
    std::int64_t Own(std::string_view name, std::string_view place = "inventory") {
        return Storage::AddItem(name, "", 1, false, place);
    }
    // Writes a single row that holds all the pieces, which is enough because room is counted in
    // pieces and not in rows.
    void FillInventory(int pieces) {
        DBHelper::ExeQuery(DBHelper::StorageDBPath(),
                           "insert into storage (name, num, json, place) values ('hp_potion', ?, '', 'inventory')",
                           {pieces});
    }
};

TEST_F(TreasureChestItemTest, DragonChestRewardsByDraw) {
    struct Case {
        int d;
        const char* type;
        const char* name;
    };
    // The draws are the first and last of each band: 0 to 24 money, 25 to 34 a stone, 35 to 69 a
    // potion, 70 to 84 a ring, 85 to 99 blood. A null type or name is not checked.
    for (auto c : {Case{0, "money", "1000 G"}, Case{24, "money", "1000 G"}, Case{25, "rare_stone", nullptr},
                   Case{34, "rare_stone", nullptr}, Case{35, "potion", "warp_potion"},
                   Case{69, "potion", "warp_potion"}, Case{70, "ring", nullptr}, Case{84, "ring", nullptr},
                   Case{85, nullptr, "ancient_dragon_blood"}, Case{99, nullptr, "ancient_dragon_blood"}}) {
        NextIntIs(c.d, 99);
        const Json item = TreasureChestItem::GenDragonChestItemDict();
        if (c.type) {
            EXPECT_EQ(item["type"], c.type) << c.d;
        }
        if (c.name) {
            EXPECT_EQ(item["name"], c.name) << c.d;
        }
        EXPECT_NE(item["rarity"], "100") << "never an artifact";
    }
    // The ring's rarity follows a further value draw: above 0.65 rarity 5, else 4.
    for (bool five : {true, false}) {
        // A ring takes two draws, so a whole seed is needed here. The predicate has to draw in the
        // generator's order: the integer that picks the ring, then the value for its rarity.
        Engine::Random::Global().InitState(SeedWhere([&](Engine::Random& r) {
            const int d = r.Range(0, 100);
            const float v = r.Value();
            return d >= 70 && d <= 84 && (v > 0.65f) == five;
        }));
        EXPECT_EQ(TreasureChestItem::GenDragonChestItemDict()["rarity"], five ? "5" : "4");
    }
}

TEST_F(TreasureChestItemTest, ADragonChestNeedsRoomForThreeAndIsUsedUpOnlyWhenTaken) {
    const auto chest = Own("dragon_chest");
    FillInventory(98);
    TreasureChestItem::Use(chest);
    EXPECT_THAT(toast_->texts, ElementsAre(Utility::Translate("etc/need_more_inventory_space", true) + "(3)"));
    EXPECT_EQ(Storage::CountItemByID(chest), 1);
    // The same row is lowered to 90 pieces, which leaves room for the three items the toast asked
    // for.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "update storage set num = 90 where name = 'hp_potion'");
    TreasureChestItem::Use(chest);
    EXPECT_EQ(Storage::CountItemByID(chest), 0);
    EXPECT_THAT(speaker_.sounds, testing::Contains(SpeakerPaths::RareChestOpen));
    Run(5);
    EXPECT_FALSE(loot_->OnCheckItemDictList());
}

TEST_F(TreasureChestItemTest, ThePotGivesADishEveryEightHoursAndStays) {
    // The pot lies in the artifact place, so the inventory count below is that of the dishes
    // alone.
    const auto pot = Own("multidimensional_pot", "artifact");
    TreasureChestItem::Use(pot);
    Run(3);
    EXPECT_EQ(Storage::CountItemByID(pot), 1);
    EXPECT_EQ(Storage::SumCountableItem("inventory"), 1);
    TreasureChestItem::Use(pot);
    EXPECT_THAT(toast_->texts, ElementsAre(Utility::Translate("etc/cannot_use_yet", true)));
    // 28800 seconds are the eight hours, and the pot is ready as soon as they are full.
    Engine::Clock::SetUnixTime(Engine::Clock::UnixTime() + 28800);
    TreasureChestItem::Use(pot);
    Run(3);
    EXPECT_EQ(Storage::SumCountableItem("inventory"), 2);
    // A name that Use does not handle raises an exception and is not passed over in silence.
    EXPECT_THROW(TreasureChestItem::Use(Own("ration")), std::out_of_range);
}

}  // namespace
