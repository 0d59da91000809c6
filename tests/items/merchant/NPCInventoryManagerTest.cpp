/*
 * Checks how merchants get their stock: GenNPCItems draws items from a seed, stores each as a row
 * of npc_inventory and returns the same JSON texts. Map merchants use the game's inventory
 * database, while the field tests name a database of their own. Stocks are looked up and deleted
 * by merchant id, and the shared random generator must come out of each call as it went in, even
 * when the call throws.
 */
#include <nlohmann/json.hpp>

#include "items/generation/GenerationTest.h"

namespace {

using Json = nlohmann::ordered_json;
using Place = NPCInventoryManager::NPCPlace;

class NPCInventoryManagerTest : public GenerationTest {
  protected:
    void SetUp() override {
        GenerationTest::SetUp();
        MakeCatalogue();
        NPCInventoryManager::CreateFieldNPCInventoryTable(DBHelper::InventoryDBPath());
    }

    // Values come back as text, and ordering by id lets a test compare the rows one by one with
    // the returned stock.
    std::vector<std::vector<std::string>> Rows(std::int64_t npcID,
                                               const std::string& db = DBHelper::InventoryDBPath()) {
        return DBHelper::Read(db, "select npc_id, json, sold from npc_inventory where npc_id = ? order by id", {npcID},
                              3);
    }
};

TEST_F(NPCInventoryManagerTest, OneSeedOneStockStoredInOrder) {
    Engine::Random::Global().InitState(77);
    const auto before = Engine::Random::Global().GetState();
    // Merchant 12, seed 4242, 3 to 8 items with both ends included; that is why the matching Range
    // call below ends at 9, its upper end being excluded.
    auto stock = NPCInventoryManager::GenNPCItems(Place::map, 12, 4242, 3, 8);
    EXPECT_EQ(Engine::Random::Global().GetState(), before) << "the shared generator goes on where it stood";
    // The count is the first draw after seeding: 3 + 4242's first integer below 6.
    EXPECT_EQ(static_cast<int>(stock.size()), Engine::Random(4242).Range(3, 9));

    auto rows = Rows(12);
    ASSERT_EQ(rows.size(), stock.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The last column is the sold mark, which starts at 0 for a new item.
        EXPECT_EQ(rows[i], (std::vector<std::string>{"12", stock[i], "0"}));
        EXPECT_TRUE(Json::parse(stock[i]).contains("type")) << stock[i];
    }
    // Another merchant with the same seed gets the same stock, so the id takes no part in the
    // draws. Merchant 13 also serves below to show that deleting 12 leaves others alone.
    EXPECT_EQ(NPCInventoryManager::GenNPCItems(Place::map, 13, 4242, 3, 8), stock);
    EXPECT_TRUE(NPCInventoryManager::ExistInventory(Place::map, 12));

    DBHelper::ExeQuery(DBHelper::InventoryDBPath(), "update npc_inventory set sold = 1 where npc_id = 12");
    EXPECT_TRUE(NPCInventoryManager::ExistInventory(Place::map, 12)) << "a sold-out merchant still has its stock";
    NPCInventoryManager::DeleteMapNPCInventory(12);
    EXPECT_FALSE(NPCInventoryManager::ExistInventory(Place::map, 12));
    EXPECT_TRUE(NPCInventoryManager::ExistInventory(Place::map, 13));
}

TEST_F(NPCInventoryManagerTest, WeaponsTakeThePlayersLevel) {
    PlayerAtLevel(17);
    int weapons = 0;
    // Least and greatest count are both 8, so 40 merchants give 320 items. Their types are drawn,
    // hence the count of weapons, which keeps the test from passing without having looked at one.
    for (std::int32_t seed = 0; seed < 40; ++seed)
        for (const auto& json : NPCInventoryManager::GenNPCItems(Place::map, seed, seed, 8, 8)) {
            Json item = Json::parse(json);
            if (item["type"] != "weapon") continue;
            ++weapons;
            EXPECT_EQ(item["level"], "17");
        }
    EXPECT_GT(weapons, 0);
}

TEST_F(NPCInventoryManagerTest, CountsReachBothEnds) {
    std::set<std::size_t> counts;
    for (std::int32_t seed = 0; seed < 120; ++seed)
        counts.insert(NPCInventoryManager::GenNPCItems(Place::map, seed, seed, 3, 8).size());
    // Comparing whole sets proves two things at once: 3 and 8 both come up, and no count falls
    // outside them. The seeds are fixed, so the result is the same on each run.
    EXPECT_EQ(counts, (std::set<std::size_t>{3, 4, 5, 6, 7, 8}));
}

TEST_F(NPCInventoryManagerTest, FieldMerchantsSellTheirTypes) {
    TempFolder field;
    // The field's database needs the prefix before its file path, and its table must be created
    // before stock is generated into it.
    const std::string db = std::string(DBHelper::DBPathPrefix) + (field / "storage.sqlite").string();
    NPCInventoryManager::CreateFieldNPCInventoryTable(db);
    // The list of types limits what is drawn; with seeds alone in it, all eight items must be
    // seeds.
    auto seeds = NPCInventoryManager::GenNPCItems(Place::field, 5, 99, 8, 8, db, std::vector{G::ItemType::seed});
    ASSERT_EQ(seeds.size(), 8u);
    for (const auto& json : seeds) {
        Json seed = Json::parse(json);
        EXPECT_EQ(seed["seed-type"], "crop");
        // Quality is stored as text, so it is turned into a number before the range check, which
        // includes 85 and 125.
        const int quality = std::stoi(seed["quality"].get<std::string>());
        EXPECT_GE(quality, 85);
        EXPECT_LE(quality, 125);
    }
    EXPECT_TRUE(NPCInventoryManager::ExistInventory(Place::field, 5, db));
    EXPECT_FALSE(NPCInventoryManager::ExistInventory(Place::map, 5)) << "the field keeps its own stock";
    auto gems = NPCInventoryManager::GenNPCItems(Place::field, 6, 1, 3, 3, db, std::vector{G::ItemType::manastone});
    EXPECT_EQ(Json::parse(gems.front())["name"], "gem_critical_damage_up");
    NPCInventoryManager::DeleteFieldNPCInventory(5, db);
    EXPECT_FALSE(NPCInventoryManager::ExistInventory(Place::field, 5, db));
}

// A type that merchants cannot sell fails before anything is stored, and the generator is put back all the same.
TEST_F(NPCInventoryManagerTest, AFailedStockLeavesNothingBehind) {
    // The call below seeds with 10, so a generator that was not put back after the throw would
    // differ from the state saved here.
    Engine::Random::Global().InitState(5);
    const auto before = Engine::Random::Global().GetState();
    EXPECT_THROW(NPCInventoryManager::GenNPCItems(Place::map, 3, 10, 3, 8, std::nullopt,
                                                  std::vector{G::ItemType::seed, G::ItemType::weapon}),
                 std::invalid_argument);
    EXPECT_EQ(Engine::Random::Global().GetState(), before);
    EXPECT_FALSE(NPCInventoryManager::ExistInventory(Place::map, 3));
}

}  // namespace
