/*
 * Drives the devices a player can place, and the windows that serve them, by calling the methods
 * behind their menus and buttons. Results are read back from the field's rows, the storage counts
 * and the energy (MME) held by the providers. Taking a device down follows one rule throughout:
 * the object and its row go only when LootManager accepts the item given in return, and BusyLoot
 * and FreeLoot switch between refusal and acceptance. Timed behaviour is tested by running the
 * world with Run, by setting the clock, or by moving a stored time into the past.
 */
#include <gmock/gmock.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "app/registry/SceneChangeService.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "dialogs/Dialogs.h"
#include "dialogs/GeneralTextInputUI.h"
#include "field/FieldKindTest.h"
#include "field/devices/FieldAlchemyTable.h"
#include "field/devices/FieldMMEProvider.h"
#include "field/devices/FieldStorages.h"
#include "field/devices/FieldWarpDevices.h"
#include "field/devices/Placeables.h"
#include "items/ItemGen.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "ui/itemlist/GeneralItemListUI.h"
#include "windows/devices/AlchemyUI.h"
#include "windows/devices/MMEProviderUI.h"
#include "windows/devices/MagickForgeUI.h"
#include "windows/devices/ManaCombineUI.h"
#include "windows/put/PutItemUI.h"
#include "windows/title/LoadingCanvas.h"
#include "windows/warprune/PlayerWarpRuneUI.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using namespace Quarn::Field;
using Device::FieldAlchemyTable;
using Device::FieldMMEProvider;
using Device::FieldPlayerWarpRune;
using FieldStorage::FieldIceBarrel;
using Type = FieldObject::Type;

class DevicesTest : public FieldKindTest {
  protected:
    // Keeps the first of two got items on view and the second waiting, so that the next gift is refused.
    void BusyLoot() {
        LootManager::SetPresenter(&presenter_);
        const auto ration = ItemGen::GenItemDictByName("ration");
        ASSERT_TRUE(loot_->GetSpecificItems({ration, ration}, HowGot::chest, false));
        Run(1);
    }
    // Without a presenter the waiting ration is taken at once, and Run gives it the time. The
    // presenter then returns with nothing on view, so the next item got is shown and held again. A
    // test that wants to count that item in the bag has to call this once more, as the barrel test
    // does.
    void FreeLoot() {
        LootManager::SetPresenter(nullptr);
        presenter_.viewing = false;
        Run(2);
        LootManager::SetPresenter(&presenter_);
    }
    FieldMMEProvider& Provider(glm::vec3 at, int mme) {
        auto& provider = Make<FieldMMEProvider>(Type::magick_device, at);
        provider.AddMME(mme, true);
        return provider;
    }
    // Finds the row by object id, since several providers may stand in the field. A result of -1
    // means no row or no stored value, which keeps it apart from an empty provider's 0.
    static int StoredMME(const FieldMMEProvider& provider) {
        for (const auto& row : Rows())
            if (row.id == provider.Owner().GetComponent<FieldObject>()->ObjID())
                return nlohmann::json::parse(row.json).value("mme", -1);
        return -1;
    }
    // A member rather than a local of BusyLoot, because LootManager keeps using it after that
    // helper has returned.
    HoldingPresenter presenter_;
};

TEST_F(DevicesTest, AStorageHoldingAnythingStaysAndGoesOnlyOnceItsItemIsTaken) {
    // Storages stand in fields of one's own, where what is got goes to the bag.
    field_->SetState(FieldManager::FieldState::own);
    auto& barrel = Make<FieldIceBarrel>(Type::storage);
    const std::int64_t id = barrel.Owner().GetComponent<FieldObject>()->ObjID();
    EXPECT_EQ(barrel.PlaceName(), std::to_string(id) + ":ice_barrel");
    // This second barrel stays in the field to the end, which is why the row counts below start at
    // 2 and finish at 1.
    EXPECT_NE(Make<FieldIceBarrel>(Type::storage).PlaceName(), barrel.PlaceName()) << "each barrel owns its place";

    // A material takes no room, yet it is still in there.
    Storage::AddItem("mana_crystal", "", 1, false, barrel.PlaceName(), FieldStorage());
    barrel.Dump();
    EXPECT_TRUE(Toasted("etc/withdraw_all_items_first"));
    EXPECT_EQ(Rows().size(), 2u);

    // Emptying the place removes the first reason to refuse, so the next refusal can only come
    // from the loot on view.
    Storage::DeleteItemsByPlace(barrel.PlaceName(), FieldStorage());
    BusyLoot();
    barrel.Dump();
    Run(0.1);
    EXPECT_EQ(Rows().size(), 2u) << "with other loot on view the barrel is not taken down";

    FreeLoot();
    barrel.Dump();
    Run(0.1);
    EXPECT_EQ(Rows().size(), 1u);
    // The barrel's item is itself on view now, so it is released before the bag is counted.
    FreeLoot();
    EXPECT_EQ(Storage::CountItemByName("ice_barrel", "inventory"), 1);
}

