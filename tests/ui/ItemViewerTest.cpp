/*
 * Drives the inventory screen and its item window, mostly with taps sent through the event system,
 * and checks both what is shown and what the databases hold afterwards. The usual path is to store
 * an item with Give, open the inventory, show the item by its id or as loot just got, let a frame
 * pass and tap one of the window's two action buttons, A or B. The fixture adds a UIManager to the
 * world and data folder that LootTest sets up. Rows are built over several frames, so tests wait
 * for the list before reading it. Tests without the fixture check rules that are plain functions:
 * potion counts, row text and preview settings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/GameSettings.h"
#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/Dialogs.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/FieldPlayer.h"
#include "field/farm/FieldCrop.h"
#include "field/scene/FieldKindRegistry.h"
#include "items/Item.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/loot/LootTest.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/io/Settings.h"
#include "platform/render/OrbitCamera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"
#include "story/quests/QuestManager.h"
#include "ui/IVCanvas.h"
#include "ui/UIManager.h"
#include "ui/inventory/ScrollInventory.h"
#include "ui/itemviewer/ItemPreview.h"
#include "ui/itemviewer/ItemTake.h"
#include "ui/itemviewer/ItemWindowButton.h"
#include "ui/weaponslot/WeaponSlotSelectUI.h"
#include "windows/devices/DeviceWindowParts.h"
#include "windows/sortfilter/SortFilterUI.h"

using Engine::Object;
using Quarn::Item::Item;
using Quarn::UI::ScrollInventory;
using Mode = IVCanvas::ItemViewerMode;

namespace {

// The inventory screen of a world-map scene over a fresh data folder with the built catalogue, driven by taps.
class ItemViewerTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        // The event system is shared by the whole process, so it is reset here before the UI
        // exists and again in TearDown before the base class clears up. Otherwise a press left
        // open in one test could reach the next.
        Engine::Ui::EventSystem::Get().Reset();
        Quarn::Dialogs::RegisterTemplates();
        UIManager::RegisterTemplates();
        ui_ = &Object::Create("UIManager").AddComponent<UIManager>();
        Frame();
    }
    void TearDown() override {
        Engine::Ui::EventSystem::Get().Reset();
        LootTest::TearDown();
    }

    static void Frame() { Engine::World::Get().Frame(1.0 / 30); }
    // The instance is used unchecked, so call this only after SetUp has made the UI and run its
    // first frame.
    static IVCanvas& Canvas() { return *IVCanvas::Instance(); }

    // Taps the middle of what shows that text (or the object of that name), as a finger would; false when the tap
    // found nothing to take it.
    static bool TapOn(Object& root, std::string_view name) {
        Object* o = root.FindDeep(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return false;
        // The tap aims at the middle of the widget's rectangle, so the layout must be brought up
        // to date first. Something shown or moved since the last pass could otherwise be missed.
        Engine::Ui::UpdateLayout();
        glm::vec2 p = Engine::Ui::Widget::Of(*o).CanvasRect().Center();
        Engine::Ui::InputEvent e;
        e.position = p;
        // Press and release use the same position, which makes this a tap and not a drag. The
        // result tells whether the press was taken; that of the release is dropped.
        e.type = Engine::Ui::InputEventType::PointerDown;
        bool taken = Engine::Ui::EventSystem::Get().Handle(e);
        e.type = Engine::Ui::InputEventType::PointerUp;
        Engine::Ui::EventSystem::Get().Handle(e);
        // The effects of the tap are given one frame, so callers can check them straight away.
        Frame();
        return taken;
    }
    static Object& Window() { return *Canvas().ItemWindow(); }
    // False for an object that is missing as well as for one that is hidden, so a mistyped path
    // also reads as hidden.
    static bool Shown(std::string_view path) {
        Object* o = Window().FindDeep(path);
        return o && o->ActiveInHierarchy();
    }
    // Needs the button and its Text child to exist, but not to be visible. Ask Shown first where
    // the button may be hidden.
    static std::string ButtonText(std::string_view name) {
        return Window().FindDeep(name)->Find("Text")->GetComponent<Engine::Ui::Label>()->GetText();
    }
    // Opens the inventory and lets the list build all its rows.
    void OpenList() {
        ui_->OnInventoryButton(false);
        // Stops after 60 frames, two seconds of game time, so a build that never ends fails the
        // checks that follow and does not hang the test.
        for (int i = 0; i < 60 && List().IsBuilding(); ++i) Frame();
    }
    static ScrollInventory& List() { return *Canvas().List(); }
    static std::vector<std::string> RowTexts() {
        std::vector<std::string> texts;
        for (Object* row : List().Rows())
            texts.push_back(row->Find("Text")->GetComponent<Engine::Ui::Label>()->GetText());
        return texts;
    }

    // Returns the storage id, which the item window and the lookups by id take.
    static std::int64_t Give(std::string_view name, int num = 1, const std::string& json = {}) {
        return Storage::AddItem2Inventory(name, json, num);
    }
    // Numbers are written as strings, as they are in the other item data here. The default rarity
    // of 2 leaves the weapon open to being thrown away, which rarity 0 would rule out.
    static Json Weapon(std::string name, int rarity = 2) {
        return Json{{"name", std::move(name)},
                    {"type", "weapon"},
                    {"rarity", std::to_string(rarity)},
                    {"attack", "12"},
                    {"level", "1"},
                    {"weapon-type", "sword"},
                    {"attribute_list", Json::array({"fire", "slash"})},
                    {"fire", "30"},
                    {"slash", "100"},
                    {"description", ""}};
    }
    // Has no last-unixtime, so a fresh seed counts as never used and can be planted at once. The
    // test of a changed clock adds that key itself.
    static Json HouseSeed() {
        return Json{{"name", "house_seed"}, {"type", "seed"},       {"rarity", "0"},
                    {"level", "1"},         {"seed-type", "house"}, {"grow-time", "600"}};
    }
    // Taps the seed's planting button, as the world map offers it.
    void PlantSeed(std::int64_t id) {
        ui_->OnInventoryButton(false);
        // Opening the window sets up its buttons for this scene, which offers no planting. The
        // planting button therefore has to be set after this call, or it would be replaced.
        Canvas().ShowItemWindow2(id, Mode::use);
        Canvas().SetItemWindowButton("B", true, id, "ItemBtn/plant", G::ItemWindowButtonMode::seed,
                                     ItemWindowButton::OnClickoMode::none);
        Frame();
        // The result of the tap is left out on purpose: a refused planting also takes the tap, so
        // callers look in the database.
        TapOn(Window(), "itemWindowButtonB");
    }

    UIManager* ui_ = nullptr;
};

TEST_F(ItemViewerTest, AGotItemOffersTakeAndDeclineByRarity) {
    struct Case {
        const char* rarity;
        bool declinable;
    };
    // Rarity 2 can be declined while 0 and 100 cannot, so the rule is not a plain threshold: both
    // ends of the range are special.
    for (auto [rarity, declinable] : {Case{"2", true}, Case{"0", false}, Case{"100", false}}) {
        Json dict{{"name", "hp_potion"}, {"type", "hp_potion"}, {"rarity", rarity}};
        ui_->OnInventoryButton(false);
        Canvas().StartShowingLootItemViewer(dict);
        Frame();
        EXPECT_TRUE(Canvas().IsViewingGotItem()) << rarity;
        EXPECT_TRUE(Shown("itemWindowButtonB")) << rarity;
        EXPECT_EQ(ButtonText("itemWindowButtonB"), "Take");
        EXPECT_EQ(Shown("itemWindowButtonA"), declinable) << "rarity " << rarity;
        EXPECT_FALSE(Shown("CloseButton")) << "a got item is taken or declined, never closed: rarity " << rarity;
        // Puts the unanswered loot away, so the next rarity starts with nothing on view.
        Canvas().CloseItemWindow(false);
    }
}

TEST_F(ItemViewerTest, AGotItemIsModalAndIsStoredOnlyWhenTaken) {
    Give("ration", 3);
    OpenList();
    // An ASSERT, because the first row is used below and an empty list would be read out of
    // bounds.
    ASSERT_EQ(List().Rows().size(), 1u);
    Canvas().StartShowingLootItemViewer(Json{{"name", "hp_potion"}, {"type", "hp_potion"}, {"rarity", "1"}});
    Frame();
    // The row beneath cannot replace the loot on view.
    TapOn(*List().Rows()[0], "Text");
    EXPECT_EQ(Canvas().ShownItemInfo().name, "hp_potion");
    EXPECT_TRUE(Canvas().IsViewingGotItem());

    ASSERT_TRUE(TapOn(Window(), "itemWindowButtonA")) << "decline";
    EXPECT_FALSE(Canvas().IsViewingItem());
    // The bag still holds just the rations: showing the loot stored nothing, and declining it left
    // no trace.
    EXPECT_EQ(Place("inventory"), (std::vector<std::pair<std::string, int>>{{"ration", 3}}));

    ui_->OnInventoryButton(false);
    Canvas().StartShowingLootItemViewer(Json{{"name", "hp_potion"}, {"type", "hp_potion"}, {"rarity", "1"}});
    Frame();
    ASSERT_TRUE(TapOn(Window(), "itemWindowButtonB")) << "take";
    EXPECT_EQ(Place("inventory"), (std::vector<std::pair<std::string, int>>{{"ration", 3}, {"hp_potion", 1}}));
    EXPECT_FALSE(Canvas().Owner().ActiveSelf()) << "taking closes the window and the inventory";
}

TEST_F(ItemViewerTest, AFullBagRefusesACountableItemAndLosesNothing) {
    // A single stack fills the bag, so the limit counts the items themselves and not the rows they
    // take up.
    Give("ration", player_->MaxInventory());
    ui_->OnInventoryButton(false);
    Canvas().StartShowingLootItemViewer(Json{{"name", "hp_potion"}, {"type", "hp_potion"}, {"rarity", "1"}});
    Frame();
    TapOn(Window(), "itemWindowButtonB");
    EXPECT_TRUE(Canvas().IsViewingGotItem()) << "the window stays for the player to decline or make room";
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 0);
    ASSERT_FALSE(toast_->texts.empty());
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("etc/no_inventory_space"));
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::ngSE1);

    // An artifact is taken whatever the count (its guide page already seen, so nothing stands over the window).
    Flag::Increment("artifact");
    // The refused potion is still on view, so its window is closed before the artifact is shown.
    Canvas().CloseItemWindow(false);
    Canvas().StartShowingLootItemViewer(Json{{"name", "noisy_bird"}, {"type", "flag_artifact"}, {"rarity", "100"}});
    Frame();
    TapOn(Window(), "itemWindowButtonB");
    // The artifact is stored under a place of its own and not in the inventory, which is why a
    // full bag does not stop it.
    EXPECT_EQ(Storage::CountItemByName("noisy_bird", "artifact"), 1);
}

TEST_F(ItemViewerTest, AQuestThatAsksForAnItemCountsOnlyWhatLandsInTheBag) {
    using Quarn::Quest::QuestManager;
    using Quarn::UI::ItemTake;
    Flag::Increment("artifact");
    auto& field = Object::Create("FieldManager").AddComponent<Quarn::Field::FieldManager>();
    // Loot dropped in a dungeon is kept in the field's own storage, so the path and its table must
    // be there before the first Take that goes to it.
    field.SetStorageDBFullPath(DBHelper::GenDBFullPath("field_storage.sqlite"));
    Storage::CreateStorageTable(Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false));
    struct Case {
        Json dict;
        HowGot howGot;
        bool inUnsafeDungeon;
        int counted;
    };
    // A drop on the farm goes into the bag and counts 1. The same drop in a dungeon stays in that
    // dungeon's storage and counts 0, while a quest reward reaches the bag even there. Money, rare
    // stones and artifacts are taken too but are kept elsewhere, so the quest sees none of them.
    const std::vector<Case> cases{
        {Json{{"name", "hp_potion"}, {"type", "hp_potion"}, {"rarity", "1"}}, HowGot::drop, false, 1},
        {Json{{"name", "hp_potion"}, {"type", "hp_potion"}, {"rarity", "1"}}, HowGot::drop, true, 0},
        {Json{{"name", "hp_potion"}, {"type", "hp_potion"}, {"rarity", "1"}}, HowGot::quest_reward, true, 1},
        {Json{{"name", "money"}, {"type", "money"}, {"rarity", "1"}, {"amount", "30"}}, HowGot::drop, false, 0},
        {Json{{"name", "rare_stone"}, {"type", "rare_stone"}, {"rarity", "1"}, {"amount", "3"}}, HowGot::drop, false,
         0},
        {Json{{"name", "noisy_bird"}, {"type", "flag_artifact"}, {"rarity", "100"}}, HowGot::drop, false, 0},
    };
    for (const Case& c : cases) {
        const std::string name = c.dict["name"];
        QuestManager::Reset();
        // The entry stands for a quest that asks for this item. It is written after Reset, so each
        // case reads the count of its own take.
        QuestManager::monitorTargetInventoryItemNum[name] = 0;
        field.SetCurrentFieldType(c.inUnsafeDungeon ? Quarn::Field::FieldManager::FieldType::dungeon
                                                    : Quarn::Field::FieldManager::FieldType::farm);
        // Taken is expected in every case, so a count of 0 below means the item went somewhere
        // else and not that it was refused.
        ASSERT_EQ(ItemTake::Take(c.dict, c.howGot), ItemTake::Result::taken) << name;
        EXPECT_EQ(QuestManager::monitorTargetInventoryItemNum[name], c.counted)
            << name << " got by " << Engine::EnumName(c.howGot) << (c.inUnsafeDungeon ? " in a dungeon" : "");
    }
    // Two of the three potions: the farm drop and the reward. The one dropped in the dungeon is
    // missing here.
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 2) << "the quest reward came out of the dungeon";
    // The quest counters are static and would otherwise carry over into later tests.
    QuestManager::Reset();
}

TEST_F(ItemViewerTest, OwnedItemsOfferTheActionsOfTheirType) {
    struct Case {
        const char* name;
        std::string json;
        const char* a;  // the discard button's label, or "" when hidden
        const char* b;
    };
    const std::string weapon = Weapon("blade").dump();
    // An empty label means the button must be hidden. The lockpick has nothing to be used for from
    // this window, so it offers only to be thrown away.
    const std::vector<Case> cases{
        {"hp_potion", "", "Discard", "Use"},
        {"lockpick", "", "Discard", ""},
        // The general usable artifacts: the gem remover, the botanizer's bell and the two orbs.
        {"gem_remover", "", "Discard", "Use"},
        {"plain_orb", "", "Discard", "Use"},
        {"blade", weapon, "Discard", "Equip"},
        // Rarity 0: never thrown away; planted only on the world map, which this scene is not.
        {"house_seed", HouseSeed().dump(), "", ""},
    };
    for (const auto& c : cases) {
        const std::int64_t id = Give(c.name, 1, c.json);
        ui_->OnInventoryButton(false);
        Canvas().ShowItemWindow2(id, Mode::use);
        Frame();
        EXPECT_TRUE(Shown("CloseButton")) << c.name;
        // The conditional gives a std::string, so the comparison with the const char* is by
        // content and not by address.
        EXPECT_EQ(Shown("itemWindowButtonA") ? ButtonText("itemWindowButtonA") : "", c.a) << c.name;
        EXPECT_EQ(Shown("itemWindowButtonB") ? ButtonText("itemWindowButtonB") : "", c.b) << c.name;
        Canvas().CloseItemWindow(false);
    }
    const std::int64_t look = Give("ration");
    // Look mode hides both actions, even for an item from the player's own bag.
    Canvas().ShowItemWindow2(look, Mode::look);
    Frame();
    EXPECT_FALSE(Shown("itemWindowButtonA"));
    EXPECT_FALSE(Shown("itemWindowButtonB"));

    // The missing key is noticed as soon as the window opens, before a planting button could be
    // offered.
    Json broken = HouseSeed();
    broken.erase("seed-type");
    const std::int64_t seed = Give("house_seed", 1, broken.dump());
    EXPECT_THROW(Canvas().ShowItemWindow2(seed, Mode::use), std::runtime_error) << "a seed must say what it grows";
}

TEST_F(ItemViewerTest, AnArtifactsDetailShadesByItsTierAndOtherItemsStayPlain) {
    using Quarn::ArtifactUtil;
    // Looks the label up anew at each call, so no pointer is held while one window closes and the
    // next opens.
    auto detail = [] { return Window().FindDeep("itemDetailText")->GetComponent<Engine::Ui::Label>(); };
    const ArtifactUtil::AF af = ArtifactUtil::AF::glasses_of_misayairu;
    // The name and the data come from the same enum value, so the two cannot disagree about which
    // artifact this is.
    const std::int64_t artifact = Give(Engine::EnumName(af), 1, ArtifactUtil::GenItemDictt(af).dump());
    ui_->OnInventoryButton(false);
    Canvas().ShowItemWindow2(artifact, Mode::use);
    Frame();
    EXPECT_TRUE(detail()->HasGradient());
    Canvas().CloseItemWindow(false);
    Canvas().ShowItemWindow2(Give("hp_potion"), Mode::use);
    Frame();
    EXPECT_FALSE(detail()->HasGradient()) << "the next item does not keep the artifact's shading";
}

TEST_F(ItemViewerTest, ClosingTheBagGivesTheMapCameraLockBackAsItWas) {
    auto& orbit = Object::Create("MapCamera").AddComponent<Engine::OrbitCamera>();
    // A device window still open beneath the bag holds the camera still over it; with none the drags turn it again.
    for (bool deviceOpen : {true, false}) {
        Object& device = Object::Create("DeviceWindow");
        // Set before the component is added, so the lock meets a window that is already open or
        // closed.
        device.SetActive(deviceOpen);
        device.AddComponent<Quarn::UI::DeviceWindow::OrbitLockWhileOpen>();
        EXPECT_EQ(orbit.LockOverInterface(), deviceOpen);
        OpenList();
        EXPECT_TRUE(orbit.LockOverInterface()) << "device open: " << deviceOpen;
        ui_->OnCloseInventoryButton(false);
        // Closing the bag must bring back the earlier state. Simply clearing the lock would pass
        // with no device open but fail with one.
        EXPECT_EQ(orbit.LockOverInterface(), deviceOpen) << "device open: " << deviceOpen;
        // Destroyed at once and not at the end of a frame, since the lock is read on the next line
        // and the next round must begin unlocked.
        Object::DestroyImmediate(device);
        EXPECT_FALSE(orbit.LockOverInterface()) << "device open: " << deviceOpen;
    }
}

TEST_F(ItemViewerTest, AButtonNameOtherThanAOrBIsAProgrammingError) {
    ui_->OnInventoryButton(false);
    // The two setters treat an unknown name differently: this one throws, while SetCallBack below
    // lets it pass without effect.
    EXPECT_THROW(Canvas().SetItemWindowButton("C", true, 1, std::nullopt, G::ItemWindowButtonMode::discard,
                                              ItemWindowButton::OnClickoMode::none),
                 std::invalid_argument);
    Canvas().SetCallBack("C", [](std::int64_t) {});  // ignored
}

TEST(ItemWindowButtonRules, APotionBatchFillsTheMissingHealthAndNeverDividesByNothing) {
    struct Case {
        int missing, heal, stack, count;
    };
    // 90 missing at 25 a potion is 3.6, rounded up to 4, while 100 comes out at exactly 4. Two
    // held cap the count at 2. A potion that heals nothing, or a player who lacks nothing, gives
    // 0.
    for (auto [missing, heal, stack, count] :
         {Case{90, 25, 5, 4}, Case{100, 25, 5, 4}, Case{90, 25, 2, 2}, Case{90, 0, 5, 0}, Case{0, 25, 5, 0}})
        EXPECT_EQ(ItemWindowButton::BatchPotionCount(missing, heal, stack), count)
            << missing << " missing, " << heal << " a potion, " << stack << " held";
    // The second number is a percentage of the first, rounded down: 25% of 190 is 47.5 and gives
    // 47, and 25% of 3 is 0.75 and gives 0.
    EXPECT_EQ(ItemWindowButton::PotionHeal(190, 25), 47);
    EXPECT_EQ(ItemWindowButton::PotionHeal(3, 25), 0);
}

TEST_F(ItemViewerTest, ABatchOfPotionsIsOfferedWhenSeveralAreNeeded) {
    const std::int64_t id = Give("hp_potion", 5, R"({"amount":"25"})");
    player_->SetHP(player_->MaxHP() - 90);  // level 10: 190 HP, a potion heals 47
    ui_->OnInventoryButton(false);
    Canvas().ShowItemWindow2(id, Mode::use);
    Frame();
    TapOn(Window(), "itemWindowButtonB");
    Object& confirm = *Engine::World::Get().Find("ConfirmCanvas");
    ASSERT_TRUE(confirm.ActiveSelf());
    // 90 missing at 47 a potion needs two, fewer than the five held, so the question names 2.
    EXPECT_NE(confirm.FindDeep("textObject")->GetComponent<Engine::Ui::Label>()->GetText().find("2 potions"),
              std::string::npos);
    TapOn(confirm, "NoButton");
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 4) << "no drinks exactly one";
    // One potion takes the player from 100 to 147, still short of 190, so the number shows a
    // single drink and not a heal cut off at the maximum.
    EXPECT_EQ(player_->HP(), player_->MaxHP() - 90 + 47);
}

TEST_F(ItemViewerTest, DiscardingTheWornWeaponFreesItsSlot) {
    const std::int64_t id = Give("blade", 1, Weapon("blade").dump());
    // A worn weapon is recorded twice, in its slot and as the equipped weapon in storage. Both are
    // set here because discarding has to clear both, as the checks at the end show.
    Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(static_cast<int>(id), 0);
    Storage::ReplaceEquip(static_cast<int>(id));
    ui_->OnInventoryButton(false);
    Canvas().ShowItemWindow2(id, Mode::use);
    Frame();
    TapOn(Window(), "itemWindowButtonA");
    EXPECT_EQ(Storage::CountItemByName("blade", "inventory"), 0);
    // -1 marks an empty slot. It is read through a new access object, so the change has reached
    // the stored state.
    EXPECT_EQ(Quarn::Item::Weapons::usecase::WeaponSlotAccess().GetItemIDs()[0], -1);
    EXPECT_LT(Storage::GetWeaponID(), 0);
}

TEST_F(ItemViewerTest, TheHouseSeedWaitsOutItsCoolTimeAndOneHouseGrowsAtATime) {
    const std::int64_t id = Give("house_seed", 1, HouseSeed().dump());
    auto plant = [&] { PlantSeed(id); };
    // Reads the plant database and not the scene, so it counts what was really saved.
    auto plants = [] {
        return DBHelper::Count(DBHelper::PlantDBPath(), "select count(*) from plant where seed_type = 'house'");
    };
    plant();
    ASSERT_EQ(plants(), 1);
    // Taken after the first planting, when the seed's data already carries that use. A refusal
    // must not write a newer time, or trying again would prolong the wait.
    const std::string planted = Item::GetOwnItemInfoByID(id).json;
    plant();
    EXPECT_EQ(plants(), 1);
    EXPECT_EQ(Item::GetOwnItemInfoByID(id).json, planted) << "a refused planting leaves the seed as it was";
    EXPECT_NE(toast_->texts.back().find("Not ready yet"), std::string::npos);
    // Lets enough time pass for the cool time to run out, so the third try is accepted.
    Run(31);
    plant();
    EXPECT_EQ(plants(), 1) << "the old house plant gives way";
    // One plant would also be the count if the third try had been refused. The second seed object
    // on the map shows that it did go through.
    EXPECT_EQ(DBHelper::Count(DBHelper::MapDBPath(), "select count(*) from map_object where type = 'seed'"), 2);
    EXPECT_EQ(Storage::CountItemByName("house_seed", "inventory"), 1) << "the house seed is kept";
}

// A seed last used ahead of the clock (the clock set back since, by hand or by a time zone) waits no longer than its
// cool time: it held the house back for as long as the clock had gone back.
TEST_F(ItemViewerTest, TheHouseSeedUsedAheadOfTheClockWaitsNoLongerThanItsCoolTime) {
    Json seed = HouseSeed();
    // 40000 seconds is about eleven hours ahead, far longer than the cool time, so a wait measured
    // from this stamp alone would refuse the planting.
    seed["last-unixtime"] = std::to_string(Engine::Clock::UnixTime() + 40000);
    const std::int64_t id = Give("house_seed", 1, seed.dump());
    // The clock is read on both sides of the planting, so the stored time can be checked as a
    // range without knowing the exact second.
    const std::int64_t before = Engine::Clock::UnixTime();
    PlantSeed(id);
    const std::int64_t after = Engine::Clock::UnixTime();
    EXPECT_EQ(DBHelper::Count(DBHelper::PlantDBPath(), "select count(*) from plant where seed_type = 'house'"), 1);
    // A missing key gives an empty string, on which stoll throws, so the test fails there too.
    const std::string used = Json::parse(Item::GetOwnItemInfoByID(id).json).value("last-unixtime", "");
    EXPECT_GE(std::stoll(used), before) << "the use is told by the clock as it stands";
    EXPECT_LE(std::stoll(used), after);
}

TEST_F(ItemViewerTest, ACropSeedGoesIntoTheTappedMoundOnlyFromBesideIt) {
    using Quarn::Field::FieldObject;
    Quarn::Field::Scene::RegisterFieldKinds();
    FieldDB::FieldParam param;
    param.fieldName = "farm";
    param.type = Quarn::Field::FieldType::farm;
    auto& field = Object::Create("FieldManager").AddComponent<Quarn::Field::FieldManager>();
    // The current field decides which database file CurrentFieldDBPath names, so it is set before
    // the table is created.
    field.SetFieldParam(param);
    // SQLite creates a database file but not the folders above it.
    std::filesystem::create_directories(FieldDB::ObjectDBFile("farm").parent_path());
    Quarn::Field::FieldManager::CreateFieldObjectTable(Quarn::Field::FieldManager::CurrentFieldDBPath());
    // Registers a bare child carrot with just the crop type and component, which is enough for the
    // planting to have something to make and save.
    Engine::Templates::Register("Prefabs/Field/ChildCarrot", [](Object& o) {
        o.AddComponent<FieldObject>().SetObjType(FieldObject::Type::crop);
        o.AddComponent<Quarn::Field::FieldCrop>();
    });
    Object& mound = Object::Create("Mound");
    mound.AddComponent<FieldObject>().Init(-1, FieldObject::Type::dirt_mound, "");
    // The mound is saved in the field's database as well as placed in the scene.
    mound.GetComponent<FieldObject>()->Insert2DB("Prefabs/Field/DirtMound");
    Object& figure = Object::Create("FieldPlayer");
    figure.AddComponent<Quarn::Field::FieldPlayer>();
    // The seed goes to the object last tapped on the map, so the mound is named as that object
    // before the window opens.
    field.SetClickedObject(&mound);
    const auto seed = ItemGen::GenCropSeed(2, 1, 100, Quarn::Field::CropTable::CropType::carrot);
    const std::int64_t id = Give("carrot_seed", 2, seed.dump());
    auto open = [&] {
        ui_->OnInventoryButton(false);
        Canvas().ShowItemWindow2(id, Mode::use);
        Frame();
    };
    auto plant = [&] {
        open();
        TapOn(Window(), "itemWindowButtonB");
    };
    // Counts rows and not the num column. Crop seeds are stored one to a row, so giving 2 makes
    // two rows and planting one removes a row.
    auto seeds = [] {
        return DBHelper::Count(DBHelper::StorageDBPath(), "select count(*) from storage where name = 'carrot_seed'");
    };
    auto crops = [] {
        return DBHelper::Count(Quarn::Field::FieldManager::CurrentFieldDBPath(),
                               "select count(*) from field_object where type = 'crop'");
    };
    // The page on setting items down, which the first item on view in the farm opens, has been read.
    Flag::UpdateOrInsertValue("putitem", 1);
    // Opened once without tapping B, so the label can be read before a seed is used.
    open();
    ASSERT_EQ(ButtonText("itemWindowButtonB"), Utility::Translate("ItemBtn/plant", true)) << "offered on the farm";
    figure.SetPosition({1.0f, 0.0f, 0.0f});
    plant();
    EXPECT_EQ(crops(), 0) << "a metre away is too far";
    EXPECT_EQ(seeds(), 2);
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("etc/cannot_use", true));

    // The mound lies at the origin, so the player now stands 0.6 away. The reach therefore ends
    // somewhere between 0.6 and 1.
    figure.SetPosition({0.6f, 0.0f, 0.0f});
    plant();
    EXPECT_EQ(crops(), 1);
    EXPECT_EQ(seeds(), 1) << "one seed goes into the mound";
}

TEST_F(ItemViewerTest, TheListSkipsEmptyRowsAndANewFilterReplacesTheOldRows) {
    Give("hp_potion", 3);
    Give("ration", 2);
    // Written straight into the database to leave a row with a count of zero, which the list has
    // to pass over.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "update storage set num = 0 where name = 'ration'");
    Give("lockpick");
    OpenList();
    // Three potions show their number, while the single lockpick shows its name alone: a count of
    // 1 is not written.
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Healing Potion (3)", "Lockpick"}));

    // A filter chosen while the build still runs leaves only its own rows.
    for (int i = 0; i < 10; ++i) Give("blade" + std::to_string(i), 1, Weapon("blade" + std::to_string(i)).dump());
    List().OnAllSelectButton();
    // Just two frames, so that the potion filter arrives while the rows for all items are still
    // being built.
    Frame();
    Frame();
    List().OnPotionButton();
    for (int i = 0; i < 30 && List().IsBuilding(); ++i) Frame();
    // If the earlier build went on after the change, blades would turn up beside the potion.
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Healing Potion (3)"}));
}

TEST_F(ItemViewerTest, AFilterThatFindsNothingSaysSoUntilAFilterFindsRows) {
    Give("hp_potion", 3);
    OpenList();
    // The same text object is kept through all the filters below; it is shown and hidden, not made
    // anew.
    Object* empty = Canvas().Owner().FindDeep("EmptyListText", true);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->ActiveInHierarchy());
    // No ring in the bag.
    List().OnRingSelectButton();
    for (int i = 0; i < 30 && List().IsBuilding(); ++i) Frame();
    EXPECT_TRUE(RowTexts().empty());
    EXPECT_TRUE(empty->ActiveInHierarchy());
    EXPECT_EQ(empty->GetComponent<Engine::Ui::Label>()->GetText(), "No items of this kind.");
    List().OnPotionButton();
    for (int i = 0; i < 30 && List().IsBuilding(); ++i) Frame();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Healing Potion (3)"}));
    EXPECT_FALSE(empty->ActiveInHierarchy());
    // A weapon's second line starts where its name does.
    Give("blade", 1, Weapon("blade").dump());
    List().OnWeaponSelectButton();
    for (int i = 0; i < 30 && List().IsBuilding(); ++i) Frame();
    ASSERT_EQ(RowTexts().size(), 1u);
    // Nothing stands between the line break and the colour tag, since spaces there would push the
    // second line in.
    EXPECT_NE(RowTexts()[0].find("<br><color=white>ATK"), std::string::npos) << RowTexts()[0];
}

TEST_F(ItemViewerTest, TheGatheredFilterShowsOnlyInADungeonAndListsWhatItsBagHolds) {
    Give("hp_potion", 3);
    OpenList();
    Object& screen = Canvas().Owner();
    Engine::Ui::UpdateLayout();
    // The lower edge of the list while there is no dungeon. Up is positive on the canvas, so a
    // greater y later means the list has given up room at its bottom.
    const float listBottomOnMap = Engine::Ui::Widget::Of(*screen.Find("ivScrollView")).CanvasRect().y;
    EXPECT_FALSE(screen.FindDeep("dungeonButton")->ActiveInHierarchy()) << "no dungeon on the map";
    // Closed before the field exists, so that the next opening decides afresh which buttons to
    // show.
    ui_->OnCloseInventoryButton(false);
    Frame();

    auto& field = Object::Create("FieldManager").AddComponent<Quarn::Field::FieldManager>();
    field.SetCurrentFieldType(Quarn::Field::FieldManager::FieldType::dungeon);
    field.SetStorageDBFullPath(DBHelper::GenDBFullPath("field_storage.sqlite"));
    const std::string bag = Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false);
    // The table is made in the very file the lockpicks are then added to, which is apart from the
    // player's own storage.
    Storage::CreateStorageTable(bag);
    Storage::AddItem("lockpick", "", 2, false, Storage::DefaultStoragePlace, bag);
    OpenList();
    ASSERT_TRUE(screen.FindDeep("dungeonButton")->ActiveInHierarchy());
    Engine::Ui::UpdateLayout();
    EXPECT_GT(Engine::Ui::Widget::Of(*screen.Find("ivScrollView")).CanvasRect().y, listBottomOnMap)
        << "the list ends above the third row of buttons";
    // Even in a dungeon the screen opens on the player's own bag; the gathered items wait for a
    // tap on their filter.
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Healing Potion (3)"}));
    ASSERT_TRUE(TapOn(screen, "dungeonButton"));
    for (int i = 0; i < 30 && List().IsBuilding(); ++i) Frame();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Lockpick (2)"}));
    // What the dungeon holds is looked at, not used, until it comes out with the player.
    ASSERT_TRUE(TapOn(*List().Rows().front(), "Text"));
    EXPECT_EQ(Canvas().CurrentItemViewerMode(), Mode::look);
    EXPECT_FALSE(Shown("itemWindowButtonA"));
    EXPECT_FALSE(Shown("itemWindowButtonB"));
}

TEST_F(ItemViewerTest, WeaponsAndRingsOfferToShareALineThatNamesThem) {
    const std::int64_t sword = Give("blade", 1, Weapon("blade").dump());
    const std::int64_t potion = Give("hp_potion", 2);
    OpenList();
    Canvas().ShowItemWindow2(sword, Mode::use);
    Frame();
    EXPECT_TRUE(Shown("TweetButton"));
    // Goes from the sword to the potion without closing the window, so the share button has to be
    // hidden by the new item itself.
    Canvas().ShowItemWindow2(potion, Mode::use);
    Frame();
    EXPECT_FALSE(Shown("TweetButton"));

    // Built by hand, as the share text is made from the item's details alone and needs no stored
    // ring. The potion's name is borrowed because it has a translation.
    Item::ItemInfo ring;
    ring.name = "hp_potion";
    ring.type = "ring";
    EXPECT_EQ(IVCanvas::ShareText(ring), "I found this: Healing Potion\n#ホロミア #Hollowmere");
    auto& settings = Engine::Settings::Get();
    // Settings are shared by the whole process and may have been declared already, so the
    // declaration is made only when it is lacking.
    if (!settings.IsDeclared(GameSettings::ShareLink)) GameSettings::Declare(settings);
    settings.Override(std::string(GameSettings::ShareLink) + "=https://example.org/hollowmere");
    // The link goes in front of the tags on the second line; without one that line holds the tags
    // alone.
    EXPECT_EQ(IVCanvas::ShareText(ring),
              "I found this: Healing Potion\nhttps://example.org/hollowmere #ホロミア #Hollowmere");
    // Removes the override, so the link does not show up in later tests.
    settings.Reset();
}

TEST_F(ItemViewerTest, TheWeaponSortPanelSlidesUpFromBelowEachTimeItIsShown) {
    RegisterSortFilterWindows();
    Give("blade", 1, Weapon("blade").dump());
    OpenList();
    auto panelY = [] {
        Object* window = Engine::World::Get().Find("WeaponSortFilterCanvas");
        // 1 is neither the starting place nor the resting place, so a window that does not exist
        // fails both comparisons.
        return window ? window->Find("Panel")->LocalPosition().y : 1.0f;
    };
    for (int show = 0; show < 2; ++show) {
        List().OnWeaponSelectButton();
        // Read before a frame has passed, so the tap itself must have put the panel at its
        // starting place.
        EXPECT_FLOAT_EQ(panelY(), -1000.0f) << "show " << show << ": it starts below the screen";
        // Nine frames are 0.3 s, a little more than the 0.2 s slide. The panel must also stop at 0
        // and not run past it.
        for (int i = 0; i < 9; ++i) Frame();
        EXPECT_FLOAT_EQ(panelY(), 0.0f) << "show " << show << ": in place after 0.2 s";
        // Hidden by hand, so the second round shows that the slide starts again from below and not
        // from where it ended.
        Engine::World::Get().Find("WeaponSortFilterCanvas")->SetActive(false);
    }
    // Tapped again halfway up, it still comes to rest in its place.
    List().OnWeaponSelectButton();
    // Three frames are 0.1 s, half of the slide.
    for (int i = 0; i < 3; ++i) Frame();
    List().OnWeaponSelectButton();
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_FLOAT_EQ(panelY(), 0.0f);
}

TEST(InventoryRowText, AttributesShowTheirSignsAndUntranslatedNamesShowAsTheyAre) {
    // Electro is drawn with the thunder sprite, and trap and normal share the question mark, so
    // the sprite's name cannot be taken straight from the attribute.
    for (auto [attribute, sprite] : {std::pair{"fire", "fire"},
                                     {"ice", "ice"},
                                     {"electro", "thunder"},
                                     {"trap", "question"},
                                     {"normal", "question"}})
        EXPECT_EQ(ScrollInventory::AttributeIconText(attribute), std::string("   <sprite name=") + sprite + ">")
            << attribute;
    Item::ItemInfo info;
    info.name = "no_such_item_word";
    info.num = 3;
    // With no translation the name is shown as stored, and the count of 3 is still added in
    // brackets.
    EXPECT_EQ(ScrollInventory::RowLabel(info), "no_such_item_word (3)");
}

TEST(ItemPreviewParams, TypesFixTheirAngleAndFieldOfView) {
    Item::ItemInfo info;
    info.type = "crop";
    EXPECT_EQ(Quarn::UI::ItemPreview::ParamsFor(info).fieldOfView, 50);
    info.type = "hp_potion";
    EXPECT_EQ(Quarn::UI::ItemPreview::ParamsFor(info).fieldOfView, 60);
    // A field of view given by the item itself wins over the one its type would get: 33 here in
    // place of 60.
    info.viewFOV = 33;
    EXPECT_EQ(Quarn::UI::ItemPreview::ParamsFor(info).fieldOfView, 33);
    // Clears the field of view set above along with the type, so the next check starts from
    // defaults.
    info = {};
    info.type = "magick_map";
    EXPECT_EQ(Quarn::UI::ItemPreview::ParamsFor(info).rotation, glm::vec3(92, 126, 313));
    // In the same way, the item's own rotation replaces the angles fixed for the map type.
    info.viewRot = {1, 0, 0};
    EXPECT_EQ(Quarn::UI::ItemPreview::ParamsFor(info).rotation, glm::vec3(1, 0, 0));
    // Rarity 100 picks a background of its own, whatever the type.
    info.rarity = 100;
    EXPECT_EQ(Quarn::UI::ItemPreview::ParamsFor(info).background.r, 0.8679245f);
}

}  // namespace

namespace {

using Quarn::UI::WeaponSlot::WeaponSlotLabelService;
using Quarn::UI::WeaponSlot::WeaponSlotSelectBtn;
using EquipSlot = Quarn::Item::Weapons::domain::EquipSlot;

TEST_F(ItemViewerTest, SlotLabelsStarTheCurrentSlotAndEmptySlotsReadDashes) {
    // Storage ids are 64 bits wide while the slots take an int, hence the casts.
    const auto a = static_cast<int>(Give("blade", 1, Weapon("blade").dump()));
    const auto b = static_cast<int>(Give("edge", 1, Weapon("edge").dump()));
    Quarn::Item::Weapons::usecase::WeaponSlotAccess access;  // level 10: two slots
    // Slots are numbered from 0 in code but from 1 in the labels: blade goes to SLOT1 and edge to
    // SLOT2.
    access.SetItem(a, 0);
    access.SetItem(b, 1);
    access.ChangeCurrentEquipSlot(1);
    WeaponSlotLabelService labels;
    // The star is written as its UTF-8 bytes, so the comparison does not depend on how the source
    // file is encoded. The service was not handed the access object, so it finds the current slot
    // through shared state.
    EXPECT_EQ(labels.GenLabelName(1), "\xE2\x98\x85SLOT2");
    EXPECT_EQ(labels.GenLabelName(0), "SLOT1");
    EXPECT_EQ(WeaponSlotSelectBtn::LabelFor(0, EquipSlot(a)), "SLOT1  blade");
    EXPECT_EQ(WeaponSlotSelectBtn::LabelFor(0, EquipSlot()), "-----");
    // Takes the blade out of storage without going through the discard button, so the slot object
    // still carries an id that no longer leads to an item.
    Storage::SubItemByID(a, 1);
    EXPECT_EQ(WeaponSlotSelectBtn::LabelFor(0, EquipSlot(a)), "-----") << "a slot whose weapon has gone";
}

}  // namespace
