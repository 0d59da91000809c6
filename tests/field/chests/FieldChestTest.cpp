/*
 * Runs chests and artifact cubes in a field world and checks what they leave behind: the JSON of
 * their database row, the pieces in storage, the toasts and the sounds. A chest's parameters are
 * drawn or given, stored in its row and rewritten as it is unlocked and opened, while the loot
 * passes through LootManager into the field's storage or the player's bag. Opening and destroying
 * take time, so the tests call Run before they look at the outcome. The loot presenter is shared
 * state that decides whether an item counts as on view, and with that whether a chest may open.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "dialogs/Dialogs.h"
#include "field/FieldKindTest.h"
#include "field/chests/ArtifactCube.h"
#include "field/chests/BeatingChest.h"
#include "field/chests/FieldChest.h"
#include "platform/core/Templates.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/timed/EventEffects.h"
#include "ui/UIManager.h"
#include "ui/unlock/UnlockUI.h"

namespace {

using Quarn::Field::ArtifactCube;
using Quarn::Field::BeatingChest;
using Quarn::Field::FieldChest;
using Quarn::Field::ChestRules::ChestParam;
using testing::ElementsAre;
using Type = Quarn::Field::FieldObject::Type;
using IT = Quarn::Field::FieldObject::InteractType;

class FieldChestTest : public FieldKindTest {
  protected:
    void SetUp() override {
        FieldKindTest::SetUp();
        Quarn::Dialogs::RegisterTemplates();
        UIManager::RegisterTemplates();
        RegisterUnlockWindow();
        Engine::Object::Create("UIManager").AddComponent<UIManager>();
        // Each got item is taken at once, rather than waiting in the item viewer.
        LootManager::SetPresenter(nullptr);
    }
    // Make has already stored a row by the time param is set, so the row is written again;
    // otherwise StoredParam would read the values from before.
    FieldChest& Chest(ChestParam param) {
        auto& chest = Make<FieldChest>(Type::chest);
        chest.param = param;
        chest.Owner().GetComponent<FieldObject>()->UpdateJSON2DB();
        return chest;
    }
    // Reads the row rather than the component, so a change that was not saved shows up. It expects
    // a single row and therefore suits tests with one chest. The values are given by position and
    // must follow the member order of ChestParam.
    static ChestParam StoredParam() {
        const auto rows = Rows();
        EXPECT_EQ(rows.size(), 1u);
        if (rows.empty()) return {};
        auto j = nlohmann::ordered_json::parse(rows[0].json);
        return {j["seed"],       j["rarity"], j["level"],
                j["difficulty"], j["isOpen"], static_cast<G::LockTrapType>(j["trapType"].get<int>())};
    }
    // Pieces in a storage place, all rows summed.
    static int Pieces(std::string_view place, const std::string& db = {}) {
        int n = 0;
        for (const auto& [name, num] : Place(place, db)) n += num;
        return n;
    }
    static bool UnlockShown() {
        auto* ui = UIManager::Instance();
        return ui && ui->UnlockCanvas() && ui->UnlockCanvas()->ActiveSelf();
    }
};

TEST_F(FieldChestTest, APlaceholderStoresTheChestItDrewInKeyOrder) {
    // The last argument keeps Make from storing a row, so the one found below comes from
    // SetParam4Spawn.
    auto& placeholder = Make<FieldChest>(Type::chest, {2, 0, 3}, false);
    placeholder.prefabPath = "Prefabs/Field/Chest/FieldChest";
    placeholder.SetParam4Spawn(4);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].objType, Type::chest);
    EXPECT_EQ(rows[0].resourcePath, "Prefabs/Field/Chest/FieldChest");
    EXPECT_EQ(rows[0].pos, glm::vec3(2, 0, 3));
    // SetParam4Spawn must reach the same draw: seed 77, level 6 and the call count 4 passed above.
    const auto drawn = Quarn::Field::ChestRules::RollChest(77, 6, 4, 1.0f, {});
    ASSERT_TRUE(drawn);
    const std::string expected =
        "{\"seed\":" + std::to_string(drawn->seed) + ",\"rarity\":" + std::to_string(drawn->rarity) +
        ",\"level\":" + std::to_string(drawn->level) + ",\"difficulty\":" + std::to_string(drawn->difficulty) +
        ",\"isOpen\":false," + "\"trapType\":" + std::to_string(static_cast<int>(drawn->trapType)) + "}";
    // The whole text is compared, so the order of the keys and the absence of spaces matter as
    // well as the values.
    EXPECT_EQ(rows[0].json, expected);

    // The designer's own values are stored as they stand.
    auto& fixed = Make<FieldChest>(Type::chest, {}, false);
    fixed.useSceneParam = true;
    fixed.param = {.seed = 5, .rarity = 5, .level = 9, .difficulty = 3};
    fixed.SetParam4Spawn(0);
    EXPECT_THAT(Rows().back().json, testing::HasSubstr("\"seed\":5,\"rarity\":5,\"level\":9,\"difficulty\":3"));
}

TEST_F(FieldChestTest, ALockedChestIsPickedFirstAndOpensAtTheNextTry) {
    auto& chest = Chest({.seed = 11, .rarity = 4, .level = 6, .difficulty = 2});
    EXPECT_EQ(chest.GetName(), "Silver chest LV.6");
    EXPECT_THAT(chest.GetInteractTypeList(), ElementsAre(IT::move, IT::open_chest));
    // With difficulty 2 the first try only brings up the unlock window. Unlock is then called
    // directly in place of picking the lock; it sets the stored difficulty to 0, which lets the
    // next OpenChest through.
    chest.OpenChest();
    EXPECT_TRUE(UnlockShown());
    EXPECT_FALSE(StoredParam().isOpen);

    chest.Unlock();
    EXPECT_EQ(StoredParam().difficulty, 0);
    EXPECT_FALSE(StoredParam().isOpen) << "a picked lock leaves the chest closed";

    // Taken after the unlocking, so the difference of 10 is the cost of opening alone.
    const int hunger = player_->Hunger();
    chest.OpenChest();
    Run(3);
    EXPECT_TRUE(StoredParam().isOpen);
    EXPECT_EQ(player_->Hunger(), hunger - 10);
    EXPECT_EQ(speaker_.chestOpened, 1);
    EXPECT_THAT(chest.GetInteractTypeList(), ElementsAre(IT::move));
    const int got = Pieces("inventory", FieldStorage());
    EXPECT_GE(got, 2) << "a silver chest holds two to four";
    chest.OpenChest();
    Run(3);
    EXPECT_EQ(Pieces("inventory", FieldStorage()), got) << "an open chest gives nothing again";
}

TEST_F(FieldChestTest, TheLootGoesToTheFieldOnlyInADungeonThatIsNotOwn) {
    using FT = FieldManager::FieldType;
    using FS = FieldManager::FieldState;
    for (auto [type, state, toField] : {std::tuple{FT::cave_dungeon, FS::share, true},
                                        {FT::cave_dungeon, FS::cleared, true},
                                        {FT::cave_dungeon, FS::own, false},
                                        {FT::farm, FS::own, false}}) {
        field_->SetCurrentFieldType(type);
        field_->SetState(state);
        // Both places are emptied on each turn, since loot left by the previous chest would make
        // the wrong one look filled.
        Storage::DeleteItemsByPlace("inventory", FieldStorage());
        Storage::DeleteItemsByPlace("inventory", DBHelper::StorageDBPath());
        Chest({.seed = 3, .rarity = 3, .level = 4}).OpenChest();
        Run(3);
        const int inField = Pieces("inventory", FieldStorage());
        const int inBag = Pieces("inventory");
        EXPECT_EQ(inField > 0, toField) << Engine::EnumName(type) << " " << Engine::EnumName(state);
        EXPECT_EQ(inBag > 0, !toField) << Engine::EnumName(type) << " " << Engine::EnumName(state);
    }
}

TEST_F(FieldChestTest, TheQuantityBonusOfAPickAddsItems) {
    // Counts what the chest hands out, money and stones included, and lets each go at once.
    struct Counting final : Quarn::Item::Loot::ILootPresenter {
        int shown = 0;
        void Show(const Quarn::Item::Loot::GotItemLootInfo&) override { ++shown; }
        bool IsViewingItem() const override { return false; }
    } counting;
    LootManager::SetPresenter(&counting);
    Chest({.seed = 21, .rarity = 3, .level = 4}).OpenChest();
    Run(4);
    const int plain = counting.shown;
    EXPECT_GE(plain, 1);
    auto& bonus = Chest({.seed = 21, .rarity = 3, .level = 4});
    bonus.SetQuantityUPBonus(2);
    bonus.OpenChest();
    Run(6);
    // The same seed gives the same base loot, so the second chest shows plain + 2 items. If the
    // first showed 1, the second shows 3 and the counter stands at 4.
    EXPECT_EQ(counting.shown - plain, plain + 2);
    // The counter is a local object, so LootManager must let go of it before the test returns.
    LootManager::SetPresenter(nullptr);
}

TEST_F(FieldChestTest, RefusalsLeaveTheChestClosed) {
    auto& chest = Chest({.seed = 3, .rarity = 3, .level = 4});
    player_->SetHP(0);
    chest.OpenChest();
    EXPECT_TRUE(Toasted("etc/need_recover_hp_to_do_the_action"));
    // HP is restored so that the second refusal can only come from the ration on view.
    player_->SetHP(50);
    HoldingPresenter presenter;
    LootManager::SetPresenter(&presenter);
    ASSERT_TRUE(loot_->GetSpecificItem(ItemGen::GenItemDictByName("ration"), HowGot::chest));
    Run(1);
    chest.OpenChest();
    EXPECT_FALSE(StoredParam().isOpen) << "no chest opens while another item is on view";
}

TEST_F(FieldChestTest, AVanishingTrapTakesTheChestWithItsRow) {
    auto& chest = Chest({.seed = 3, .rarity = 5, .level = 4, .difficulty = 4, .trapType = G::LockTrapType::disapear});
    // The handle turns false when the object is destroyed, whereas the chest reference must not be
    // used after the Run below.
    Engine::Handle<Engine::Object> held(chest.Owner());
    chest.TriggerTrap();
    Run(0.1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(held);
    EXPECT_TRUE(Toasted("etc/trigger_trap_disapear"));
}

TEST_F(FieldChestTest, ABeatingChestSwingsItsLidOpenAndStopsBeating) {
    auto& chest = Chest({.seed = 3, .rarity = 100, .level = 6});
    Engine::Object& lid = Engine::Object::Create("lid", &chest.Owner());
    auto& beating = chest.Owner().AddComponent<BeatingChest>();
    Run(0.5);
    EXPECT_EQ(chest.GetName(), "Beating chest LV.6");
    chest.OpenChest();
    // The chest counts as open at once, but OpenFinished holds only after the lid has swung, hence
    // the Run in between.
    EXPECT_TRUE(beating.IsOpen());
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::RareChestOpen);
    Run(5);
    EXPECT_TRUE(beating.OpenFinished());
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared. Above 0.999999 the two differ by less than about 0.17 degrees.
    EXPECT_GT(std::abs(glm::dot(lid.LocalRotation(), beating.LidOpenRotation())), 0.999999f);
}

class ArtifactCubeTest : public FieldKindTest {};

TEST_F(ArtifactCubeTest, TheCubeGoesOnlyOnceTheLootTookItsArtifact) {
    auto& cube = Make<ArtifactCube>(Type::chest);
    cube.param = {.seed = 42, .rarity = 100, .level = 6};
    HoldingPresenter presenter;
    LootManager::SetPresenter(&presenter);
    ASSERT_TRUE(loot_->GetSpecificItem(ItemGen::GenItemDictByName("ration"), HowGot::chest));
    Run(1);
    cube.OpenChest();
    Run(0.1);
    EXPECT_EQ(Rows().size(), 1u) << "a refused artifact leaves the cube to be opened again";

    presenter.viewing = false;
    cube.OpenChest();
    Run(1);
    EXPECT_TRUE(Rows().empty());
    // One message after two attempts means that the refused one sent nothing.
    ASSERT_EQ(achievements_->sent.size(), 1u);
    EXPECT_THAT(achievements_->sent[0], testing::StartsWith("GetAF "));
    EXPECT_EQ(presenter.shown.back().itemInfo.value("rarity", ""), "100");
}

TEST_F(ArtifactCubeTest, RareFieldsAndRumoursAlwaysHoldTheirCube) {
    // Returns the number of rows in the field, not the number added, so the results build up over
    // the calls: 0, then 1.
    auto place = [&] {
        auto& cube = Make<ArtifactCube>(Type::chest, {}, false);
        // Far below any luck of the day, so that only the rules below can place it.
        cube.spawnRate = -2.0f;
        cube.SetParam4Spawn(0);
        return Rows().size();
    };
    EXPECT_EQ(place(), 0u) << "a field of rarity 3 keeps its chance";
    auto param = field_->FieldParam();
    param.rarity = 4;
    field_->SetFieldParam(param);
    EXPECT_EQ(place(), 1u) << "rarity 4 always";

    // Back to a rarity that does not force a cube, so that the rumour alone has to place the next
    // one.
    param.rarity = 1;
    field_->SetFieldParam(param);
    Engine::Object& holder = Engine::Object::Create("PlayerEffectHook");
    holder.SetTag(PlayerEffectHook::kTag);
    Locator::ProvidePlayerEffectHook(&holder.AddComponent<PlayerEffectHook>());
    holder.AddComponent<Quarn::PlayerEffect::ArtifactRumor>();
    auto& rumoured = Make<ArtifactCube>(Type::chest, {}, false);
    // Zero and not the -2 used above: a rumour's correction is 1, which makes 0 certain but would
    // leave -2 at -1.
    rumoured.spawnRate = 0.0f;
    rumoured.SetParam4Spawn(0);
    EXPECT_EQ(Rows().size(), 2u) << "a rumour makes it certain";
    // Checked without a Run in between, so the effect must be gone by the time SetParam4Spawn
    // returns.
    EXPECT_EQ(holder.GetComponent<Quarn::PlayerEffect::ArtifactRumor>(), nullptr) << "and is used up";
    const auto j = nlohmann::ordered_json::parse(Rows().back().json);
    EXPECT_EQ(j["rarity"], 100);
    EXPECT_EQ(j["level"], 6);
}

}  // namespace