TEST_F(DevicesTest, TheBarrelsFrostGoesOutTenSecondsAfterTheMenuThatLitIt) {
    auto& barrel = Make<FieldIceBarrel>(Type::storage);
    Engine::Object* lamp = barrel.Owner().Find("spotLight");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->ActiveSelf());
    // The returned list is dropped: asking for the menu is what lights the lamp.
    barrel.GetInteractTypeList();
    Run(5.0);
    EXPECT_TRUE(lamp->ActiveSelf());
    // Asked again at 5 s, while the lamp is lit. At 10.2 s it is dark, so this call did not
    // restart the ten seconds; a restart would have kept it lit until 15 s.
    barrel.GetInteractTypeList();
    Run(5.2);
    EXPECT_FALSE(lamp->ActiveSelf()) << "the first run ends on its own time";
    barrel.GetInteractTypeList();
    EXPECT_TRUE(lamp->ActiveSelf()) << "and a new ask lights it again";
}

TEST_F(DevicesTest, EnergyIsTakenFromTheNearestProvidersFirstAndNeverPassesTheCapacity) {
    // Two providers in scene order, at distances from the player, holding energy; what each keeps after the cost.
    struct Case {
        float aAt, bAt;
        int aHeld, bHeld, cost, aLeft, bLeft;
    };
    // In the first case a is nearer and gives its 300, then b gives 100 and keeps 200. The second
    // swaps the distances, so scene order cannot be what decides. In the last one 200 are held
    // against a cost of 500: both end at 0 and the shortfall is not reported, so a caller has to
    // compare the available energy with the cost beforehand.
    for (const Case& c : {Case{5, 20, 300, 300, 400, 0, 200}, Case{20, 5, 300, 300, 400, 200, 0},
                          Case{3, 9, 300, 500, 600, 0, 200}, Case{3, 9, 100, 100, 500, 0, 0}}) {
        auto& a = Provider({c.aAt, 0, 0}, c.aHeld);
        auto& b = Provider({c.bAt, 0, 0}, c.bHeld);
        FieldMMEProvider::ConsumeMMEFromMMEProviders(c.cost, glm::vec3(0.0f));
        EXPECT_EQ(a.MME(), c.aLeft) << "cost " << c.cost << " a at " << c.aAt;
        EXPECT_EQ(b.MME(), c.bLeft) << "cost " << c.cost << " a at " << c.aAt;
        EXPECT_EQ(StoredMME(a), c.aLeft) << "each provider touched is saved";
        // Destroyed at once, since a provider left standing would be drawn on in the next case.
        Engine::Object::DestroyImmediate(a.Owner());
        Engine::Object::DestroyImmediate(b.Owner());
    }

    auto& provider = Provider({0, 0, 0}, 5000);
    EXPECT_EQ(provider.MME(), 1000);
    // The capacity is 1000 plus 1000 for each capacity level, so level 2 holds 3000 and the rest
    // of the 5000 is lost.
    provider.param.capacityLevel = 2;
    provider.AddMME(5000, false);
    EXPECT_EQ(provider.MME(), 3000);
    EXPECT_EQ(FieldMMEProvider::GetAvailableMMEInField(), 3000);

    provider.param.lastAutoChargeSec = static_cast<std::int32_t>(UnixTime::Now()) - 1000;
    EXPECT_FALSE(provider.CheckAutoChargedMME()) << "no collector fitted";
    provider.param.autoChargeLevel = 1;
    // Emptied first, because a full provider has no room in which a charge could show.
    provider.AddMME(-3000, false);
    EXPECT_TRUE(provider.CheckAutoChargedMME());
    EXPECT_EQ(provider.MME(), 50) << "0.05 a second over 1000 s";
    // The stored time moves up to now; otherwise the same 1000 seconds would be credited again at
    // the next check.
    EXPECT_EQ(provider.param.lastAutoChargeSec, static_cast<std::int32_t>(UnixTime::Now()));
}

TEST_F(DevicesTest, AWarpCostsATenthOfTheDistance) {
    // The tenth is cut off, not rounded: 9.9 gives 0 and 1234 gives 123.
    for (auto [distance, cost] : {std::pair{0.0f, 0}, {9.9f, 0}, {10.0f, 1}, {1234.0f, 123}})
        EXPECT_EQ(FieldPlayerWarpRune::CalcBaseWarpCost(distance), cost) << distance;
}

