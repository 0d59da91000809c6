/*
 * Moves items between the bag and a storage window, by push and by pull, and checks counts, rows,
 * messages and sounds. A test stocks the places, calls Open to build the list for one direction,
 * marks rows with Choose and finishes with Confirm; the push flag has to be the same in all three,
 * as it picks the handler. The house storage, which holds 50, serves all but the last test, which
 * gives a field storage its own room, database and filter.
 */
#include <gtest/gtest.h>

#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/Dialogs.h"
#include "items/Storage.h"
#include "items/loot/LootTest.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "ui/UIManager.h"
#include "ui/itemlist/GeneralItemListUI.h"
#include "ui/storage/GeneralFieldStorageUI.h"
#include "ui/storage/HouseStorageUI.h"
#include "ui/widgets/InventoryCounterUI.h"
#include "windows/house/HouseStorageCounter.h"

namespace {

using Engine::Object;
using Quarn::UI::GeneralFieldStorageUI;
using Quarn::UI::HouseStorageUI;
using Quarn::UI::StorageTransferUI;

// The house storage window over an empty house storage, with the bag's counter on screen.
class StorageTransferTest : public LootTest {
  protected:
    // Templates are registered before Instantiate looks the window up by its path, and the short
    // run lets the new window and counter start before a test uses them.
    void SetUp() override {
        LootTest::SetUp();
        Quarn::Dialogs::RegisterTemplates();
        UIManager::RegisterTemplates();
        RegisterHouseStorageWindow();
        Object::Create("InventoryCounter").AddComponent<Quarn::UI::InventoryCounterUI>();
        house_ = Engine::Templates::Instantiate(HouseStorageUI::PrefabPath)->GetComponent<HouseStorageUI>();
        Run(0.1);
    }
    // Opens a list and lets its rows be built.
    static void Open(StorageTransferUI& window, bool push) {
        if (push)
            window.OnPushButton();
        else
            window.OnPullButton();
        Run(1);
    }
    static GeneralItemNode* Row(StorageTransferUI& window, int id) {
        // Entries can be empty, so they are tested before use. A null result is a valid answer:
        // tests use it to show that a stack has left the list or was filtered out.
        for (const auto& n : window.ItemListUI()->GeneralNodeList())
            if (n && n->ID() == id) return n.Get();
        return nullptr;
    }
    // Taps the row and, with a stepper, steps it up to `amount`.
    static void Choose(StorageTransferUI& window, int id, int amount, bool push) {
        GeneralItemNode* row = Row(window, id);
        // On a missing row this ends Choose but not the test that called it, so the later checks
        // still run.
        ASSERT_NE(row, nullptr) << "no row " << id;
        if (push)
            window.OnNodePushItem(*row);
        else
            window.OnNodePullItem(*row);
        // The stepper stands at 1 after the tap, so an amount of 3 adds 2. A row without a stepper
        // takes the tap alone, and amount has no effect.
        if (auto* stepper = row->GetItemNodeNumInput()) stepper->AddNum(amount - 1);
    }
    static void Confirm(StorageTransferUI& window, bool push) {
        // Rows go over in list order, selected or not, which is how the push test can expect the
        // last one to be refused.
        std::vector<GeneralItemNode*> rows;
        for (const auto& n : window.ItemListUI()->GeneralNodeList())
            if (n) rows.push_back(n.Get());
        if (push)
            window.OnOKPushItemsSelected(rows);
        else
            window.OnOKPullItemsSelected(rows);
    }
    std::string Info() const {
        // The count line belongs to the list, not to the window, so Open must come first and the
        // text is that of the list now open.
        return house_->ItemListUI()->Owner().FindDeep("infoPanel")->GetComponent<Engine::Ui::Label>()->GetText();
    }
    int Count(std::string_view sound) const { return static_cast<int>(std::ranges::count(speaker_.sounds, sound)); }
    static int Id(std::string_view name, std::string_view place) {
        // Gives the first match by name in that place. With -1 for none, a Choose that follows
        // fails on its missing row.
        for (const auto& info : Quarn::Item::Item::GetAllItemInfo("", place))
            if (info.name == name) return info.id;
        return -1;
    }

