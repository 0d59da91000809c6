/*
 * Drives the item list dialog without a screen: the fixture builds it from its template over a
 * storage table, and a separate component runs the row builder as a routine while frames are
 * stepped by hand. A test fills the storage, calls Init with the dialog's callbacks, starts the
 * builder and lets some frames pass before it reads the rows. The last test needs none of this, as
 * it calls the static text functions directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "dialogs/Dialogs.h"
#include "items/Storage.h"
#include "items/loot/LootTest.h"
#include "platform/core/Templates.h"
#include "ui/UIManager.h"
#include "ui/itemlist/GeneralItemListUI.h"

using Engine::Object;

namespace {

// Runs a dialog's row builder the way its owner would: as a routine of a component of its own.
struct Owner final : Engine::Component {};

class GeneralItemListTest : public LootTest {
  protected:
    // Both sets of templates are registered before the dialog is instantiated, because its path is
    // looked up among them.
    void SetUp() override {
        LootTest::SetUp();
        Quarn::Dialogs::RegisterTemplates();
        UIManager::RegisterTemplates();
        dialogObject_ = Engine::Handle<Object>(*Engine::Templates::Instantiate(GeneralItemListUI::PrefabPath));
        dialog_ = dialogObject_->GetComponent<GeneralItemListUI>();
        owner_ = &Object::Create("Owner").AddComponent<Owner>();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::World::Get().Frame(1.0 / 30);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        // An entry can be empty, so each is tested before its text is read.
        for (const auto& node : dialog_->GeneralNodeList())
            if (node) texts.push_back(node->Text());
        return texts;
    }

    // A handle can still be asked after the object has gone; the two plain pointers below cannot.
    Engine::Handle<Object> dialogObject_;
    GeneralItemListUI* dialog_ = nullptr;
    Owner* owner_ = nullptr;
};

TEST_F(GeneralItemListTest, FiltersApplyInTheirOrderAndEmptyStacksNeverShow) {
    Storage::AddItem2Inventory("hp_potion", "", 3);
    Storage::AddItem2Inventory("ration", "", 2);
    Storage::AddItem2Inventory("lockpick", "", 1);
    // The ration keeps its row in the table with a count of 0, which no filter below rejects: the
    // builder itself has to skip it.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "update storage set num = 0 where name = 'ration'");
    dialog_->Init("inventory", "Bag", "OK", {}, {});
    std::vector<std::string> inSeen;
    // The first function keeps an item, the second drops it. Of three stacks the lockpick matches
    // the second and the ration is empty, so the potion alone is left.
    owner_->StartRoutine(dialog_->GenGeneralNodes(
        G::ItemType::none,
        [&](const auto& info) {
            inSeen.push_back(info.name);
            return true;
        },
        [](const auto& info) { return info.name == "lockpick"; }));
    Frames(5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Healing Potion (3)"}));
    EXPECT_EQ(dialog_->GeneralNodeList().front()->Owner().Parent()->Name(), "Content") << "rows go into the list";
    EXPECT_EQ(inSeen, (std::vector<std::string>{"hp_potion"})) << "the excluded and the empty never reach inFilter";

    std::vector<int> okIDs;
    dialog_->Init("inventory", "Bag", "OK", {}, [&](const std::vector<GeneralItemNode*>& nodes) {
        for (auto* n : nodes) okIDs.push_back(n->ID());
    });
    // The same dialog is filled a second time, and the potion's row from the first filling must no
    // longer be listed.
    owner_->StartRoutine(dialog_->GenGeneralNodes(G::ItemType::lockpick));
    Frames(5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Lockpick"}));
    dialog_->OnOKButton();
    EXPECT_EQ(okIDs.size(), 1u) << "OK passes every row, selected or not";
}

TEST_F(GeneralItemListTest, TheBuilderStopsWithItsDialogAndAGoneRowReportsNothing) {
    for (int i = 0; i < 6; ++i) Storage::AddItem2Inventory("w" + std::to_string(i), R"({"type":"material"})", 1, true);
    dialog_->Init("inventory", "Bag", "OK", {}, {});
    owner_->StartRoutine(dialog_->GenGeneralNodes(G::ItemType::none));
    Frames(2);
    GeneralItemNode& first = *dialog_->GeneralNodeList().front();
    ItemNodeNumInput& stepper = first.MakeItemNodeNumInput();
    int reports = 0;
    first.NotifyOnSelectedNumChagned.Add([&](GeneralItemNode&) { ++reports; });
    stepper.SetMaxNum(2);
    // The number stops at 2 going up and at 0 going down. Of the four steps down from 2 the last
    // two change nothing, yet all eight calls are reported.
    for (int i = 0; i < 4; ++i) stepper.AddNum(1);
    EXPECT_EQ(stepper.Num(), 2);
    for (int i = 0; i < 4; ++i) stepper.SubNum(1);
    EXPECT_EQ(stepper.Num(), 0);
    EXPECT_EQ(first.GetSpecifiedNum(), 0);
    EXPECT_EQ(reports, 8);

    dialog_->OnClose();
    Frames(10);  // the owner lives on; its routine must not build into a dialog that has gone
    // From here on first, stepper and dialog_ refer to destroyed objects.
    EXPECT_FALSE(dialogObject_);
    EXPECT_EQ(Engine::World::Get().Find("GeneralItemNode"), nullptr) << "no row is built after the dialog closed";
}

TEST(GeneralItemListText, NamesCountsAndWeaponSigns) {
    // With no terms loaded a key stands for itself, which is why etc/weapon_attack appears in the
    // expected text.
    Engine::Localization::Clear();
    EXPECT_EQ(GeneralItemListUI::GenNodeItemName("no_such_word", 3), "no_such_word (3)");
    EXPECT_EQ(GeneralItemListUI::GenNodeItemName("no_such_word", 1), "no_such_word");
    const std::string weapon =
        R"({"attack":"12","attribute_list":["fire","ice","trap"],"fire":"30","ice":"20","trap":"5"})";
    EXPECT_EQ(GeneralItemListUI::GenWeaponExtraStr(weapon),
              "  <color=white>etc/weapon_attack12   <sprite name=fire>30   <sprite name=ice>20   "
              "<sprite name=question>5");
    // The list names frost but there is no value under that key: the call throws and gives no
    // partial text.
    EXPECT_THROW(GeneralItemListUI::GenWeaponExtraStr(R"({"attack":"1","attribute_list":["frost"]})"), std::exception);
}

}  // namespace