TEST_F(DevicesTest, ARuneRefusesAMissingOrExpiredDestinationAndSpendsNothing) {
    // Holds plenty of energy, so the refusals below cannot come from a lack of it, and the
    // unchanged 500 shows that nothing was spent.
    auto& provider = Provider({1, 0, 0}, 500);
    auto& rune = Make<FieldPlayerWarpRune>(Type::magick_device);
    rune.Warp();
    EXPECT_TRUE(Toasted("etc/not_set_field_or_invalid_field"));

    FieldDB::CreateTable();
    FieldDB::FieldParam gone = field_->FieldParam();
    gone.fieldName = "castle_dungeon9.1";
    gone.expireTime = static_cast<std::int32_t>(UnixTime::Now());
    FieldDB::Save(gone.fieldName, gone);
    rune.SetFieldName(gone.fieldName);
    rune.Warp();
    EXPECT_TRUE(Toasted("etc/the_dungeon_dose_not_exist")) << "a field whose time is now has gone";
    EXPECT_EQ(provider.MME(), 500);
    // Setting the destination stores it in the rune's row even though the warp there is refused.
    EXPECT_EQ(nlohmann::json::parse(Rows().back().json).value("fieldName", ""), gone.fieldName);
}

TEST_F(DevicesTest, TheRuneListShowsFieldsByTheirStateAndTheSwitches) {
    const std::int64_t now = 1000;
    auto record = [](FieldManager::FieldType type, FieldManager::FieldState state, std::int32_t expire) {
        FieldDB::FieldParam p;
        p.type = type;
        p.state = state;
        p.expireTime = expire;
        return p;
    };
    using T = FieldManager::FieldType;
    using S = FieldManager::FieldState;
    struct Case {
        FieldDB::FieldParam record;
        bool visited, attacking, cleared, listed;
    };
    // With now at 1000, an expiry of 1000 already counts as past. The farm and the dungeon with
    // state none are listed with both switches off. A shared dungeon needs the attacking switch,
    // while an owned or cleared one needs the cleared switch. An unvisited, expired or abandoned
    // field stays out even with both switches on.
    const Case cases[] = {
        {record(T::farm, S::share, 2000), true, false, false, true},
        {record(T::cave_dungeon, S::none, 2000), true, false, false, true},
        {record(T::cave_dungeon, S::share, 2000), true, false, false, false},
        {record(T::cave_dungeon, S::share, 2000), true, true, false, true},
        {record(T::cave_dungeon, S::own, 2000), true, true, false, false},
        {record(T::cave_dungeon, S::own, 2000), true, false, true, true},
        {record(T::cave_dungeon, S::cleared, 2000), true, false, true, true},
        {record(T::cave_dungeon, S::none, 1000), true, true, true, false},
        {record(T::cave_dungeon, S::none, 2000), false, true, true, false},
        {record(T::farm, S::abandon_by_player, 2000), true, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerWarpRuneUI::IsListed(c.record, now, c.visited, c.attacking, c.cleared), c.listed)
            << Engine::EnumName(c.record.type) << " " << Engine::EnumName(c.record.state) << " " << c.record.expireTime;
}

TEST_F(DevicesTest, TheRuneDetailTellsStateTimeAndCost) {
    FieldDB::FieldParam p;
    p.state = FieldManager::FieldState::none;
    // The largest int32 stands for no expiry, so the line with the remaining time is left out.
    p.expireTime = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(PlayerWarpRuneFieldUI::DetailText(p, 0, 12), "\n12 MME") << "no state to tell, never disappears";
    p.state = FieldManager::FieldState::own;
    p.expireTime = 120;
    // The 120 seconds left are shown as 2 minutes, and the cost is written even when it is 0.
    EXPECT_EQ(PlayerWarpRuneFieldUI::DetailText(p, 0, 0), Engine::Localization::Translate("Field/conquered") + "\n" +
                                                              Engine::Localization::Translate("Field/to_disappear") +
                                                              " 2 " + Engine::Localization::Translate("etc/minute") +
                                                              "\n0 MME");
}

TEST_F(DevicesTest, AFieldsAnchorsAreLandingPointsAfterItsEntrance) {
    FieldDB::CreateTable();
    FieldDB::Save(field_->FieldName(), field_->FieldParam());
    for (auto [name, at] : {std::pair{"Gate", glm::vec3(1, 0, 2)}, {"Spring", glm::vec3(-4, 0.5f, 9)}}) {
        // The object stands one unit above the coordinates kept in param. The rune must end up
        // with those of param, so reading the object's position instead would fail the check on y.
        auto& anchor = Make<Device::WarpAnchor>(Type::player_warp_anchor, at + glm::vec3(0, 1, 0), false);
        anchor.param = {name, at.x, at.y, at.z};
        // Inserted only after param is filled, so that the row carries the name and the landing
        // point the window lists.
        anchor.Owner().GetComponent<FieldObject>()->Insert2DB(Device::WarpAnchor::PrefabPath);
    }
    auto& rune = Make<FieldPlayerWarpRune>(Type::magick_device);
    // Using the rune records it as the last accessed one. The detail window is given only a field
    // name and no rune, yet its OnSetDes has to change this one.
    rune.Use();
    ASSERT_EQ(FieldPlayerWarpRune::LastAccessedRune(), &rune);

    auto& detail = Engine::Object::Create("Detail").AddComponent<PlayerWarpRuneFieldUI>();
    detail.Init(field_->FieldName(), "");
    EXPECT_THAT(detail.DropdownStrs(),
                testing::ElementsAre(Engine::Localization::Translate("etc/entrance"), "Gate", "Spring"));
    // Option 0 is the entrance, so the anchors start at 1 and option 2 is Spring.
    detail.OnOptionChanged(2);
    detail.OnSetDes();
    EXPECT_EQ(rune.param.fieldName, field_->FieldName());
    EXPECT_FALSE(rune.param.warpEntrance);
    EXPECT_EQ(glm::vec3(rune.param.x, rune.param.y, rune.param.z), glm::vec3(-4, 0.5f, 9));

    // The rune still points at Spring from the first window. A new window confirmed without
    // touching the list must overwrite that with the entrance.
    auto& again = Engine::Object::Create("Detail").AddComponent<PlayerWarpRuneFieldUI>();
    again.Init(field_->FieldName(), "");
    again.OnSetDes();
    EXPECT_TRUE(rune.param.warpEntrance) << "the first option is the entrance";
    EXPECT_TRUE(nlohmann::json::parse(Rows().back().json).value("warpEntrance", false)) << "and it is stored";
}

TEST_F(DevicesTest, AnAnchorIsRenamedOnlyByAnAcceptedName) {
    Quarn::Dialogs::RegisterTemplates();
    auto& anchor = Make<Device::WarpAnchor>(Type::player_warp_anchor, glm::vec3(0, 1, 0), false);
    anchor.param = {"Gate", 1, 0, 2};
    anchor.Owner().GetComponent<FieldObject>()->Insert2DB(Device::WarpAnchor::PrefabPath);
    // The fallback is a name that no step here uses, so a missing key fails the comparison.
    auto storedName = [] { return nlohmann::json::parse(Rows().back().json).value("anchorName", std::string("?")); };
    using Quarn::UI::GeneralTextInputUI;
    // Returns a handle rather than a reference, so the test can see that an accepted name has
    // destroyed the dialog.
    auto open = [&] {
        anchor.Use();
        auto* dialog = Engine::World::Get().FindObjectOfType<GeneralTextInputUI>();
        EXPECT_NE(dialog, nullptr);
        return Engine::Handle<GeneralTextInputUI>(*dialog);
    };

    auto dialog = open();
    EXPECT_EQ(dialog->InputField()->GetText(), "Gate") << "the field starts from the current name";
    EXPECT_EQ(dialog->InputField()->CharacterLimit(), Device::WarpAnchor::NameCharLimit);
    dialog->InputField()->SetText("Spring!");
    dialog->OnOK();
    EXPECT_EQ(anchor.param.anchorName, "Gate") << "a name with a sign is refused";
    dialog->OnClose();
    // Gives the closed dialog time to leave the world, since open() searches by type and should
    // find the new one.
    Run(1);
    EXPECT_EQ(anchor.param.anchorName, "Gate") << "closing names nothing";
    EXPECT_EQ(storedName(), "Gate");

    dialog = open();
    dialog->InputField()->SetText("Old Spring");
    dialog->OnOK();
    Run(1);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(anchor.param.anchorName, "Old Spring");
    EXPECT_EQ(storedName(), "Old Spring");
    EXPECT_EQ(anchor.GetName(), "Old Spring") << "the name the rune's list shows";
}

TEST_F(DevicesTest, AWarpToAFarFieldSpendsATenthOfTheDistanceFromTheNearestProvidersFirst) {
    RegisterLoadingCanvas();
    // The static destination outlives a single test, so it is cleared before the refused warp is
    // expected to leave it empty.
    FieldManager::staticFieldParam = {};
    MapItemGen::InitMapObjectTable();
    FieldDB::CreateTable();
    // The house, and a dungeon's entrance a hundredth of a degree north of it: 1111.95 m on the mean earth.
    DBHelper::ExeQuery(DBHelper::MapDBPath(),
                       "insert into map_object (id, type, json, lat, lon, seed, expire_time) "
                       "values (1, 'house', '{}', 35, 139, 0, 2147483647), (2, 'local_field', "
                       "'{}', 35.01, 139, 5, 2147483647)");
    FieldDB::FieldParam here = field_->FieldParam();
    here.mapObjID = 1;
    // Each field refers to its map object by id: 1 is the house, 2 the dungeon's entrance. The
    // distance is measured between these two.
    field_->SetFieldParam(here);
    FieldDB::FieldParam far;
    far.version = std::string(FieldDB::CurrentVersion);
    far.fieldName = "cave_dungeon2.5";
    far.type = FieldManager::FieldType::cave_dungeon;
    far.state = FieldManager::FieldState::share;
    far.sceneName = "RandomCave";
    far.mapObjID = 2;
    far.expireTime = std::numeric_limits<std::int32_t>::max();
    FieldDB::Save(far.fieldName, far);
    // A tenth of 1111.95 m is 111.195, cut to 111.
    EXPECT_EQ(FieldPlayerWarpRune::CalcBaseWarpCost(FieldPlayerWarpRune::CalcDistance(far)), 111);

    // Together 60 + 50 = 110, one less than the cost. The refusal must leave both untouched, so
    // the total is checked before anything is taken.
    auto& nearer = Provider({2, 0, 0}, 60);
    auto& farther = Provider({9, 0, 0}, 50);
    auto& rune = Make<FieldPlayerWarpRune>(Type::magick_device);
    rune.SetFieldName(far.fieldName);
    rune.Warp();
    EXPECT_TRUE(Toasted("etc/not_enough_mme")) << "110 MME is one short";
    EXPECT_EQ(nearer.MME() + farther.MME(), 110);
    EXPECT_TRUE(FieldManager::staticFieldParam.fieldName.empty());

    // Now 60 + 90 = 150 are held. The nearer provider gives its 60 and the farther one the
    // remaining 51, which leaves it 39.
    farther.AddMME(40, true);
    rune.Warp();
    EXPECT_EQ(nearer.MME(), 0);
    EXPECT_EQ(farther.MME(), 39);
    EXPECT_EQ(StoredMME(nearer), 0);
    EXPECT_EQ(StoredMME(farther), 39);
    EXPECT_EQ(FieldManager::staticFieldParam.fieldName, far.fieldName);
    EXPECT_NE(Engine::World::Get().Find("LoadingCanvas"), nullptr);
}

TEST_F(DevicesTest, PlacingStoresTheObjectOnceAndTakesOneItemWhileCancellingChangesNothing) {
    const std::int64_t item = Storage::AddItem2Inventory("ice_barrel", "", 2);
    auto place = [&](bool confirm) {
        // Made without a row, so that a row found afterwards was stored by the window.
        auto& barrel = Make<FieldIceBarrel>(Type::storage, {1, 0, 2}, false);
        auto& ui = Engine::Object::Create("PutItemCanvas").AddComponent<Quarn::UI::PutItemUI>();
        ui.Init(barrel.Owner(), FieldIceBarrel::PrefabPath, item, std::nullopt, std::nullopt, {});
        if (confirm) {
            ui.OnOKButton();
            // The second press comes before the world runs again, like a double tap. It must
            // neither store a second row nor take a second item.
            ui.OnOKButton();
        } else {
            ui.OnCancelButton();
        }
        Run(0.1);
    };
    place(false);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Storage::CountItemByName("ice_barrel", "inventory"), 2);
    place(true);
    ASSERT_EQ(Rows().size(), 1u) << "a double tap stores one object";
    EXPECT_EQ(Rows()[0].pos, glm::vec3(1, 0, 2));
    EXPECT_EQ(Rows()[0].resourcePath, FieldIceBarrel::PrefabPath);
    EXPECT_EQ(Storage::CountItemByName("ice_barrel", "inventory"), 1);
}