    HouseStorageUI* house_ = nullptr;
};

TEST_F(StorageTransferTest, PushingStopsAtTheFirstStackThatDoesNotFit) {
    Storage::AddItem("ration", "", 47, false, HouseStorageUI::placeName);  // room for 3 of 50
    const int herbs = static_cast<int>(Storage::AddItem2Inventory("hp_potion", "", 2));
    const int torch = static_cast<int>(Storage::AddItem2Inventory("torch", "", 1));
    const int pick = static_cast<int>(Storage::AddItem2Inventory("lockpick", "", 1));
    Open(*house_, true);
    EXPECT_EQ(Info(), "Bag 4/100 → Storage 47/50") << "the bag gives";
    Choose(*house_, herbs, 2, true);
    Choose(*house_, torch, 1, true);
    Choose(*house_, pick, 1, true);
    Confirm(*house_, true);
    // The potions bring 47 to 49 and the torch makes 50, so the lockpick would be the 51st and
    // stays in the bag.
    EXPECT_EQ(Place(HouseStorageUI::placeName),
              (std::vector<std::pair<std::string, int>>{{"ration", 47}, {"hp_potion", 2}, {"torch", 1}}));
    EXPECT_EQ(Place("inventory"), (std::vector<std::pair<std::string, int>>{{"lockpick", 1}}));
    // The whole vector is compared, so a second message would fail the test just as none would.
    EXPECT_EQ(toast_->texts, std::vector<std::string>{Utility::Translate("etc/no_house_storage_space")});
    EXPECT_EQ(Count(SpeakerPaths::ngSE1), 1);
    EXPECT_EQ(Count(SpeakerPaths::throwAwaySE), 1) << "one put-away sound for what did move";
    EXPECT_EQ(Info(), "Bag 1/100 → Storage 50/50");
    EXPECT_EQ(Row(*house_, herbs), nullptr) << "a whole stack leaves the list";
    ASSERT_NE(Row(*house_, pick), nullptr);
    EXPECT_TRUE(Row(*house_, pick)->Selected()) << "the refused row is left as it was";
}

TEST_F(StorageTransferTest, TheCountLineNamesBothSidesGiverFirstInEitherLanguage) {
    Storage::AddItem("ration", "", 3, false, HouseStorageUI::placeName);
    Storage::AddItem2Inventory("torch", "", 1);
    struct Case {
        Engine::Language language;
        bool push;
        std::string expected;
    };
    for (const auto& c : {
             Case{Engine::Language::English, true, "Bag 1/100 → Storage 3/50"},
             Case{Engine::Language::English, false, "Storage 3/50 → Bag 1/100"},
             Case{Engine::Language::Japanese, true, "バッグ 1/100 → 倉庫 3/50"},
             Case{Engine::Language::Japanese, false, "倉庫 3/50 → バッグ 1/100"},
         }) {
        // The language is set before the list is opened, so the line under test is one built in
        // that language.
        Engine::Localization::SetCurrent(c.language);
        Open(*house_, c.push);
        EXPECT_EQ(Info(), c.expected);
    }
    // The language is shared static state, so it is put back for whatever runs next in the same
    // process.
    Engine::Localization::SetCurrent(Engine::Language::English);
}

TEST_F(StorageTransferTest, PartOfAStackMovesAndItsRowShowsWhatIsLeft) {
    const int potions = static_cast<int>(Storage::AddItem2Inventory("hp_potion", "", 5));
    Open(*house_, true);
    Choose(*house_, potions, 2, true);
    Confirm(*house_, true);
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 3);
    EXPECT_EQ(Storage::CountItemByName("hp_potion", HouseStorageUI::placeName), 2);
    // With 2 of 5 moved, the row has to return to its unchosen state: the new count, no selection
    // and no stepper.
    GeneralItemNode* row = Row(*house_, potions);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Text(), "Healing Potion (3)");
    EXPECT_FALSE(row->Selected());
    EXPECT_EQ(row->GetItemNodeNumInput(), nullptr);

    // And back: the pull list reads the house storage.
    Open(*house_, false);
    // The stored stack is looked up by name in the house, since its id there need not be the one
    // it had in the bag.
    const int stored = Id("hp_potion", HouseStorageUI::placeName);
    Choose(*house_, stored, 2, false);
    Confirm(*house_, false);
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 5);
    EXPECT_TRUE(Place(HouseStorageUI::placeName).empty());
}

TEST_F(StorageTransferTest, OpeningAgainClosesTheOlderListAndAMoveReadsTheCountsFirst) {
    const int potions = static_cast<int>(Storage::AddItem2Inventory("hp_potion", "", 5));
    Open(*house_, true);
    // A handle turns false when its object is destroyed, which a raw pointer could not show.
    Engine::Handle<GeneralItemListUI> older(house_->ItemListUI());
    Open(*house_, true);
    EXPECT_FALSE(older) << "one list at a time";
    EXPECT_EQ(Engine::World::Get().FindObjectsOfType<GeneralItemListUI>().size(), 1u);

    Choose(*house_, potions, 5, true);
    Storage::SubItemByID(potions, 4);  // four leave the bag while the list is open
    // 5 were chosen but 1 is left, so 1 moves: the stepper's amount is an upper limit, not a
    // promise.
    Confirm(*house_, true);
    EXPECT_EQ(Storage::CountItemByName("hp_potion", HouseStorageUI::placeName), 1) << "only what was still there";
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 0);
    Confirm(*house_, true);
    EXPECT_EQ(Storage::CountItemByName("hp_potion", HouseStorageUI::placeName), 1) << "nothing is moved twice";
}

