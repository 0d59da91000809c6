#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "platform/core/Enum.h"

using Quarn::Item::Item;

namespace {

std::filesystem::path ShippedCatalogue() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content" /
           "item_catalog.sqlite";
}

class ShippedCatalogueTest : public TempDataFolderTest {};

// Every item the content ships is stored and read back by the game's own reader: its type is an item type, its
// numbers and view settings parse, its extra data is an object of texts, and it stacks as its row says.
TEST_F(ShippedCatalogueTest, EveryRowIsStoredAndReadBack) {
    if (!std::filesystem::exists(ShippedCatalogue())) GTEST_SKIP() << "the content has no item catalogue";
    std::filesystem::copy_file(ShippedCatalogue(), dir_.Path() / "item_catalog.sqlite");
    Storage::CreateStorageTable();
    const auto rows =
        DBHelper::Read(DBHelper::ItemCatalogPath(), "select name, stackable from item order by id", {}, 2);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const std::string& name = row[0];
        const auto id = Storage::AddItem2Inventory(name, "", 2);
        Item::ItemInfo info;
        ASSERT_NO_THROW(info = Item::GetOwnItemInfoByID(id)) << name;
        EXPECT_TRUE(Engine::ParseEnum<G::ItemType>(info.type)) << name << ": type " << info.type;
        EXPECT_GT(info.value, 0) << name;
        EXPECT_EQ(info.num, row[1] == "1" ? 2 : 1) << name;
        EXPECT_EQ(Storage::SumAllItem("inventory"), 2) << name;
        if (!info.json.empty()) {
            auto dict = Item::GenItemDictFromItemInfo(info);
            ASSERT_TRUE(dict) << name << ": " << info.json;
            for (const auto& [key, value] : dict->items()) EXPECT_TRUE(value.is_string()) << name << ": " << key;
        }
        Storage::DeleteItemsByPlace("inventory", {});
    }
}

}  // namespace