TEST_F(DevicesTest, BackCancelsAPlacingAsItsCancelButtonDoes) {
    const std::int64_t item = Storage::AddItem2Inventory("ice_barrel", "", 1);
    Quarn::UI::PutItemUI::RegisterTemplate();
    auto& barrel = Make<FieldIceBarrel>(Type::storage, {1, 0, 2}, false);
    Engine::Handle<Engine::Object> made(barrel.Owner());
    // Created from the registered template under the canvas, unlike the bare component used in the
    // test above, so that the key event reaches the window as it does in play.
    Engine::Object* window =
        Engine::Templates::Instantiate(Quarn::UI::PutItemUI::PrefabPath, Engine::World::Get().Find("Canvases"));
    ASSERT_NE(window, nullptr);
    window->GetComponent<Quarn::UI::PutItemUI>()->Init(barrel.Owner(), FieldIceBarrel::PrefabPath, item, std::nullopt,
                                                       std::nullopt, {});
    Engine::Handle<Engine::Object> open(*window);
    Run(0.1);
    Engine::Ui::InputEvent back;
    back.type = Engine::Ui::InputEventType::KeyDown;
    back.key = Engine::Ui::Key::Escape;
    // True means that the window consumed the key. Cancelling destroys the window and the object
    // being placed, which shows only after the next Run.
    EXPECT_TRUE(Engine::Ui::EventSystem::Get().Handle(back));
    Run(0.1);
    EXPECT_EQ(open.Get(), nullptr) << "the window is gone";
    EXPECT_EQ(made.Get(), nullptr) << "and the object with it";
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Storage::CountItemByName("ice_barrel", "inventory"), 1);
}