TEST_F(StorageTransferTest, WornAndNeverLostItemsCannotBeChosenAndAFullBagRefusesAPull) {
    const int wand = static_cast<int>(Storage::AddItem2Inventory("wand", R"({"type":"weapon","attack":"5"})", 1, true));
    // The wand sits in weapon slot 0, while the keepsake is merely held. Both still have rows, so
    // Choose finds them, and the refusal shows in Selected staying false after the tap.
    Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(wand, 0);
    const int seed =
        static_cast<int>(Storage::AddItem2Inventory("keepsake", R"({"type":"material","rarity":"0"})", 1, true));
    Open(*house_, true);
    Choose(*house_, wand, 1, true);
    Choose(*house_, seed, 1, true);
    EXPECT_FALSE(Row(*house_, wand)->Selected());
    EXPECT_FALSE(Row(*house_, seed)->Selected());

    Storage::AddItem("ration", "", 3, false, HouseStorageUI::placeName);
    Storage::AddItem2Inventory("ration", "", player_->MaxInventory() - 2);  // the wand counts too: one place left
    Open(*house_, false);
    // 2 of the 3 rations are asked for. The refusal covers the whole amount, so 3 remain in the
    // storage.
    Choose(*house_, Id("ration", HouseStorageUI::placeName), 2, false);
    Confirm(*house_, false);
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("etc/no_inventory_space"));
    EXPECT_EQ(Storage::CountItemByName("ration", HouseStorageUI::placeName), 3) << "nothing left the storage";
}

TEST_F(StorageTransferTest, AFieldStorageCountsItsOwnRoomAndTakesOnlyWhatItAdmits) {
    // The field storage lives in a database file of its own, so its table is created before the
    // barrel is stocked, and db is passed along whenever the barrel is read.
    const std::string db = DBHelper::GenDBFullPath("field_storage_test.sqlite");
    Storage::CreateStorageTable(db);
    Storage::AddItem("ration", "", 3, false, "barrel:1", db);
    const int potions = static_cast<int>(Storage::AddItem2Inventory("hp_potion", "", 3));
    const int torch = static_cast<int>(Storage::AddItem2Inventory("torch", "", 1));
    Object* window = Engine::Templates::Instantiate(GeneralFieldStorageUI::PrefabPath);
    auto* field = window->GetComponent<GeneralFieldStorageUI>();
    // Room for 5, with 3 rations already in. The predicate decides which bag items get a row for
    // pushing; it does not hide what is stored, as the rations it would reject are pulled out
    // below.
    field->Init(5, "barrel:1", db, [](const auto& info) { return info.name == "hp_potion"; });
    Open(*field, true);
    EXPECT_EQ(Row(*field, torch), nullptr) << "the filter keeps the torch out";
    // 3 + 3 is 6, over the room of 5, and the stack is refused whole instead of being cut to the 2
    // that would fit.
    Choose(*field, potions, 3, true);
    Confirm(*field, true);
    EXPECT_EQ(toast_->texts, std::vector<std::string>{Utility::Translate("etc/no_house_storage_space")});
    EXPECT_EQ(Place("barrel:1", db), (std::vector<std::pair<std::string, int>>{{"ration", 3}}));
    Row(*field, potions)->GetItemNodeNumInput()->SubNum(1);  // still chosen: two will fit
    Confirm(*field, true);
    EXPECT_EQ(Place("barrel:1", db), (std::vector<std::pair<std::string, int>>{{"ration", 3}, {"hp_potion", 2}}));
    EXPECT_EQ(field->ItemNum(), 5);

    Open(*field, false);
    const auto stored = Quarn::Item::Item::GetAllItemInfo(db, "barrel:1");
    // Stops the test on a wrong size, because stored[0] is indexed next. That entry is expected to
    // be the rations, which were stored first.
    ASSERT_EQ(stored.size(), 2u);
    Choose(*field, stored[0].id, 3, false);
    Confirm(*field, false);
    EXPECT_EQ(Place("barrel:1", db), (std::vector<std::pair<std::string, int>>{{"hp_potion", 2}}));
    EXPECT_EQ(Storage::CountItemByName("ration", "inventory"), 3);
}

}  // namespace
