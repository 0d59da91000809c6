/*
 * Taps chests, drops, materials, prayer stones, merchants and seeds on the world map and checks
 * the object, its database row and the player together. Most tests insert a row in the map table,
 * place an object near the avatar, tie the two by the row's id and then click. The row is what
 * lasts, so state such as open, alive or prayed is read back from its JSON as well as from the
 * component. Loot passes through the shared loot manager to a presenter that holds each item on
 * view until the test lets it go. While loot is pending there, further pickups are refused, which
 * is why TakeAll appears between steps.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/util/Utility.h"
#include "items/loot/LootTest.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/timers/PlayerMapRoutines.h"
#include "worldmap/DropItem.h"
#include "worldmap/MapChest.h"
#include "worldmap/MapMaterial.h"
#include "worldmap/objects/MapHouse.h"
#include "worldmap/objects/MapNPC.h"
#include "worldmap/objects/MapPrayStone.h"
#include "worldmap/objects/MapSeed.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using Engine::Object;
using Json = nlohmann::ordered_json;

// The world map's objects around an avatar at the origin, with the map tables and a player at full health.
class MapObjectKindsTest : public LootTest {
  protected:
    // The map and plant tables have to exist before a test inserts rows, and prayers need their
    // progress table. The effect hook is given its tag as well as its name, and the presenter is
    // installed before the first frames run.
    void SetUp() override {
        LootTest::SetUp();
        MapItemGen::InitMapObjectTable();
        MapItemGen::InitPlantTable();
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), DBHelper::CreatePrayProgressTableQuery);
        Object::Create("Avatar");
        Object& holder = Object::Create(PlayerEffectHook::kTag);
        holder.SetTag(PlayerEffectHook::kTag);
        holder.AddComponent<PlayerEffectHook>();
        LootManager::SetPresenter(&presenter_);
        Run(0.1);
    }

    // A row of that kind and JSON, and an object for it at (x, z) with a collider.
    std::int64_t Row(std::string_view type, const std::string& json) {
        // Returns the new row's id, which the tests hand to the object's Init so that taps change
        // this row.
        return MapItemGen::InsertMapObject(0.0f, 0.0f, json, type, 77, 2'000'000'000);
    }
    static Object& At(float x, float z) {
        Object& o = Object::Create("thing");
        o.SetPosition({x, 0.0f, z});
        o.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), 1.0f);
        return o;
    }
    // The difficulty in the JSON and the one given to the object are separate arguments, and
    // nothing here keeps them equal. A test that cares about both has to pass both.
    MapChest& Chest(const std::string& json, float x = 5.0f, int difficulty = 0, bool grown = false) {
        const std::int64_t id = Row("chest", json);
        auto& chest = At(x, 0.0f).AddComponent<MapChest>();
        chest.Init(id, 0, 3, 0.0f, 0.0f, false, difficulty, "notrap", 4242, 2'000'000'000, grown);
        return chest;
    }
    // Needs an existing row: the optional is dereferenced unchecked. Tests for a deleted row call
    // GetJSONByID themselves.
    static Json RowJson(std::int64_t id) { return Json::parse(*MapObject::GetJSONByID(id)); }
    void SetDisturbed(bool on) { player_->MapRoutines().isDisturbed = on; }
    bool Toasted(const std::string& term) const {
        // Compares with the whole translated text, so a toast with anything added to it does not
        // match.
        const std::string text = Utility::Translate(term, true);
        return std::find(toast_->texts.begin(), toast_->texts.end(), text) != toast_->texts.end();
    }
    // Closes every got item on view, as a person taking them would.
    void TakeAll() {
        // Each round closes the item on view and gives the loot manager 0.1 s to show the next.
        // The limit of 200 rounds, 20 s of game time, ends the loop if the loot never runs out.
        for (int i = 0; i < 200 && (loot_->OnCheckItemDictList() || presenter_.viewing); ++i) {
            presenter_.viewing = false;
            Run(0.1);
        }
    }

    // Its viewing flag stands for an open item window. Tests set it to make the loot busy and
    // clear it to close the window.
    HoldingPresenter presenter_;
};

// ---- chests ----

TEST_F(MapObjectKindsTest, ATappedChestOpensOnceHungrierAndItsRowStaysOpen) {
    MapChest& chest = Chest(R"({"open":"0","rarity":"3","difficulty":"0","trap":"notrap"})");
    // Hunger() runs the other way from its name: it measures fullness, and a low value means a
    // starving player.
    const int hunger = player_->Hunger();
    chest.OnClick();
    EXPECT_TRUE(chest.isOpen);
    EXPECT_EQ(RowJson(chest.Id())["open"], "1");
    EXPECT_EQ(player_->Hunger(), hunger + MapChest::kOpenHunger);
    // The loot is not shown within the click itself, so frames have to pass before the presenter
    // has it.
    Run(1.0);
    EXPECT_FALSE(presenter_.shown.empty()) << "the loot manager hands out the loot";
    TakeAll();
    // A second tap only clears it from the map; its row stays, marked open, so it is never placed again.
    const std::int64_t id = chest.Id();
    // A handle turns empty when its object is destroyed, so it can be tested safely after the
    // chest has gone.
    Engine::Handle<Object> object(chest.Owner());
    chest.OnClick();
    Run(0.1);
    EXPECT_FALSE(object);
    EXPECT_EQ(RowJson(id)["open"], "1");
    // The tap that clears the chest away costs nothing more.
    EXPECT_EQ(player_->Hunger(), hunger + MapChest::kOpenHunger);
}

TEST_F(MapObjectKindsTest, AGrownChestTakesItsPlantedRowWithIt) {
    MapChest& chest = Chest(R"({"open":"0","rarity":"2","difficulty":"0","trap":"notrap","grown_seed":"1"})");
    // One planted row points at this chest and another at map object 9. Opening the chest must
    // delete the first and leave the second, so one row remains in total.
    DBHelper::Insert(DBHelper::PlantDBPath(),
                     "insert into plant (seed_type, json, mapobj_id) values ('chest', '{}', ?)", {chest.Id()});
    DBHelper::Insert(DBHelper::PlantDBPath(),
                     "insert into plant (seed_type, json, mapobj_id) values ('chest', '{}', 9)");
    chest.OnClick();
    EXPECT_EQ(DBHelper::Count(DBHelper::PlantDBPath(), "select count(*) from plant where mapobj_id = ?", {chest.Id()}),
              0);
    EXPECT_EQ(DBHelper::Count(DBHelper::PlantDBPath(), "select count(*) from plant"), 1);
}

TEST_F(MapObjectKindsTest, AChestRefusesInTheOrderOfItsChecks) {
    struct Case {
        const char* what;
        float x;
        bool disturbed;
        bool noHP;
        int difficulty;
        bool lootBusy;
        const char* toast;
    };
    // A null toast means that the refusal is silent. The combined cases show the order: a chest
    // both locked and disturbed gives the disturbed message, so that check comes before the lock.
    const Case cases[] = {
        {"out of reach", 500.0f, false, false, 0, false, nullptr},
        {"locked out of reach", 500.0f, false, false, 2, false, nullptr},
        {"disturbed", 5.0f, true, false, 0, false, "etc/disturbed"},
        {"locked and disturbed", 5.0f, true, false, 2, false, "etc/disturbed"},
        {"no HP", 5.0f, false, true, 0, false, "etc/need_recover_hp_to_do_the_action"},
        {"locked", 5.0f, false, false, 1, false, nullptr},
        {"loot still shown", 5.0f, false, false, 0, true, nullptr},
    };
    // Toasts, loot, disturbance and HP are set anew for each case, since the player and the
    // presenter are shared and one refusal would otherwise leak into the next.
    for (const Case& c : cases) {
        toast_->texts.clear();
        presenter_.viewing = c.lootBusy;
        SetDisturbed(c.disturbed);
        player_->SetHP(c.noHP ? 0 : player_->MaxHP());
        MapChest& chest = Chest(R"({"open":"0","rarity":"3","difficulty":"1","trap":"notrap"})", c.x, c.difficulty);
        chest.OnClick();
        EXPECT_FALSE(chest.isOpen) << c.what;
        // A refused tap must leave the stored chest closed too, or it would be lost to the player
        // after the map is loaded again.
        EXPECT_EQ(RowJson(chest.Id())["open"], "0") << c.what;
        if (c.toast)
            EXPECT_TRUE(Toasted(c.toast)) << c.what;
        else
            EXPECT_TRUE(toast_->texts.empty()) << c.what;
    }
}

TEST_F(MapObjectKindsTest, APickedLockOpensTheChestAfterItsTimerWithEveryCheckMadeAgain) {
    MapChest& chest = Chest(R"({"open":"0","rarity":"4","difficulty":"1","trap":"notrap"})", 5.0f, 1);
    // Unlocking lowers the difficulty in the object and in the row, so the chest stays unlocked
    // when it is next placed.
    chest.UnlockChest();
    EXPECT_EQ(chest.difficulty, 0);
    EXPECT_EQ(RowJson(chest.Id())["difficulty"], "0");
    SetDisturbed(true);
    chest.StartOpenTimer(MapChest::kOpenDelaySec);
    Run(1.0);
    // The conditions are tested when the timer fires, not when it starts. A refused opening is not
    // tried again, so a new timer is needed below.
    EXPECT_FALSE(chest.isOpen) << "disturbed when the timer fires";
    SetDisturbed(false);
    chest.StartOpenTimer(MapChest::kOpenDelaySec);
    Run(0.5);
    // Still closed after half a second and open after a whole one, which places the delay between
    // the two.
    EXPECT_FALSE(chest.isOpen);
    Run(0.5);
    EXPECT_TRUE(chest.isOpen);
}

TEST_F(MapObjectKindsTest, AChestLooksItsRarityOrItsSeed) {
    EXPECT_EQ(MapChest::LookOf(2, true), MapChest::kGrownLook);
    // Being grown from a seed is decided before the rarity is looked at, so a rarity of 7 is
    // accepted here, while an ordinary chest with an unknown rarity throws. Ordinary chests of
    // rarity 2 and 3 have no special look.
    EXPECT_EQ(MapChest::LookOf(7, true), MapChest::kGrownLook);
    EXPECT_EQ(MapChest::LookOf(2, false), std::nullopt);
    EXPECT_EQ(MapChest::LookOf(3, false), std::nullopt);
    EXPECT_EQ(MapChest::LookOf(4, false), MapChest::kSilverLook);
    EXPECT_EQ(MapChest::LookOf(5, false), MapChest::kGoldenLook);
    EXPECT_THROW(MapChest::LookOf(6, false), std::invalid_argument);
}

// ---- drops ----

TEST_F(MapObjectKindsTest, ADropGoesOnlyWhenTheLootManagerTakesIt) {
    auto& far = At(900.0f, 900.0f).AddComponent<DropItem>();
    Engine::Handle<Object> object(far.Owner());
    far.Init(1, 5, G::EnemyType::slime, 1);
    // Marks earlier loot as still pending. The drop has to stay on the map then, because removing
    // it would lose its contents.
    loot_->SetOnCheckItemDictList(true);
    far.OnClick();
    Run(0.1);
    EXPECT_TRUE(object) << "earlier loot still shown";
    loot_->SetOnCheckItemDictList(false);
    // No reach: a drop far from the player is picked up all the same.
    far.OnClick();
    Run(0.1);
    EXPECT_FALSE(object);
    TakeAll();
    auto& named = At(0.0f, 5.0f).AddComponent<DropItem>();
    named.Init("hp_potion");
    // Forgets what the first drop showed, so the count below covers the named item alone.
    presenter_.shown.clear();
    named.OnClick();
    Run(1.0);
    ASSERT_EQ(presenter_.shown.size(), 1u);
    EXPECT_EQ(presenter_.shown[0].itemInfo["name"], "hp_potion");
}

TEST_F(MapObjectKindsTest, APressOnADropPicksItUpWithoutTheMapsCamera) {
    Object& eye = Object::Create("Field Camera");
    eye.AddComponent<Engine::Camera>();
    // The camera looks straight at the origin, where the drop lies, so a press in the middle of
    // the canvas falls on it.
    eye.SetPosition({0.0f, 20.0f, -20.0f});
    eye.LookAt({0.0f, 0.0f, 0.0f});
    auto& drop = At(0.0f, 0.0f).AddComponent<DropItem>();
    Engine::Handle<Object> object(drop.Owner());
    drop.Init("hp_potion");
    Run(0.1);
    Engine::Input::Push(
        Engine::InputEvent::Pointer(Engine::InputEventType::PointerDown, 0, Engine::Input::kCanvasSize / 2.0f));
    Engine::Input::Dispatch();
    Run(0.1);
    EXPECT_FALSE(object);
    // Clears the pointer state, since the press was never followed by a release.
    Engine::Input::Reset();
}

// ---- materials ----

TEST_F(MapObjectKindsTest, AMaterialIsGatheredOnItsLastTapAndCostsFullnessForEveryTap) {
    using T = MapMaterial::Type;
    // The number is how many taps the type takes. Each costs 6 fullness, so crystal_l with 3 taps
    // costs 18 and rock with 5 costs 30.
    for (auto [type, taps] : {std::pair{T::crystal_l, 3}, {T::rock, 5}, {T::mushroom_l, 1}, {T::palm2, 5}}) {
        const std::int64_t id = Row("material", R"({"alive":"1"})");
        auto& material = At(5.0f, 0.0f).AddComponent<MapMaterial>();
        material.Init(id, 0.0f, 0.0f, type, 2'000'000'000);
        const int hunger = player_->Hunger();
        // Stops one tap short of the last, so the row must still be alive; the click after the
        // check gathers it.
        for (int i = 1; i < taps; ++i) material.OnClick();
        EXPECT_EQ(RowJson(id)["alive"], "1") << Engine::EnumName(type);
        material.OnClick();
        EXPECT_EQ(RowJson(id)["alive"], "0") << Engine::EnumName(type);
        EXPECT_EQ(player_->Hunger(), hunger - 6 * taps) << Engine::EnumName(type);
        // Loot left on view would make the loot manager refuse the last tap on the next material.
        TakeAll();
    }
}

TEST_F(MapObjectKindsTest, ATapThatTheLootManagerRefusesDoesNotCount) {
    const std::int64_t id = Row("material", R"({"alive":"1"})");
    auto& material = At(5.0f, 0.0f).AddComponent<MapMaterial>();
    material.Init(id, 0.0f, 0.0f, MapMaterial::Type::crystal_l, 2'000'000'000);
    material.OnClick();
    material.OnClick();
    loot_->SetOnCheckItemDictList(true);
    material.OnClick();
    // crystal_l needs three taps. The third would have gathered it but is refused, so the count
    // stays at 2 and a later tap can still finish the job.
    EXPECT_EQ(material.ClickCount(), 2);
    EXPECT_EQ(RowJson(id)["alive"], "1");
    loot_->SetOnCheckItemDictList(false);
    material.OnClick();
    EXPECT_EQ(RowJson(id)["alive"], "0") << "the fourth tap gathers it";
}

TEST_F(MapObjectKindsTest, AStarvingPlayerCannotGather) {
    const std::int64_t id = Row("material", R"({"alive":"1"})");
    auto& material = At(5.0f, 0.0f).AddComponent<MapMaterial>();
    material.Init(id, 0.0f, 0.0f, MapMaterial::Type::crystal_s, 2'000'000'000);
    // Adding the negative of the present value and then 40 brings fullness to exactly 40, whatever
    // it was before.
    player_->AddHunger(-player_->Hunger() + 40, true);
    Run(0.1);
    material.OnClick();
    EXPECT_TRUE(Toasted("etc/too_hungry"));
    // The refusal comes before the tap is counted, so the player loses no progress and the row is
    // untouched.
    EXPECT_EQ(material.ClickCount(), 0);
    EXPECT_EQ(RowJson(id)["alive"], "1");
}

// ---- prayer stones ----

TEST_F(MapObjectKindsTest, APrayersCostGrowsWithThePointsPrayedFor) {
    // Up to 9 points the cost is twice the next point: 5 gives 2 * (5 + 1) = 12. From 10 on it
    // climbs faster, with 30 where that rule would give 22.
    for (auto [prayed, cost] : {std::pair{0, 2}, {1, 4}, {5, 12}, {9, 20}, {10, 30}, {11, 51}, {15, 155}})
        EXPECT_EQ(MapPrayStone::PrayCostFor(prayed), cost) << prayed << " prayers";
}

TEST_F(MapObjectKindsTest, APrayerThatTheWPCannotPayLeavesTheRestOwedAtAnyStone) {
    player_->SetPraySkillPoint(5);
    player_->SetWP(5);
    const std::int64_t id = Row("pray_stone", "{}");
    auto& stone = At(5.0f, 0.0f).AddComponent<MapPrayStone>();
    stone.Init(id, 0.0f, 0.0f, 2'000'000'000, false);
    // The cost is read through a static call, so neither the price nor the remaining debt is tied
    // to one stone.
    EXPECT_EQ(MapPrayStone::GetPrayCost()["WP"], 12);
    stone.Pray();
    // A prayer that is too dear still takes what the player has: 5 of the 12 WP are paid, 7 stay
    // owed, and no point is won yet.
    EXPECT_EQ(player_->WP(), 0);
    EXPECT_FALSE(stone.Prayed());
    EXPECT_EQ(MapPrayStone::GetPrayCost()["WP"], 7);
    // Paid off: the point is won, the owed row goes and the stone is marked.
    player_->SetWP(10);
    // The debt of 7 is paid out of 10 WP, leaving 3. With the point won, the next price is that
    // for 6 points, 2 * (6 + 1) = 14.
    stone.Pray();
    EXPECT_EQ(player_->WP(), 3);
    EXPECT_EQ(player_->PraySkillPoint(), 6);
    EXPECT_TRUE(stone.Prayed());
    EXPECT_EQ(RowJson(id)["prayed"], "1");
    EXPECT_EQ(MapPrayStone::GetPrayCost()["WP"], MapPrayStone::PrayCostFor(6));
}

TEST_F(MapObjectKindsTest, TwoOwedRowsMakeEveryPrayerFail) {
    // At most one debt may be on record. With two there is no telling which one applies, so the
    // cost lookup throws instead of choosing.
    for (int i = 0; i < 2; ++i)
        DBHelper::Insert(DBHelper::StatusDBPath(), "insert into pray_progress (name, json) values ('skill', ?)",
                         {R"({"WP":3})"});
    EXPECT_THROW(MapPrayStone::GetPrayCost(), std::runtime_error);
}

// ---- the house and merchants ----

TEST_F(MapObjectKindsTest, TheHouseIsFoundByItsFirstRow) {
    EXPECT_FALSE(MapHouse::GetCoordinates());
    MapItemGen::InsertMapObject(47.5f, 9.5f, "{}", "house", 1, MapSeed::kNeverExpire);
    MapItemGen::InsertMapObject(10.0f, 10.0f, "{}", "house", 2, MapSeed::kNeverExpire);
    // Two houses are stored and the one inserted first wins. The coordinates are exact in binary,
    // so they survive storage and can be compared for equality.
    std::optional<Engine::GeoPosition> at = MapHouse::GetCoordinates();
    ASSERT_TRUE(at);
    EXPECT_EQ(at->latitude, 47.5);
    EXPECT_EQ(at->longitude, 9.5);
}

TEST_F(MapObjectKindsTest, AMerchantFacesTheAvatar) {
    auto& merchant = At(0.0f, 10.0f).AddComponent<MapNPC>();
    merchant.Init(Row("npc", R"({"alive":"1"})"), 0.0f, 0.0f, 5, 2'000'000'000);
    // The avatar now stands at the merchant's own z, 10 units along positive x, so the merchant
    // has to face (1, 0, 0). The dot product of two unit vectors is 1 when they point the same
    // way.
    Engine::World::Get().Find("Avatar")->SetPosition({10.0f, 0.0f, 10.0f});
    Run(0.1);
    EXPECT_NEAR(glm::dot(merchant.Owner().Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
}

// ---- seeds ----

TEST_F(MapObjectKindsTest, ASeedWhoseTimeHasComeGrowsAsItIsPlacedAndItsPlantedRowFollows) {
    // An earlier house, there to show that growing a new one removes it.
    const std::int64_t oldHouse = Row("house", R"({"rarity":"1"})");
    for (auto [kind, grown] : {std::pair{G::SeedType::chest, "chest"}, {G::SeedType::house, "house"}}) {
        const std::int64_t seedRow = Row("seed", "{}");
        DBHelper::Insert(DBHelper::PlantDBPath(),
                         "insert into plant (seed_type, json, mapobj_id, mature) values (?, '{}', ?, 0)",
                         {Engine::EnumName(kind), seedRow});
        auto& seed = At(5.0f, 0.0f).AddComponent<MapSeed>();
        // The time to grow lies one second in the past, so the seed is due at once. The checks
        // follow without a frame, which means the growing happens inside Init.
        seed.Init(kind, 0.0f, 0.0f, seedRow, Engine::Clock::UnixTime() - 1, 2, 99, 2'000'000'000);
        EXPECT_FALSE(MapObject::GetJSONByID(seedRow)) << grown << ": the seed's row goes";
        auto rows = DBHelper::Read(DBHelper::MapDBPath(), "select id, json from map_object where type = ?", {grown}, 2);
        // For the house this count also proves the replacement, since the old row was of the same
        // type.
        ASSERT_EQ(rows.size(), 1u) << grown << ": one row of what it grew into";
        auto plant = DBHelper::Read(DBHelper::PlantDBPath(), "select mapobj_id, mature from plant where seed_type = ?",
                                    {Engine::EnumName(kind)}, 2);
        ASSERT_EQ(plant.size(), 1u);
        // The planted row existed with the seed's id. It must now hold the id of the grown object
        // and be marked mature, or opening a grown chest could not find it.
        EXPECT_EQ(plant[0][0], rows[0][0]) << grown;
        EXPECT_EQ(plant[0][1], "1") << grown;
        // A grown chest starts closed and its row remembers that it came from a seed.
        if (kind == G::SeedType::chest) {
            EXPECT_EQ(Json::parse(rows[0][1])["grown_seed"], "1");
            EXPECT_EQ(Json::parse(rows[0][1])["open"], "0");
        }
    }
    EXPECT_FALSE(MapObject::GetJSONByID(oldHouse)) << "a new house replaces the old";
    auto& other = At(5.0f, 0.0f).AddComponent<MapSeed>();
    // Its time has come as well, but a crop has nothing to grow into on the map, so Init throws.
    EXPECT_THROW(other.Init(G::SeedType::crop, 0.0f, 0.0f, Row("seed", "{}"), 0, 1, 1, 2'000'000'000),
                 std::logic_error);
}

}  // namespace