TEST_F(DevicesTest, ADecorationMovesOnePieceIntoTheFieldAndStandsAsAStoredItem) {
    field_->SetState(FieldManager::FieldState::own);
    const std::int64_t potion = Storage::AddItem2Inventory("hp_potion", "", 3);
    // A plain model that has no row of its own; the window makes the stored item from it and from
    // the item's info.
    Engine::Object& model = Engine::Object::Create("Model");
    model.SetPosition({2, 0, 1});
    auto& ui = Engine::Object::Create("PutItemCanvas").AddComponent<Quarn::UI::PutItemUI>();
    ui.Init(Quarn::Item::Item::GetOwnItemInfoByID(potion), model, std::nullopt);
    ui.OnOKButton();
    ui.OnOKButton();
    Run(0.1);
    // The piece is moved, not used up: of 3 potions 2 stay in the bag and 1 lies in the field's
    // storage. The second press moves nothing more.
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 2);
    EXPECT_EQ(Storage::CountItemByName("hp_potion", FieldManager::FieldStoragePutPlaceName, FieldStorage()), 1);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].objType, Type::item);
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::throwAwaySE);
}

TEST_F(DevicesTest, TheSlidersMoveAndTurnFromWhereTheObjectStarted) {
    using Quarn::UI::PutItemUI;
    const glm::vec3 base{1, 0, -2};
    EXPECT_EQ(PutItemUI::PositionFor(base, glm::vec3(0.5f)), base);
    // A position slider is centred at 0.5 and spans 5 units: x is 1 + (0 - 0.5) * 5 = -1.5 and y
    // is 0 + (1 - 0.5) * 5 = 2.5.
    EXPECT_EQ(PutItemUI::PositionFor(base, {0, 1, 0.5f}), glm::vec3(-1.5f, 2.5f, -2));
    // Rotation is not centred: the slider adds its share of a full turn, so 0.25 adds 90 degrees
    // to 30 and a slider at 0 changes nothing.
    EXPECT_EQ(PutItemUI::RotationFor(glm::vec3(0, 30, 0), {0, 0.25f, 0}), glm::vec3(0, 120, 0));
}

