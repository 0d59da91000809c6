/*
 * Checks the items a player uses on the surrounding field: torch, smoke screen, escape rope,
 * magick map and item pack. A test puts an item row into storage, hands its row id to the item's
 * use function, then reads the outcome from the remaining count, the toasts and sounds, the
 * objects in the world and closed_, which counts inventory closes. Storage, field and world come
 * from the base fixture, so its set-up runs first and its tear-down last. Templates and tables
 * that a use relies on are registered before that use.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "battle/effects/EnemySmokeEffect.h"
#include "field/FieldKindTest.h"
#include "field/FieldPlayer.h"
#include "field/lights/PortableLight.h"
#include "items/kinds/DungeonEscapeItem.h"
#include "items/kinds/ItemPack.h"
#include "items/kinds/ItemUseWindow.h"
#include "items/kinds/MagickMap.h"
#include "items/kinds/SmokeScreen.h"
#include "items/kinds/Torch.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "ui/fields/DungeonEscapeUI.h"
#include "ui/fields/MagickMapUI.h"
#include "worldmap/EnemyMapObject.h"

namespace {

using Quarn::Item::ItemUseWindow;

// The tools that act on the field the player stands in, with the dungeon of the field fixture.
class FieldToolsTest : public FieldKindTest {
  protected:
    void SetUp() override {
        FieldKindTest::SetUp();
        Quarn::Field::RegisterPortableLights();
        ItemUseWindow::closeItemWindow = [] {};
        // The hook is static and captures this, so TearDown has to clear it before the fixture is
        // destroyed.
        ItemUseWindow::closeInventory = [this] { ++closed_; };
        player_obj_ = &Engine::Object::Create("FieldPlayer");
        player_obj_->AddComponent<Quarn::Field::FieldPlayer>();
    }
    void TearDown() override {
        ItemUseWindow::closeItemWindow = nullptr;
        ItemUseWindow::closeInventory = nullptr;
        FieldKindTest::TearDown();
    }
    // Returns the storage row id, which is what the use functions and the counting calls take.
    static std::int64_t Own(std::string_view name, std::string_view json = "", int num = 1) {
        return Storage::AddItem2Inventory(name, json, num);
    }
    // Looks below the player object, so a light placed elsewhere in the world would not count.
    static int Lights(const Engine::Object& player) {
        return static_cast<int>(player.GetComponentsInChildren<Quarn::Field::PortableLight>().size());
    }

    Engine::Object* player_obj_ = nullptr;
    int closed_ = 0;
};

TEST_F(FieldToolsTest, OneTorchBurnsAtATimeAndTheEndlessTorchCountsItsUses) {
    // Two in stock separate the outcomes: lighting one takes the count from 2 to 1, and the
    // refused second use leaves it at 1. The inventory closes both times, hence two closes.
    const auto torch = Own("torch", "", 2);
    Torch::Use(torch);
    EXPECT_EQ(Lights(*player_obj_), 1);
    EXPECT_EQ(Storage::CountItemByID(torch), 1);
    Torch::Use(torch);
    EXPECT_EQ(Storage::CountItemByID(torch), 1) << "a second torch is not lit while one burns";
    EXPECT_EQ(closed_, 2);

    // The endless torch keeps its remaining uses as text in its JSON: "3" becomes "2", while "1"
    // has nothing left, so the row itself goes. The empty string marks that second case.
    for (auto [num, left] : {std::pair{"3", "2"}, {"1", ""}}) {
        // A light still burning from the step before would make the next use a refusal, so it is
        // removed at once.
        for (auto* light : player_obj_->GetComponentsInChildren<Quarn::Field::PortableLight>())
            Engine::Object::DestroyImmediate(light->Owner());
        const auto endless =
            Storage::AddItem2Inventory("finite_infinite_torch", std::string("{\"num\":\"") + num + "\"}", 1, true);
        Torch::Use(endless);
        const auto row = Storage::GetSQLDataByID(endless);
        if (*left == '\0') {
            EXPECT_FALSE(row) << "its last use takes it";
        } else {
            // Stops the test before an empty result is dereferenced.
            ASSERT_TRUE(row);
            EXPECT_EQ(nlohmann::json::parse(row->Json)["num"], left);
        }
    }
}

TEST_F(FieldToolsTest, ToolsRefuseOutsideTheirPlaces) {
    // Takes away the field the fixture made, so the three uses below find none. field_ must not be
    // used after this.
    Engine::Object::DestroyImmediate(field_->Owner());
    const auto torch = Own("torch");
    const auto smoke = Own("smoke_screen");
    const auto escape = Own("escape_rope");
    Torch::Use(torch);
    SmokeScreen::Use(smoke);
    DungeonEscapeItem::Use(escape);
    EXPECT_EQ(Storage::CountItemByID(torch), 1);
    EXPECT_EQ(Storage::CountItemByID(smoke), 1);
    EXPECT_EQ(Storage::CountItemByID(escape), 1);
    EXPECT_TRUE(Toasted("etc/cannot_use_here"));
    // The escape rope was used last, so the last sound played is its own.
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::ngSE1) << "the escape refuses with the sound alone";
    EXPECT_EQ(closed_, 3);
}

TEST_F(FieldToolsTest, SmokeBlindsTheEnemiesWithinFiveUnits) {
    // The explicit reference return type matters: plain auto would deduce a value and return a
    // copy instead of the object in the world.
    auto enemyAt = [](float x) -> Engine::Object& {
        Engine::Object& o = Engine::Object::Create("Enemy");
        o.SetPosition({x, 0, 0});
        o.AddComponent<EnemyMapObject>();
        return o;
    };
    // The two distances bracket the range: 5.0 is still hit, so the bound is inclusive, and 5.2 is
    // not.
    Engine::Object& near = enemyAt(5.0f);
    Engine::Object& far = enemyAt(5.2f);
    const auto smoke = Own("smoke_screen", "", 2);
    SmokeScreen::Use(smoke);
    EXPECT_EQ(Storage::CountItemByID(smoke), 1);
    ASSERT_NE(near.GetComponent<EnemySmokeEffect>(), nullptr);
    // The effect lasts 15 seconds. The exact comparison needs the clock to read the same here as
    // during the use.
    EXPECT_EQ(near.GetComponent<EnemySmokeEffect>()->EndTime(), Engine::Clock::UnixTime() + 15);
    EXPECT_EQ(far.GetComponent<EnemySmokeEffect>(), nullptr);
}

TEST_F(FieldToolsTest, TheEscapeCharmIsSpentAsItsDialogOpens) {
    DungeonEscapeUI::RegisterTemplate();
    const auto escape = Own("escape_rope", "", 2);
    DungeonEscapeItem::Use(escape);
    // The count has already dropped from 2 to 1 although nobody has answered the dialog.
    EXPECT_EQ(Storage::CountItemByID(escape), 1);
    auto* dialog = Engine::World::Get().FindObjectOfType<DungeonEscapeUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetMode(), DungeonEscapeUI::Mode::entrance);
}

TEST_F(FieldToolsTest, AMagicMapOfAGoneOrAbandonedFieldIsRefused) {
    MagickMapUI::RegisterTemplate();
    // The table has to exist first, so that looking up "nowhere" finds no record instead of no
    // table.
    FieldDB::CreateTable();
    auto mapOf = [](const std::string& field) {
        return Storage::AddItem2Inventory("magick_map", MagickMap::GenMagickMap(field, "").dump(), 1, true);
    };
    MagickMap::Use(mapOf("nowhere"));
    EXPECT_TRUE(Toasted("etc/destination_field_not_exist"));
    EXPECT_EQ(closed_, 1) << "a field without a record closes the inventory";

    // Copied from the fixture's field, so that the name and the state are the only values changed.
    FieldDB::FieldParam abandoned = field_->FieldParam();
    abandoned.fieldName = "cave_dungeon9.1";
    abandoned.state = FieldManager::FieldState::abandon_by_player;
    FieldDB::Save(abandoned.fieldName, abandoned);
    MagickMap::Use(mapOf(abandoned.fieldName));
    // The single close still stems from the first map; this refusal adds none.
    EXPECT_EQ(closed_, 1) << "an abandoned field leaves the inventory open";
    EXPECT_EQ(Engine::World::Get().FindObjectOfType<MagickMapUI>(), nullptr);

    // Differs from the refused field in name and state alone, which ties the opened window to the
    // state.
    FieldDB::FieldParam kept = abandoned;
    kept.fieldName = "cave_dungeon9.2";
    kept.state = FieldManager::FieldState::share;
    FieldDB::Save(kept.fieldName, kept);
    MagickMap::Use(mapOf(kept.fieldName));
    auto* window = Engine::World::Get().FindObjectOfType<MagickMapUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FieldName(), kept.fieldName);
    EXPECT_FALSE(MagickMap::MapLinkOf(kept.mapObjID)) << "no web map is set";
}

TEST_F(FieldToolsTest, APackOfAnItemTheCatalogueLacksUnpacksWithItsOwnDictionary) {
    const auto pack = Storage::AddItem2Inventory("pack_of_x", ItemPack::GenItemDict("mme_provider", 4).dump(), 1, true);
    // The pack's targets are static and set by hand here, standing for the choice that precedes
    // the amount input.
    ItemPack::targetItemID = pack;
    ItemPack::targetItemName = "mme_provider";
    ItemPack::targetItemNum = 4;
    // Half of the 4 packed items is 2, so two are unpacked and the pack keeps 4 - 2 = 2.
    ItemPack::GetInputValue(0.5f);
    const auto rows =
        DBHelper::Read(DBHelper::StorageDBPath(),
                       "select json from storage where name = 'mme_provider' and place = 'inventory'", {}, 1);
    // The two unpacked items occupy a row apiece instead of one row with a count of 2.
    ASSERT_EQ(rows.size(), 2u);
    // The type can only stem from the dictionary inside the pack; a missing key reads as empty
    // text and fails the comparison rather than throwing.
    for (const auto& row : rows) EXPECT_EQ(nlohmann::json::parse(row[0]).value("type", ""), "magick_device") << row[0];
    EXPECT_EQ(nlohmann::json::parse(Storage::GetSQLDataByID(pack)->Json)["packed_item_num"], "2");
}

}  // namespace
