/*
 * Runs the crafting windows against small catalogues written by the fixture, from listing recipes
 * through choosing one to paying for it and receiving the result. A click on a recipe button fills
 * the detail panel with one row per needed material, and the craft button then checks the needs,
 * takes the materials and hands over the result. Items go through the loot manager and arrive
 * after the scene has run for a while, whereas flag recipes are stored during the click. Bag,
 * house storage, flags and energy are shared by the windows, so most tests set them first and read
 * them back afterwards. The row order of the recipe catalogue matters, because the lists are
 * compared in that order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "dialogs/Dialogs.h"
#include "field/FieldInterfaces.h"
#include "field/objects/FieldCampFire.h"
#include "field/scene/FieldKindRegistry.h"
#include "field/scene/FieldTemplateFiles.h"
#include "items/Storage.h"
#include "items/kinds/AlchemyTable.h"
#include "items/loot/LootManager.h"
#include "items/recipes/RecipeCatalog.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "player/PlayerSceneTest.h"
#include "ui/IVCanvas.h"
#include "ui/UIManager.h"
#include "windows/craft/AlchemyCraftUI.h"
#include "windows/craft/CraftUI.h"
#include "windows/craft/CraftWindows.h"
#include "windows/craft/IAlchemyCraftHost.h"
#include "windows/craft/StationCraftUI.h"

namespace {

using Quarn::Item::RecipeCatalog;
using Quarn::Item::Loot::LootManager;

// An energy provider that remembers what was taken.
struct Provider final : Engine::Component, Quarn::Field::IMMEProvider {
    // The energy left in this provider; tests set it directly.
    int mme = 0;
    void Consume(int) override {}
    // Payment arrives as a negative value, so a provider holding 40 that pays 20 is left with 20.
    void AddMME(int value, bool) override { mme += value; }
    int MME() const override { return mme; }
};

// The alchemy table's window as the recipe list sees it.
struct Host final : Engine::Component, IAlchemyCraftHost {
    // What the last StartCrafting call passed, kept for the test to compare.
    std::string recipe;
    std::int32_t endTime = 0;
    // Adds up the providers anew on each call, so one created after the window opened still
    // counts: 30 and 40 give 70.
    int UpdateAvailableMME(bool) override {
        int sum = 0;
        for (auto* p : Engine::World::Get().FindObjectsOfType<Provider>()) sum += p->mme;
        return sum;
    }
    void UpdateAlchemyInfoText() override {}
    void StartCrafting(const std::string& name, std::int32_t end) override { recipe = name, endTime = end; }
};

// A started scene with the game's terms, a small item catalogue and recipe catalogue of its own, the storage and a
// loot manager that stores what it is given. The player is level 1.
//   workbench: item_storage (flag, wood 2), add_inventory1 (flag, nothing), add_house_storage1 (flag, needs the flag
//   item_storage, stone 1), torch (wood 3), high_recipe (level 5); alchemy: hp_potion (wood 1, 50 energy), lockpick
//   (wood 1, 600 s, no energy); cooking: ration (wood 1); big_craft: stone (wood 1).
class CraftWindowsTest : public PlayerScene::Test {
  protected:
    // The catalogue tables are made by hand here, so their columns have to follow whatever the
    // queries in the game read.
    void Arrange() override {
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        const std::string items = DBHelper::ItemCatalogPath();
        DBHelper::ExeQuery(items,
                           "create table item (id integer primary key, name text, type text, rarity integer, value "
                           "integer, model text, icon text, stackable integer, json text, view_fov real, view_rot_x "
                           "real, view_rot_y real, view_rot_z real)");
        // Name and type are what differ; the remaining columns get the same plain values. The
        // first entry spells out the pair type and the others take it from there.
        for (auto [name, type] : {std::pair{"wood", "material"},
                                  {"stone", "material"},
                                  {"torch", "light"},
                                  {"hp_potion", "hp_potion"},
                                  {"lockpick", "lockpick"},
                                  {"ration", "food"}})
            DBHelper::ExeQuery(items,
                               "insert into item (name, type, rarity, value, model, icon, stackable, json) values "
                               "(?, ?, 1, 10, '', '', 1, '')",
                               {name, type});
        const std::string recipes = DBHelper::RecipeCatalogPath();
        DBHelper::ExeQuery(recipes,
                           "create table recipe (id integer primary key, name text, type text, method text, "
                           "require_flag text, require_item_json text, require_level integer)");
        // An empty method puts a recipe on the workbench. In the needs, "mme" is energy and "sec"
        // is time, while the other keys are item names with their amounts. Keep the order: the
        // tests compare lists in it, and the level test picks rows by position.
        for (auto [name, type, method, flag, json, level] : {
                 std::tuple{"item_storage", "flag", "", "", R"({"wood":2})", 1},
                 {"add_inventory1", "flag", "", "", "{}", 1},
                 {"add_house_storage1", "flag", "", "item_storage", R"({"stone":1})", 1},
                 {"torch", "item", "", "", R"({"wood":3})", 1},
                 {"hp_potion", "item", "alchemy", "", R"({"wood":1,"mme":50})", 1},
                 {"lockpick", "item", "alchemy", "", R"({"wood":1,"sec":600})", 1},
                 {"ration", "item", "cooking", "", R"({"wood":1})", 1},
                 {"stone", "item", "big_craft", "", R"({"wood":1})", 1},
                 {"high_recipe", "item", "", "", "{}", 5},
             })
            DBHelper::ExeQuery(recipes,
                               "insert into recipe (name, type, method, require_flag, require_item_json, "
                               "require_level) values (?, ?, ?, ?, ?, ?)",
                               {name, type, method, flag, json, level});
        Storage::CreateStorageTable();
        RegisterCraftWindows();
    }
    // The loot manager joins the "Manager" object, which the base SetUp has to create first. The
    // frame lets it start before a test uses it.
    void SetUp() override {
        PlayerScene::Test::SetUp();
        loot = &Engine::World::Get().Find("Manager")->AddComponent<LootManager>();
        Frame();
    }

    // Runs a frame before returning, so the window has started and its list can be read. A window
    // that needs Init before its first frame cannot be opened this way.
    template <class T>
    T& Open(const char* path) {
        Engine::Object* window = Engine::Templates::Instantiate(path);
        Frame();
        return *window->GetComponent<T>();
    }
    // Keeps the order of the buttons, so comparing with a vector checks the order as well as the
    // content.
    static std::vector<std::string> Listed(const AbstractCraftUI& ui) {
        std::vector<std::string> names;
        for (auto* node : ui.RecipeNodes()) names.push_back(node->RecipeName());
        return names;
    }
    // Gives null for a recipe that is not listed. Callers click the result directly, so they
    // should ask for a listed one.
    static CraftRecipeNode* Button(const AbstractCraftUI& ui, std::string_view name) {
        for (auto* node : ui.RecipeNodes())
            if (node->RecipeName() == name) return node;
        return nullptr;
    }
    // Without a place this counts the bag, which is where AddItem2Inventory puts things.
    static int Count(std::string_view name, std::string_view place = Storage::DefaultStoragePlace) {
        return Storage::CountItemByName(name, place);
    }
    // Counts rows and ignores the flag's value, so a flag stored twice would show as 2.
    static int FlagRows(std::string_view name) {
        return static_cast<int>(
            DBHelper::Count(DBHelper::StatusDBPath(), "select count(*) from flag where name = ?", {std::string(name)}));
    }
    // The list of sounds grows through the whole test. Opening a craft window already plays one,
    // so a later check should compare with a count taken just before.
    int Played(std::string_view path) const {
        return static_cast<int>(std::count(speaker.sounds.begin(), speaker.sounds.end(), path));
    }

    LootManager* loot = nullptr;
};

TEST_F(CraftWindowsTest, TheWorkbenchListsItsRecipesOfTheLevelWhoseFlagsExist) {
    auto& ui = Open<CraftUI>(CraftUI::kTemplatePath);
    // Three conditions decide this list. The station recipes have a method, high_recipe needs
    // level 5 and the player has 1, and add_house_storage1 waits for the item_storage flag.
    EXPECT_EQ(Listed(ui), (std::vector<std::string>{"item_storage", "add_inventory1", "torch"}));
    // Opening hides the flag detail, with the one sound of closing it.
    EXPECT_EQ(Played(Speaker::ngSE2), 1);
    EXPECT_FALSE(ui.NeedItemPanel()->ActiveSelf());

    // The flag is stored behind the window's back; hiding and showing the window is what rebuilds
    // the list. Hiding empties it first, so old buttons do not remain beside new ones.
    Flag::CreateFlag("item_storage", 1);
    ui.Owner().SetActive(false);
    EXPECT_TRUE(ui.RecipeNodes().empty());
    ui.Owner().SetActive(true);
    // A made flag recipe is gone; the one its flag opens is listed.
    EXPECT_EQ(Listed(ui), (std::vector<std::string>{"add_inventory1", "add_house_storage1", "torch"}));
}

TEST_F(CraftWindowsTest, TheStationsListTheirOwnRecipesAndTheirButtonsReachThem) {
    auto& fire = Open<CampfireCraftUI>(CampfireCraftUI::kTemplatePath);
    EXPECT_EQ(Listed(fire), (std::vector<std::string>{"ration"}));
    Button(fire, "ration")->OnClick();
    EXPECT_TRUE(fire.NeedItemPanel()->ActiveSelf());
    EXPECT_EQ(fire.TargetRecipeName(), "ration");
    fire.CloseRecipeSelectPnael();
    // Closing the campfire or the general bench destroys the window, while the alchemy list
    // further down is just hidden and can be shown again.
    EXPECT_TRUE(fire.Owner().IsDestroyQueued());

    Engine::Object* made = Engine::Templates::Instantiate(GeneralCraftUI::PrefabPath);
    auto& bench = *made->GetComponent<GeneralCraftUI>();
    // Init has to come before the first frame, since the craft type decides which recipes are
    // listed.
    bench.Init({GeneralCraftUI::CraftType::big_craft});
    Frame();
    EXPECT_EQ(Listed(bench), (std::vector<std::string>{"stone"}));
    EXPECT_EQ(bench.RecipeNodes().front()->GetCraftType(), GeneralCraftUI::CraftType::big_craft);
    bench.CloseRecipeSelectPnael();
    EXPECT_TRUE(bench.Owner().IsDestroyQueued());

    auto& alchemy = Open<AlchemyCraftUI>(AlchemyCraftUI::kTemplatePath);
    EXPECT_EQ(Listed(alchemy), (std::vector<std::string>{"hp_potion", "lockpick"}));
    // With no workbench open, its plain buttons reach it.
    Button(alchemy, "hp_potion")->OnClick();
    EXPECT_EQ(alchemy.TargetRecipeName(), "hp_potion");
    // Taken from the "mme" entry of the recipe's needs.
    EXPECT_EQ(alchemy.MMECost(), 50);
    alchemy.CloseRecipeSelectPnael();
    EXPECT_FALSE(alchemy.Owner().ActiveSelf());
    EXPECT_FALSE(alchemy.Owner().IsDestroyQueued());
}

TEST_F(CraftWindowsTest, TheGamesCampFireOpensTheCookingWindow) {
    // On Linux this link leads to the running program. The content folder is expected beside the
    // folder that holds it: for /b/tests/run that is /b/content.
    const std::filesystem::path content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    // The kinds are registered first, as the template files loaded next refer to them. The
    // returned list has to be empty.
    Quarn::Field::Scene::RegisterFieldKinds();
    ASSERT_EQ(Quarn::Field::Scene::FieldTemplateFiles::LoadFolder(content / "field_templates"),
              std::vector<std::string>{});
    Engine::Object* fire = Engine::Templates::Instantiate(Quarn::Field::FieldCampFire::PrefabPath);
    ASSERT_NE(fire, nullptr);
    // The window is opened by the campfire object itself and not by the test, so it has to be
    // searched for in the world afterwards.
    fire->GetComponent<Quarn::Field::FieldCampFire>()->OpenUI();
    Frame();
    auto* cooking = Engine::World::Get().FindObjectOfType<CampfireCraftUI>();
    ASSERT_NE(cooking, nullptr);
    EXPECT_EQ(Listed(*cooking), (std::vector<std::string>{"ration"}));
}

TEST_F(CraftWindowsTest, AnItemsDetailsShowOverTheCraftListAndLeaveNothingBehind) {
    // Both sets of templates are registered before the UIManager is added and starts.
    Quarn::Dialogs::RegisterTemplates();
    UIManager::RegisterTemplates();
    Engine::Object::Create("UIManager").AddComponent<UIManager>();
    Frame();
    auto& bench = Open<CraftUI>(CraftUI::kTemplatePath);
    // The torch is a recipe and also an item of the catalogue, so there are details to show.
    Button(bench, "torch")->OnClick();
    bench.OnDetailButton();
    Frame();
    IVCanvas* viewer = IVCanvas::Instance();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->IsViewingItem());
    EXPECT_EQ(viewer->ShownItemInfo().name, "torch");
    EXPECT_FALSE(viewer->Owner().ActiveSelf()) << "the bag's list does not open behind the details";
    // Reads the canvas order; the higher one is drawn on top.
    auto order = [](Engine::Object& o) { return o.GetComponent<Engine::Ui::Canvas>()->SortOrder(); };
    EXPECT_GT(order(*viewer->ItemWindow()), order(bench.Owner())) << "the details draw over the list that asked";

    viewer->CloseItemWindow(true);
    Frame();
    EXPECT_FALSE(viewer->IsViewingItem());
    EXPECT_FALSE(viewer->Owner().ActiveSelf()) << "closing the details leaves no list open";
    EXPECT_TRUE(bench.Owner().ActiveSelf());
}

TEST_F(CraftWindowsTest, ARowCountsTheBagAndTheHouseStorageAgainstWhatIsNeeded) {
    // One piece in each place, so the row below can reach 2 of 3 only by adding both.
    Storage::AddItem("wood", "", 1, false, Storage::HouseStoragePlace);
    Storage::AddItem2Inventory("wood", "", 1);
    auto& ui = Open<CraftUI>(CraftUI::kTemplatePath);
    Button(ui, "torch")->OnClick();
    ASSERT_EQ(ui.NeedItemNodes().size(), 1u);
    CraftNeedItemNode& row = *ui.NeedItemNodes().front();
    EXPECT_EQ(row.countText->GetText(), "2/3");
    EXPECT_EQ(row.countText->Color(), CraftNeedItemNode::ShortColor);
    EXPECT_EQ(row.nameText->GetText(), Engine::Localization::Translate("Item/wood"));
    EXPECT_FALSE(row.IsReady());
    Storage::AddItem2Inventory("wood", "", 1);
    // The row is asked to count again after the bag changed; text, color and readiness all follow
    // from that count.
    row.CountOwnItem();
    EXPECT_EQ(row.countText->GetText(), "3/3");
    EXPECT_EQ(row.countText->Color(), CraftNeedItemNode::ReadyColor);
    EXPECT_TRUE(row.IsReady());

    // Another recipe's needs take the place of these.
    Button(ui, "item_storage")->OnClick();
    ASSERT_EQ(ui.NeedItemNodes().size(), 1u);
    // Two is the need of item_storage, so the torch's row with its need of 3 has been replaced and
    // not added to.
    EXPECT_EQ(ui.NeedItemNodes().front()->NeedNum(), 2);
    Button(ui, "add_inventory1")->OnClick();
    // A recipe with empty needs has no rows, and with nothing missing it counts as ready.
    EXPECT_TRUE(ui.NeedItemNodes().empty());
    EXPECT_TRUE(ui.AllReady());
}

TEST_F(CraftWindowsTest, ItemsAreTakenFromTheHouseStorageFirst) {
    // house, bag, needed -> house, bag after; a short pair is left whole.
    for (auto [house, bag, need, houseAfter, bagAfter] :
         {std::tuple{2, 5, 3, 0, 4}, {4, 0, 3, 1, 0}, {4, 5, 3, 1, 5}, {0, 3, 3, 0, 0}, {1, 1, 3, 1, 1}}) {
        // The storage is emptied between cases, or what one leaves over would be added to the
        // next.
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), "delete from storage");
        // An amount of zero adds no row, so the last check of the loop cannot be upset by the
        // test's own data.
        if (house) Storage::AddItem("stone", "", house, false, Storage::HouseStoragePlace);
        if (bag) Storage::AddItem2Inventory("stone", "", bag);
        auto& row = Engine::Object::Create("Row").AddComponent<CraftNeedItemNode>();
        row.Init("stone", need);
        // For 2 in the house, 5 in the bag and 3 needed, the house gives 2 and the bag 1, leaving
        // 0 and 4. For 1, 1 and 3 the sum is too small: the call returns false and both places
        // keep their piece, so the total is checked before anything is taken.
        EXPECT_EQ(row.ConsumeItem(), house + bag >= need) << house << " " << bag;
        EXPECT_EQ(Count("stone", Storage::HouseStoragePlace), houseAfter) << house << " " << bag;
        EXPECT_EQ(Count("stone"), bagAfter) << house << " " << bag;
        // A used-up stack is deleted, not kept with a count of zero.
        EXPECT_EQ(DBHelper::Count(DBHelper::StorageDBPath(), "select count(*) from storage where num <= 0"), 0);
    }
}

TEST_F(CraftWindowsTest, AnItemIsMadeOnceTheLootManagerTakesItAndStaysListed) {
    Storage::AddItem("wood", "", 1, false, Storage::HouseStoragePlace);
    Storage::AddItem2Inventory("wood", "", 4);
    auto& ui = Open<CraftUI>(CraftUI::kTemplatePath);
    Button(ui, "torch")->OnClick();

    // While another item is being shown, nothing is made or taken.
    loot->SetOnCheckItemDictList(true);
    ui.OnCraftButton();
    loot->SetOnCheckItemDictList(false);
    EXPECT_EQ(Count("wood"), 4);
    Run(1);
    EXPECT_EQ(Count("torch"), 0);

    ui.OnCraftButton();
    // The item is stored some time after the click, so the scene has to run before it can be
    // counted.
    Run(1);
    EXPECT_EQ(Count("torch"), 1);
    EXPECT_EQ(Count("wood", Storage::HouseStoragePlace), 0);
    // Five pieces of wood, three needed: the house gives its one and the bag gives two of its
    // four.
    EXPECT_EQ(Count("wood"), 2);
    // An item can be made again, so its recipe stays in the list and the panel stays open, with
    // the count already brought up to date.
    EXPECT_EQ(Listed(ui), (std::vector<std::string>{"item_storage", "add_inventory1", "torch"}));
    EXPECT_TRUE(ui.NeedItemPanel()->ActiveSelf());
    EXPECT_EQ(ui.NeedItemNodes().front()->countText->GetText(), "2/3");

    // Now short: refused with the toast and the refusal sound, and nothing changes.
    const int refusals = Played(Speaker::ngSE2);
    ui.OnCraftButton();
    Run(1);
    EXPECT_EQ(toast->texts.back(), Engine::Localization::Translate("etc/not_enough_item"));
    EXPECT_EQ(Played(Speaker::ngSE2), refusals + 1);
    EXPECT_EQ(Count("torch"), 1);
    EXPECT_EQ(Count("wood"), 2);
}

TEST_F(CraftWindowsTest, AFlagRecipeIsStoredOnceAndOpensWhatItUnlocks) {
    std::vector<std::string> unlocks;
    auto heard = RecipeCatalog::HouseUnlockMade.Connect([&](std::string_view name) { unlocks.emplace_back(name); });
    Storage::AddItem2Inventory("wood", "", 2);
    auto& ui = Open<CraftUI>(CraftUI::kTemplatePath);
    Button(ui, "item_storage")->OnClick();
    ui.OnCraftButton();
    // No Run is needed here: the flag, the payment and the rebuilt list are all there when the
    // click returns.
    EXPECT_EQ(FlagRows("item_storage"), 1);
    EXPECT_EQ(Count("wood"), 0);
    EXPECT_FALSE(ui.NeedItemPanel()->ActiveSelf());
    // The finished recipe leaves the list, and add_house_storage1 appears because it was waiting
    // for this flag.
    EXPECT_EQ(Listed(ui), (std::vector<std::string>{"add_inventory1", "add_house_storage1", "torch"}));
    EXPECT_EQ(unlocks, std::vector<std::string>{"item_storage"});

    // A bag step enlarges the bag at once.
    const int before = player->MaxInventory();
    Button(ui, "add_inventory1")->OnClick();
    ui.OnCraftButton();
    EXPECT_EQ(player->MaxInventory(), before + Storage::UnitAdditionalInventorySize);

    // A house-storage step adds its room.
    Storage::AddItem2Inventory("stone", "", 1);
    Button(ui, "add_house_storage1")->OnClick();
    ui.OnCraftButton();
    // The extra room is a static value, and this expects exactly one unit, so it has to start the
    // test at zero.
    EXPECT_EQ(Storage::AdditionalHouseStorage, Storage::UnitAdditionalHouseStorageSize);
    // The flag recipes are used up one by one; the torch remains because it is an item.
    EXPECT_EQ(Listed(ui), (std::vector<std::string>{"torch"}));
}

TEST_F(CraftWindowsTest, TheAlchemyTableHandsOutAFinishedRecipe) {
    // A torch needs three pieces of wood and the bag has none: handing out a finished recipe asks
    // for no materials.
    EXPECT_TRUE(AlchemyTable::GetItemByRecipeName("torch"));
    Run(1);
    EXPECT_EQ(Count("torch"), 1);
    // A flag made again is still one row, and its bag step counts once.
    EXPECT_TRUE(AlchemyTable::GetItemByRecipeName("add_inventory1"));
    EXPECT_TRUE(AlchemyTable::GetItemByRecipeName("add_inventory1"));
    EXPECT_EQ(FlagRows("add_inventory1"), 1);
    // Exactly one unit above the default although the recipe was handed out twice.
    EXPECT_EQ(player->MaxInventory(), PlayerManager::DefaultMAXInventory + Storage::UnitAdditionalInventorySize);
    loot->SetOnCheckItemDictList(true);
    // False means the loot manager is busy and the item was not given. An unknown recipe throws
    // instead, so the caller can tell the two apart.
    EXPECT_FALSE(AlchemyTable::GetItemByRecipeName("torch"));
    loot->SetOnCheckItemDictList(false);
    EXPECT_THROW(AlchemyTable::GetItemByRecipeName("no_such_recipe"), std::runtime_error);
}

TEST_F(CraftWindowsTest, AlchemyPaysItsEnergyFromTheProvidersInTheScenesOrder) {
    Storage::AddItem2Inventory("wood", "", 3);
    auto& alchemy = Open<AlchemyCraftUI>(AlchemyCraftUI::kTemplatePath);
    auto& host = Engine::Object::Create("AlchemyTableCanvas").AddComponent<Host>();
    // The window receives its host before a recipe is chosen. The host tells it how much energy
    // there is and is told when a timed recipe starts.
    alchemy.SetAlchemyUI(&host);
    Button(alchemy, "hp_potion")->OnClick();
    EXPECT_EQ(alchemy.costText->GetText(), Engine::Localization::Translate("etc/necessary_mme") + "  50");
    // The needs hold wood and energy, but energy is shown in the cost text and gets no row of its
    // own.
    EXPECT_TRUE(alchemy.NeedItemNodes().size() == 1u);

    // No provider: too little energy, and nothing changes.
    alchemy.OnCraftButton();
    EXPECT_EQ(toast->texts.back(), Engine::Localization::Translate("etc/not_enough_mme"));
    // Too little energy plays another sound than too few materials, which uses ngSE2.
    EXPECT_EQ(Played(Speaker::ngSE1), 1);
    EXPECT_EQ(Count("wood"), 3);

    auto& first = Engine::Object::Create("Provider1").AddComponent<Provider>();
    auto& second = Engine::Object::Create("Provider2").AddComponent<Provider>();
    // Together 70 for a cost of 50. The first provider is emptied of its 30 and the second pays
    // the missing 20, which leaves it with 20.
    first.mme = 30;
    second.mme = 40;
    alchemy.OnCraftButton();
    Run(1);
    EXPECT_EQ(Count("hp_potion"), 1);
    EXPECT_EQ(first.mme, 0);
    EXPECT_EQ(second.mme, 20);
    EXPECT_EQ(Count("wood"), 2);

    // A timed recipe without energy needs no provider: the table starts working and the list closes.
    first.Owner().SetActive(false);
    second.Owner().SetActive(false);
    Button(alchemy, "lockpick")->OnClick();
    // A recipe without an energy entry reports -1, which keeps it apart from a cost of zero.
    EXPECT_EQ(alchemy.MMECost(), -1);
    EXPECT_EQ(alchemy.CraftTime(), 600);
    alchemy.OnCraftButton();
    // The second press must do nothing: the wood falls from 2 to 1 and not to 0.
    alchemy.OnCraftButton();
    EXPECT_EQ(host.recipe, "lockpick");
    EXPECT_EQ(host.endTime, Now() + 600);
    EXPECT_EQ(Count("wood"), 1);
    EXPECT_TRUE(alchemy.Owner().IsDestroyQueued());
    Run(1);
    // The list hands out nothing for a timed recipe. It passes the name and the end time to the
    // host, here the current time plus 600, and leaves the rest to it.
    EXPECT_EQ(Count("lockpick"), 0);
}

TEST_F(CraftWindowsTest, TitlesNameTheStepsOfTheBagAndTheHouseStorage) {
    const auto t = [](std::string_view term) { return Engine::Localization::Translate(term); };
    // A step of the bag or the house storage gets a common term with its number added, so
    // add_inventory2 needs no term of its own. The catalogue has no row for it either, so the
    // title comes from the name. Other names use their Recipe or Item term.
    for (auto [name, title] : {std::pair{"add_inventory2", t("Recipe/additional_inventory") + "2"},
                               {"add_house_storage1", t("Recipe/additional_hosue_storage") + "1"},
                               {"item_storage", t("Recipe/item_storage")},
                               {"torch", t("Item/torch")}})
        EXPECT_EQ(CraftUI::LocalizeRecipeName(name), title) << name;
    EXPECT_EQ(StationCraftUI::LocalizeRecipeName("add_inventory3"), t("Recipe/additional_inventory") + "3");
    EXPECT_EQ(StationCraftUI::LocalizeRecipeName("torch"), t("Item/torch"));
}

TEST_F(CraftWindowsTest, TheLevelQueriesCountTheRowsOfOneLevel) {
    // Nine rows less high_recipe. The count covers all stations and includes the recipe that still
    // waits for its flag.
    EXPECT_EQ(CraftUI::CountNewRecipeAtLevel(1), 8);
    EXPECT_EQ(CraftUI::CountNewRecipeAtLevel(2), 0);
    const auto rows = CraftUI::GetRecipeInfosAtLevel(5);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "high_recipe");
    EXPECT_EQ(rows[0].requierLevel, 5);
    // The level-up notice lists them with their station.
    const auto listed = Quarn::Player::PlayerEXP::newRecipesAtLevel(1);
    ASSERT_EQ(listed.size(), 8u);
    // Position 4 in the order of the catalogue is hp_potion, and position 2 below is
    // add_house_storage1.
    EXPECT_EQ(listed[4].method, "alchemy");
    // The house-storage step waits for its flag: counted, not listed.
    EXPECT_TRUE(listed[2].skip);
}

}  // namespace