TEST_F(DevicesTest, TheForgeCostGrowsWithTheLevelAndTheAttackAlwaysRises) {
    for (auto [level, mme, fragments] : {std::tuple{1, 200, 2}, {3, 400, 4}, {8, 900, 9}}) {
        // Both prices follow level + 1, times 100 for the energy: level 3 costs 400 MME and 4
        // fragments.
        EXPECT_EQ(MagickForgeUI::MMECostAt(level), mme) << level;
        EXPECT_EQ(MagickForgeUI::FragmentsAt(level), fragments) << level;
    }
    // The result is the second value, but at least the first plus one: 48 and 50 both give 51,
    // while 60 is taken as it is.
    EXPECT_EQ(MagickForgeUI::RaisedAttack(50, 48), 51);
    EXPECT_EQ(MagickForgeUI::RaisedAttack(50, 50), 51);
    EXPECT_EQ(MagickForgeUI::RaisedAttack(50, 60), 60);
}

TEST_F(DevicesTest, ABrewRunsInTheTableRowAndATableGoesOnlyOnceItsItemIsTaken) {
    auto& table = Make<FieldAlchemyTable>(Type::magick_device);
    const auto now = static_cast<std::int32_t>(UnixTime::Now());
    table.StartCrafting("hp_potion", now + 60);
    EXPECT_TRUE(table.IsCrafting());
    EXPECT_FALSE(table.CanGetCraftedItem());
    const auto stored = nlohmann::json::parse(Rows()[0].json);
    EXPECT_EQ(stored.value("craftRecipeName", ""), "hp_potion");
    EXPECT_EQ(stored.value("craftEndSec", 0), now + 60);
    // Set to exactly the end time, so the comparison has to include it.
    Engine::Clock::SetUnixTime(now + 60);
    EXPECT_TRUE(table.CanGetCraftedItem()) << "ready once its time has come";

    auto& ui = Engine::Object::Create("AlchemyTableCanvas").AddComponent<AlchemyUI>();
    ui.Init(table);
    // No provider stands in this field, so nothing is available.
    EXPECT_EQ(ui.GetAvailableMME(true, true), 0);
    BusyLoot();
    ui.OnRemoveButton();
    Run(0.1);
    EXPECT_EQ(Rows().size(), 1u) << "the table stays while other loot is on view";
    FreeLoot();
    ui.OnRemoveButton();
    Run(0.1);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(DevicesTest, TheProviderWindowChargesUpToItsLevelsAndGoesOnlyOnceAFreshProviderIsTaken) {
    auto& provider = Provider({0, 0, 0}, 0);
    auto& ui = Engine::Object::Create("MMEProviderCanvas").AddComponent<MMEProviderUI>();
    ui.Init(provider);

    player_->SetWP(19);
    // Makes sure the player really holds 19, because the sums below start from it.
    ASSERT_EQ(player_->WP(), 19);
    // Half of 19 is 9.5, cut to 9 points. They buy 100 MME each, so 10 points and 900 MME remain.
    ui.GetInputValue(0.5f);
    EXPECT_EQ(player_->WP(), 10) << "half of 19, truncated";
    EXPECT_EQ(provider.MME(), 900);
    // The last 10 points would bring 1000 more, but only 100 fit. The points are spent all the
    // same.
    ui.GetInputValue(1.0f);
    EXPECT_EQ(player_->WP(), 0);
    EXPECT_EQ(provider.MME(), 1000) << "what is bought above the capacity is lost";
    EXPECT_EQ(StoredMME(provider), 1000);

    ui.OnChargeWithItemButton();
    EXPECT_TRUE(Toasted("UI/need_upgrade")) << "items need the converter";

    // Upgraders one at a time until the three levels sum to five; the sixth stays in the bag.
    auto upgrade = [&ui](const char* name) {
        const std::int64_t id = Storage::AddItem2Inventory(name, "", 1);
        auto& node = Engine::Object::Create("Upgrader").AddComponent<GeneralItemNode>();
        node.SetID(static_cast<int>(id));
        node.ToggleAndChangeColor(false);
        ui.OnOKPushUpgraderSelected({&node});
        return Storage::CountItemByID(id);
    };
    EXPECT_EQ(upgrade("item_mme_converter"), 0);
    const auto now = static_cast<std::int32_t>(UnixTime::Now());
    // An old time is planted to show that fitting the collector resets it. Otherwise 5000 seconds
    // without a collector would be credited at 0.05 each, which is 250 MME.
    provider.param.lastAutoChargeSec = now - 5000;
    EXPECT_EQ(upgrade("auto_mme_collector"), 0);
    EXPECT_EQ(provider.param.lastAutoChargeSec, now) << "the collector starts counting at its fitting";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(upgrade("mme_capacity_upgrader"), 0);
    // One converter, one collector and three capacity upgrades make 5, the highest sum allowed.
    // The sixth upgrader is refused before it is spent.
    EXPECT_EQ(provider.Level(), 5);
    EXPECT_EQ(upgrade("mme_capacity_upgrader"), 1);
    EXPECT_TRUE(Toasted("etc/cannot_upgrade_anymore"));
    EXPECT_EQ(provider.MaxMME(), 4000);

    // One piece of a selected stack is spent: 20 at converter level 1.
    const std::int64_t stones = Storage::AddItem2Inventory("gem_damage_up", "", 10);
    auto& stoneNode = Engine::Object::Create("Stones").AddComponent<GeneralItemNode>();
    stoneNode.SetID(static_cast<int>(stones));
    stoneNode.ToggleAndChangeColor(false);
    ui.OnOKPushItemsSelected({&stoneNode});
    // The provider was full at 1000, and the room for these 20 comes from the capacity upgrades
    // above.
    EXPECT_EQ(provider.MME(), 1020);
    EXPECT_EQ(Storage::CountItemByID(stones), 9);

    BusyLoot();
    ui.OnRemoveButton();
    Run(0.1);
    EXPECT_EQ(Rows().size(), 1u) << "the provider and its energy stay while other loot is on view";
    FreeLoot();
    ui.OnRemoveButton();
    Run(0.1);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(DevicesTest, TheCombinerActsOnlyOnWhatWasChosenAndStillThere) {
    Quarn::Item::ItemDict weapon = ItemGen::GenWeapon(1, 2);
    const std::int64_t id = Storage::AddItem2Inventory(weapon.value("name", ""), weapon.dump(), 1, true);
    auto& ui = Engine::Object::Create("ManaCombienrCanvas").AddComponent<ManaCombineUI>();
    auto& node = Engine::Object::Create("Node").AddComponent<GeneralItemNode>();
    node.SetID(static_cast<int>(id));

    ui.OnResolveSelectWeaponButton();
    ui.OnNodeResolveItem(node);
    // For breaking down, pressing a row does not choose it yet; the ids are taken over when the
    // list is confirmed.
    EXPECT_TRUE(ui.ResolveIDList().empty()) << "a row counts only once the list's OK is pressed";
    ui.OnOKResolveItemsSelected({&node});
    EXPECT_THAT(ui.ResolveIDList(), testing::ElementsAre(id));

    // Chosen, then sold before the combine: nothing is made.
    auto& weaponNode = Engine::Object::Create("WeaponNode").AddComponent<GeneralItemNode>();
    weaponNode.SetID(static_cast<int>(id));
    ui.OnCombineSelectEquipButton();
    ui.OnNodeCombineEquip(weaponNode);
    // Choosing for the combine differs from breaking down: pressing the row is enough, with no
    // confirmation.
    ASSERT_EQ(ui.CombineEquipID(), id);
    const std::int64_t stone = Storage::AddItem2Inventory("gem_damage_up", "", 1);
    auto& stoneNode = Engine::Object::Create("StoneNode").AddComponent<GeneralItemNode>();
    stoneNode.SetID(static_cast<int>(stone));
    ui.OnCombineSelectManastoneButton();
    ui.OnNodeCombineManastone(stoneNode);
    // The weapon leaves the storage behind the window's back. The window holds only its id, so it
    // must look the item up again when combining.
    Storage::SubItemByID(id, 1);
    ui.OnCombineButton();
    EXPECT_TRUE(Toasted("etc/select_item"));
    EXPECT_EQ(Storage::CountItemByID(stone), 1);
    // The stale choice is dropped, with -1 meaning nothing chosen, and the stone is not spent.
    EXPECT_EQ(ui.CombineEquipID(), -1);
}

TEST_F(DevicesTest, TheCombinersListsSayWhatTheyChoose) {
    GeneralItemListUI::RegisterTemplates();
    Engine::Object::Create("Canvases");
    auto& ui = Engine::Object::Create("ManaCombienrCanvas").AddComponent<ManaCombineUI>();
    // Searches inactive children as well, so a label is found even while its object is hidden.
    auto text = [](Engine::Object& o, std::string_view name) {
        return o.FindDeep(name)->GetComponentInChildren<Engine::Ui::Label>(true)->GetText();
    };
    // Each entry pairs the button's handler with the title and the OK text its list must show, so
    // the handlers can be called through member pointers.
    for (auto [open, title, ok] :
         {std::tuple{&ManaCombineUI::OnCombineSelectEquipButton, "Choose a weapon", "Choose a weapon"},
          {&ManaCombineUI::OnCombineSelectManastoneButton, "Choose a manastone", "Choose a manastone"},
          {&ManaCombineUI::OnResolveSelectWeaponButton, "Choose weapons", "Break down"}}) {
        (ui.*open)();
        ASSERT_NE(ui.OpenList(), nullptr);
        Engine::Object& list = ui.OpenList()->Owner();
        EXPECT_EQ(text(list, "Title"), title);
        EXPECT_EQ(text(*ui.OpenList()->OKButton(), "Text"), ok);
        // Removed at once, so that the next handler starts without the previous list.
        Engine::Object::DestroyImmediate(list);
    }
}

TEST_F(DevicesTest, ACombinedWeaponGoesToTheHouseStorageOnlyOnceItIsUnlocked) {
    EXPECT_EQ(ManaCombineUI::CombineDestination(), std::optional<std::string>("inventory"));
    // Fills the bag to its limit. The house storage is only the second choice, and with it locked
    // there is no destination at all, which is told by nullopt.
    Storage::AddItem2Inventory("ration", "", player_->MaxInventory());
    EXPECT_EQ(ManaCombineUI::CombineDestination(), std::nullopt) << "the house storage is still locked";
    Flag::UpdateOrInsertValue("item_storage", 1);
    EXPECT_EQ(ManaCombineUI::CombineDestination(), std::optional<std::string>("house_storage"));
}

}  // namespace
