/*
 * Plays taps into a small field scene and checks which object is picked, when the figure walks and
 * when an action runs. A tap is a ray whose hits go to the tap handler, which sets the clicked
 * object; the manager's Interact then acts on that object at once or sends the figure there first.
 * A second tap within a second is an order to walk, so several tests wait 1.2 seconds between taps
 * to keep them single. Static state such as the selecter's groups and the dungeon speed setting is
 * reset for each test.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/config/GameConfig.h"
#include "app/sound/SpeakerPaths.h"
#include "field/FieldFloor.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/layout/MovePoint.h"
#include "field/scene/FieldKindRegistry.h"
#include "field/tap/FieldTapHandler.h"
#include "field/tap/MultiTappedObjectSelecter.h"
#include "items/loot/LootTest.h"
#include "platform/app/WidgetInput.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"
#include "platform/ui/Builder.h"
#include "platform/ui/EventSystem.h"
#include "story/dialogue/Dialogues.h"
#include "story/dialogue/MyNarrativeManager.h"
#include "ui/UIManager.h"
#include "ui/fields/InteractiveContextUI.h"
#include "worldmap/environment/ClimateManager.h"
#include "worldmap/light/FieldLightManagers.h"

namespace {

using Engine::Object;
using IT = Quarn::Field::FieldObject::InteractType;
using Quarn::Field::FieldTapHandler;
using Quarn::Field::MultiTappedObjectSelecter;

// A field object that offers its menu and counts what was done to it. Within `reach` of it the figure may act.
struct Tappable final : Engine::Component,
                        Quarn::Field::IFieldInteract,
                        Quarn::Field::IPickable,
                        Quarn::Field::IDumpable,
                        Quarn::Field::ICultivatable {
    float reach = 1.5f;
    // The order counts: the outline test compares the menu's buttons with this list one by one.
    std::vector<IT> menu{IT::move, IT::pick};
    int picks = 0, dumps = 0;
    // Holds the points and not just a count, so that a test can tell the tapped spot from the
    // middle of the plot.
    std::vector<glm::vec3> tilled;
    // The distance runs to the middle of the block, height included. A figure on the ground beside
    // a block 1 high is already 0.5 below that middle, so a reach of 1.5 leaves about 1.41 along
    // the ground.
    bool IsReach(const glm::vec3& actorPos) override { return glm::distance(actorPos, Owner().Position()) <= reach; }
    void Check() override {}
    std::vector<IT> GetInteractTypeList() override { return menu; }
    void Pick() override { ++picks; }
    void Dump() override { ++dumps; }
    void Cultivate(const glm::vec3& targetPos) override { tilled.push_back(targetPos); }
};

// A field of 40 x 40 m walked by the figure, seen from a camera high above its south side, with the field's
// manager and its taps.
class FieldTapTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        // The tapped things are plain field objects: no kind that an earlier test registered takes them over.
        Quarn::Field::Scene::FieldKindRegistry::Clear();
        UIManager::RegisterTemplates();
        // The groups are static and outlive a test. A group left over could make the first tap
        // here count as a later one of its cycle and pick a farther object.
        MultiTappedObjectSelecter::ObjectsDict.clear();
        GameConfig::DungeonSpeedUP = false;
        NavTest::Floor("Ground", {0, 0, 0}, 40, 40);
        Object& eye = Object::Create("Main Camera");
        // 20 up and 20 to the south, the camera looks down at 45 degrees. A tap at the top of a
        // block therefore meets the block first and then the ground behind it, which the tests of
        // repeated taps rely on.
        eye.SetPosition({0, 20, -20});
        eye.LookAt({0, 0, 0});
        camera_ = &eye.AddComponent<Engine::Camera>();
        manager_ = &Object::Create("FieldManager").AddComponent<Quarn::Field::FieldManager>();
        // Taken from this very manager, so a test that replaces the manager has to fetch the
        // handler again before it taps.
        taps_ = &manager_->TapHandler();
    }
    void TearDown() override {
        // The setting is static, so a test that turned it on would otherwise speed up the figure
        // in later tests.
        GameConfig::DungeonSpeedUP = false;
        LootTest::TearDown();
    }

    // Makes the navigation surface before the figure, so the floor has to stand already. The
    // single frame at the end gives the new components their first update before a test reads the
    // agent or gives orders.
    Quarn::Field::FieldPlayer& Figure(const glm::vec3& at) {
        auto& surface = Object::Create("Navigation").AddComponent<Engine::NavSurface>();
        surface.BuildNow();
        Object& o = Object::Create("FieldPlayer");
        o.SetPosition(at);
        agent_ = &o.AddComponent<Engine::NavAgent>();
        auto& player = o.AddComponent<Quarn::Field::FieldPlayer>();
        Run(1.0 / 30);
        return player;
    }
    // Takes the spot on the ground under the block and lifts the middle by half the height. A
    // block of the default size at (4, 0, 4) has its middle at (4, 0.5, 4) and its top at y = 1,
    // which is why the tests tap at y = 1.
    static Tappable& Thing(const std::string& name, const glm::vec3& at, const glm::vec3& size = {1, 1, 1}) {
        Object& o = NavTest::Block(name, at + glm::vec3(0, size.y / 2, 0), size);
        o.AddComponent<Quarn::Field::FieldObject>().Init(7, Quarn::Field::FieldObject::Type::item, "");
        return o.AddComponent<Tappable>();
    }
    // A tap on the screen over that point of the world, from the camera.
    void TapAt(const glm::vec3& point) const { TapAlong(camera_->Owner().Position(), point); }
    // The second point gives just the direction. The ray goes on behind it and all its hits are
    // handed over, so an object hidden behind the first one can be picked as well.
    void TapAlong(const glm::vec3& from, const glm::vec3& through) const {
        taps_->OnTap(Engine::Physics::RaycastAll(from, through - from));
    }
    std::string Clicked() const { return taps_->ClickedObject() ? taps_->ClickedObject()->Name() : "(none)"; }

    Engine::Camera* camera_ = nullptr;
    Engine::NavAgent* agent_ = nullptr;
    Quarn::Field::FieldManager* manager_ = nullptr;
    FieldTapHandler* taps_ = nullptr;
};

TEST_F(FieldTapTest, RepeatedTapsOnOverlappingObjectsGoFromTheNearestToTheFarthestAndRoundAgain) {
    // Seen from the south, level with them: a wide wall A, a narrower B behind it, and C of two blocks further back.
    Thing("A", {0, 0, 0}, {4, 1, 0.5f});
    Thing("B", {0, 0, 3}, {2, 1, 0.5f});
    Object& c = Thing("C", {0, 0, 6}, {1, 1, 0.5f}).Owner();
    NavTest::Block("C2", {0, 0.5f, 6.8f}, {1, 1, 0.5f}, &c);
    struct Case {
        const char* what;
        std::vector<std::pair<float, const char*>> taps;  // where across the ray passes, and what it picks
    };
    // The blocks reach 2, 1 and 0.5 to each side. A ray at x = 0 meets A, B and C, one at 0.8
    // meets A and B, and one at 1.5 meets A alone. A changed group starts a new cycle at its
    // nearest object: in the second case the tap at 0.8 gives A again before B. Going back to an
    // earlier group starts anew too, so in the third case the tap at 0 after the one at 0.8 gives
    // A, not B.
    for (const Case& test : {
             Case{"three overlapping, four taps", {{0, "A"}, {0, "B"}, {0, "C"}, {0, "A"}}},
             Case{"alone, then with another: a new cycle", {{1.5f, "A"}, {0.8f, "A"}, {0.8f, "B"}, {0.8f, "A"}}},
             Case{"back and forth between groups", {{0, "A"}, {0.8f, "A"}, {0, "A"}, {0, "B"}}},
         }) {
        MultiTappedObjectSelecter::ObjectsDict.clear();
        std::vector<std::string> picked, expected;
        for (const auto& [x, name] : test.taps) {
            TapAlong({x, 0.5f, -10}, {x, 0.5f, 0});
            picked.push_back(Clicked());
            expected.emplace_back(name);
        }
        EXPECT_EQ(picked, expected) << test.what;
    }
    // Hit through both of its colliders, C is one object of its group.
    EXPECT_EQ(MultiTappedObjectSelecter::ObjectsDict.size(), 3u);
}

TEST_F(FieldTapTest, ASecondTapWithinASecondWalksTheFigureThere) {
    Figure({0, 0, 0});
    struct Case {
        double apart;
        bool walks;
    };
    // The limit is exclusive, so a gap of exactly 1.0 counts as two single taps. The last case
    // shows that a pair works again after one that was too slow.
    for (const Case c : {Case{0.9, true}, Case{1.0, false}, Case{0.2, true}}) {
        // Ends the walk of the case before and waits out its last tap, which could otherwise pair
        // with the first tap of this case.
        taps_->StopPlayerMove();
        Run(1.2);
        // The two spots lie 12 m apart, so time alone makes the taps a pair, and the second spot
        // is the goal.
        const glm::vec3 second{6, 0, 4};
        TapAt({-6, 0, 4});
        Run(c.apart);
        TapAt(second);
        // No frame runs between the tap and this check, so the walk has to be ordered within the
        // tap itself.
        EXPECT_EQ(glm::distance(agent_->Destination(), second) < 0.05f, c.walks) << c.apart << " s apart";
        EXPECT_EQ(Clicked(), "Ground");
    }
}

TEST_F(FieldTapTest, AnInteractableObjectIsOutlinedAndOpensItsMenuWhileTheGroundClosesIt) {
    Tappable& well = Thing("Well", {4, 0, 4});
    TapAt({4, 1, 4});
    EXPECT_EQ(Clicked(), "Well");
    auto* outline = well.Owner().GetComponent<Engine::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->OutlineMode(), Engine::Outline::Mode::OutlineAll);
    EXPECT_EQ(outline->OutlineColor(), glm::vec4(1.0f, 235 / 255.0f, 4 / 255.0f, 1.0f));
    EXPECT_EQ(outline->OutlineWidth(), 5.0f);
    Object* menu = taps_->InteractContextCanvas();
    ASSERT_NE(menu, nullptr);
    std::vector<IT> buttons;
    for (auto* b : menu->GetComponentsInChildren<InteractContextButton>(true)) buttons.push_back(b->Type());
    EXPECT_EQ(buttons, well.menu);
    EXPECT_FALSE(speaker_.sounds.empty()) << "the select sound";

    // Tapped again, the spot picks the ground behind the well, then the well again; a barrel tapped while the well's
    // menu is open takes the outline, which stays.
    Tappable& barrel = Thing("Barrel", {-4, 0, 4});
    for (const char* next : {"Ground", "Well"}) {
        // The long wait keeps this tap from forming a pair with the one before. The short one
        // after the tap gives the closed menu and its outline time to go before the checks.
        Run(1.2);
        TapAt({4, 1, 4});
        Run(0.1);
        EXPECT_EQ(Clicked(), next);
    }
    // The well's menu has been opened twice by now, and the second opening must not leave a second
    // outline beside the first.
    EXPECT_EQ(well.Owner().GetComponents<Engine::Outline>().size(), 1u);
    Run(1.2);
    TapAt({-4, 1, 4});
    Run(0.1);
    EXPECT_EQ(well.Owner().GetComponent<Engine::Outline>(), nullptr);
    EXPECT_EQ(barrel.Owner().GetComponents<Engine::Outline>().size(), 1u);
    // The ground closes the menu, and the menu takes the outline with it.
    Run(1.2);
    TapAt({-4, 0, -4});
    Run(0.1);
    EXPECT_EQ(taps_->InteractContextCanvas(), nullptr);
    EXPECT_EQ(barrel.Owner().GetComponent<Engine::Outline>(), nullptr);
    EXPECT_EQ(Clicked(), "Ground");
}

TEST_F(FieldTapTest, AnObjectThatCannotBeReachedNowIsTappedWithoutAMenu) {
    Tappable& well = Thing("Well", {4, 0, 4});
    // Taking away access leaves the collider in place, so the ray still hits the well. The tap is
    // recorded with its object and point, and just the menu and the outline are left out.
    well.Owner().GetComponent<Quarn::Field::FieldObject>()->SetCanAccess(false);
    TapAt({4, 1, 4});
    EXPECT_EQ(Clicked(), "Well") << "still the tapped object";
    EXPECT_EQ(taps_->InteractContextCanvas(), nullptr);
    EXPECT_EQ(well.Owner().GetComponent<Engine::Outline>(), nullptr);
    // The ray is aimed at the middle of the well's top face, so its first hit on the well is that
    // very point.
    EXPECT_LT(glm::distance(taps_->LastTapPoint(), glm::vec3(4, 1, 4)), 0.01f);
}

TEST_F(FieldTapTest, TakingDownRunsAtOnceOutsideDungeonsAndInOwnOnesAndWalksFirstElsewhere) {
    using FT = Quarn::Field::FieldManager::FieldType;
    using FS = Quarn::Field::FieldManager::FieldState;
    struct Case {
        FT type;
        FS state;
        bool atOnce;
    };
    Figure({-8, 0, -8});
    Tappable& device = Thing("Device", {8, 0, 8});
    for (const Case c :
         {Case{FT::farm, FS::own, true}, Case{FT::farm, FS::share, true}, Case{FT::castle_dungeon, FS::own, true},
          Case{FT::castle_dungeon, FS::share, false}, Case{FT::dungeon, FS::cleared, false}}) {
        manager_->SetCurrentFieldType(c.type);
        manager_->SetState(c.state);
        device.dumps = 0;
        // The object is set without a tap, so the outcome depends on the field's type and state.
        // The figure stands about 22.6 m away, far beyond the reach of 1.5, so a dump counted at
        // once cannot come from being near.
        taps_->SetClickedObject(&device.Owner());
        manager_->Interact(IT::dump);
        EXPECT_EQ(device.dumps, c.atOnce ? 1 : 0) << Engine::EnumName(c.type) << " " << Engine::EnumName(c.state);
        EXPECT_EQ(taps_->IsWalkingToAct(), !c.atOnce);
        // Ends the walk that a walking case began, or the next case would still find the figure on
        // its way to act.
        manager_->CancelInteractAndMove();
    }
    // The walk to the spot tapped on it reaches the device and takes it down there.
    TapAt({8, 1, 8});
    // The last case left the field a cleared dungeon, so this dump has to walk first. At the base
    // speed of 3 the 22.6 m take about 7.5 seconds, well inside the 12 that run.
    manager_->Interact(IT::dump);
    Run(12);
    EXPECT_EQ(device.dumps, 1);
}

TEST_F(FieldTapTest, DamageThatLeavesNoHPThrowsThePlayerOut) {
    // The file is made once and serves all the cases, but each new manager has to be pointed at it
    // again.
    const std::string fieldStorage = (data_ / "fieldstorage.sqlite").string();
    Storage::CreateStorageTable("URI=file:" + fieldStorage);
    manager_->SetStorageDBFullPath("URI=file:" + fieldStorage);
    manager_->SetCurrentFieldType(Quarn::Field::FieldManager::FieldType::castle_dungeon);
    struct Case {
        int hp, damage, left;
        bool thrownOut;
    };
    // 4 taken from 5 leaves 1 and the player stays. 5 from 5 comes to exactly 0, which already
    // counts as thrown out. 9 from 5 would give -4, but HP stops at 0.
    for (const Case c : {Case{5, 4, 1, false}, Case{5, 5, 0, true}, Case{5, 9, 0, true}}) {
        auto& player = Figure({0, 0, 0});
        player_->SetHP(c.hp);
        // Cleared so that front() and the count below speak of this case alone.
        speaker_.sounds.clear();
        player.Damage(c.damage, Quarn::Field::FieldObject::Type::none, true);
        EXPECT_EQ(player_->HP(), c.left) << c.damage << " from " << c.hp;
        // Exactly one retreat sound counts, so a retreat carried out twice would fail the cases
        // that expect one.
        const bool ranAway = std::count(speaker_.sounds.begin(), speaker_.sounds.end(), SpeakerPaths::runAwaySE) == 1;
        EXPECT_EQ(ranAway, c.thrownOut) << c.damage << " from " << c.hp;
        EXPECT_EQ(speaker_.sounds.front(), SpeakerPaths::damageSE1);
        // Each case is a scene of its own: one retreat a scene.
        Engine::World::Get().Reset();
        // After the reset, player_ and manager_ point at objects that are gone, so the services
        // are cleared, the test's speaker is put back and both objects are made anew. The floor
        // must be back too before the next Figure builds its surface.
        Locator::Reset();
        Speaker::SetTestInstance(&speaker_);
        Object& manager = Object::Create("Manager");
        player_ = &manager.AddComponent<PlayerManager>();
        manager_ = &Object::Create("FieldManager").AddComponent<Quarn::Field::FieldManager>();
        manager_->SetStorageDBFullPath("URI=file:" + fieldStorage);
        manager_->SetCurrentFieldType(Quarn::Field::FieldManager::FieldType::castle_dungeon);
        NavTest::Floor("Ground", {0, 0, 0}, 40, 40);
    }
}

TEST_F(FieldTapTest, APressReachesTheFieldUnlessTheInterfaceOrAStoryDialogueTakesIt) {
    Thing("Well", {0, 0, 0});
    // Offers each input event to the widgets and returns true when one of them takes it, which
    // keeps it from the field. An event with no widget counterpart gives false without being
    // looked into, as the test on event comes first.
    const int widgets = Engine::Input::AddHandler(10, [](const Engine::InputEvent& e) {
        auto event = Engine::ToWidgetEvent(e);
        return event && Engine::Ui::EventSystem::Get().Handle(*event);
    });
    Object::Create("UIManager").AddComponent<UIManager>();
    Quarn::Story::RegisterDialogueTemplates();
    auto& talk = Object::Create("NarrativeManager").AddComponent<MyNarrativeManager>();
    enum class Over { nothing, story, window };
    for (const auto& [over, picked] :
         {std::pair{Over::nothing, "Well"}, std::pair{Over::story, "(none)"}, std::pair{Over::window, "(none)"}}) {
        // Both are left from the case before. A clicked object still set would make a press that
        // was swallowed look as if it had reached the well.
        MultiTappedObjectSelecter::ObjectsDict.clear();
        taps_->SetClickedObject(nullptr);
        talk.isBlockActive = over == Over::story;
        Object* window = over == Over::window ? &Engine::Build::Window("Notice").Make() : nullptr;
        Run(0.1);
        // A press and a release in the middle of the screen, over the well.
        for (auto type : {Engine::InputEventType::PointerDown, Engine::InputEventType::PointerUp}) {
            // Press and release are sent one by one with a frame after each, so they never fall
            // into the same frame.
            Engine::Input::Push(Engine::InputEvent::Pointer(type, 0, Engine::Input::kCanvasSize / 2.0f));
            Engine::Input::Dispatch();
            Run(1.0 / 30);
        }
        EXPECT_EQ(Clicked(), picked) << static_cast<int>(over);
        // Takes the window away and lets the time for a second tap run out, so the next case
        // starts with a clear field.
        if (window) Object::Destroy(*window);
        Run(1.2);
    }
    // Input is shared by all tests, so a handler left here would go on taking events in the later
    // ones.
    Engine::Input::RemoveHandler(widgets);
    Engine::Input::Reset();
}

TEST_F(FieldTapTest, AnActionThatNeedsReachWalksFirstAndRunsOnceThere) {
    Figure({-8, 0, -8});
    Tappable& chest = Thing("Chest", {8, 0, 8});
    TapAt({8, 1, 8});
    manager_->Interact(IT::pick);
    // At the base speed the figure covers at most 3.6 of some 22.6 m in this time, so nothing can
    // be picked yet. The wait also keeps the tap on the ground below from pairing with the tap on
    // the chest, which would send the figure to that ground instead.
    Run(1.2);
    EXPECT_EQ(chest.picks, 0);
    EXPECT_TRUE(taps_->IsWalkingToAct());
    // The ground tapped meanwhile closes the menu but the walk goes on.
    TapAt({0, 0, -2});
    EXPECT_EQ(taps_->InteractContextCanvas(), nullptr);
    Run(12);
    EXPECT_EQ(chest.picks, 1);
    EXPECT_FALSE(taps_->IsWalkingToAct());
    EXPECT_LE(glm::distance(agent_->Owner().Position(), chest.Owner().Position()), chest.reach);
    // Once there the next action runs at once, and an unknown one is refused.
    TapAt({8, 1, 8});
    manager_->Interact(IT::pick);
    EXPECT_EQ(chest.picks, 2);
    // An action that Interact does not know throws instead of being skipped in silence.
    EXPECT_THROW(manager_->Interact(IT::none), std::logic_error);
}

TEST_F(FieldTapTest, TappingAnotherObjectStopsTheWalkToTheFirst) {
    Figure({-8, 0, -8});
    Tappable& far = Thing("Far", {8, 0, 8});
    Thing("Other", {-8, 0, 8});
    TapAt({8, 1, 8});
    manager_->Interact(IT::pick);
    Run(1.2);
    TapAt({-8, 1, 8});
    EXPECT_FALSE(taps_->IsWalkingToAct());
    // The tap on the other object has already ended the walk. This call also clears the clicked
    // object, hence "(none)" at the end. The 12 seconds that follow would be enough to reach the
    // first object, so a walk still going on in secret would show up as a pick.
    manager_->CancelInteractAndMove();
    Run(12);
    EXPECT_EQ(far.picks, 0);
    EXPECT_EQ(Clicked(), "(none)");
}

TEST_F(FieldTapTest, TillingRunsOnceTheFigureIsWithinAMetreOfTheSpotTappedNotOfThePlot) {
    Figure({0, 0, -12});
    // A long plot whose middle is far from the spot: its own reach never lets the figure act.
    Tappable& plot = Thing("Plot", {0, 0, 0}, {16, 0.2f, 4});
    plot.reach = 0;
    // The spot lies on the plot's top face, 6 m from its middle and some 13.4 m from the figure.
    // After 0.2 seconds nothing can be tilled yet, and a single till later on shows that the
    // distance to the spot decided.
    const glm::vec3 spot{6, 0.2f, 0};
    TapAt(spot);
    manager_->Interact(IT::cultivate);
    Run(0.2);
    EXPECT_TRUE(plot.tilled.empty());
    Run(12);
    ASSERT_EQ(plot.tilled.size(), 1u);
    EXPECT_LT(glm::distance(plot.tilled[0], spot), 0.01f);
    // The figure may act right at the limit of 1, so a small margin covers rounding.
    EXPECT_LE(glm::distance(agent_->Owner().Position(), spot), 1.0f + 1e-3f);
}

TEST_F(FieldTapTest, TheFigureWalksAtItsBaseSpeedOutsideDungeonsAndFasterInThemWhenSetSo) {
    struct Case {
        Quarn::Field::FieldManager::FieldType type;
        bool speedUp;
        float speed;
    };
    using FT = Quarn::Field::FieldManager::FieldType;
    for (const Case c :
         {Case{FT::farm, true, 3.0f}, Case{FT::castle_dungeon, false, 3.0f}, Case{FT::castle_dungeon, true, 7.5f}}) {
        // Type and setting are in place before the figure is made, because the plain assignment to
        // the setting is not the call that changes a figure already walking.
        manager_->SetCurrentFieldType(c.type);
        GameConfig::DungeonSpeedUP = c.speedUp;
        auto& player = Figure({0, 0, 0});
        SCOPED_TRACE(testing::Message() << Engine::EnumName(c.type) << (c.speedUp ? " sped up" : ""));
        EXPECT_FLOAT_EQ(agent_->Speed(), c.speed);
        // The parameter is the speed as a multiple of the base speed 3, so 7.5 gives 2.5.
        EXPECT_FLOAT_EQ(player.MoveSpeedParam(), c.speed / 3.0f);
        // Destroyed at once and not at the end of a frame, so the figure of the next case never
        // shares the scene with this one.
        Object::DestroyImmediate(player.Owner());
    }
    // Switching the setting in a dungeon takes at once.
    auto& player = Figure({0, 0, 0});
    // The last case left a dungeon with the speed-up on, so this figure starts at 7.5. The call
    // has to bring it down to 3 without a frame in between.
    GameConfig::OnDungeonSpeedUP(false);
    EXPECT_FLOAT_EQ(agent_->Speed(), 3.0f);
    EXPECT_FLOAT_EQ(player.MoveSpeedParam(), 1.0f);
}

TEST_F(FieldTapTest, TheNearestFloorSaysWhetherTheFigureIsIndoorsAndWhetherTheSnowLightsShine) {
    auto& player = Figure({1, 0, 0});
    EXPECT_EQ(player.GetFieldFloor(), nullptr);
    EXPECT_FALSE(player.IsIndoor(true)) << "no floor is no roof";
    Object::Create("Yard").AddComponent<Quarn::Field::FieldFloor>();
    auto& hall = Object::Create("Hall").AddComponent<Quarn::Field::FieldFloor>();
    hall.Owner().SetPosition({10, 0, 0});
    hall.indoor = true;
    hall.noManagedLight = true;
    // The yard stands at the origin, 1 m from the figure, and the hall 9 m away, so the yard
    // decides. After the move to x = 8 the hall is 2 m away and the yard 8.
    EXPECT_FALSE(player.IsIndoor(true));
    EXPECT_FALSE(SnowMountainLightManager::OnUnlitFloor());
    player.MovePos({8, 0, 0});
    EXPECT_EQ(&player.GetFieldFloor()->Owner(), &hall.Owner());
    // The argument asks for a fresh look. With false the answer kept from the yard comes back,
    // although GetFieldFloor already gives the hall. The checks on climate and lights come after
    // the fresh look.
    EXPECT_FALSE(player.IsIndoor(false)) << "kept until asked again";
    EXPECT_TRUE(player.IsIndoor(true));
    EXPECT_TRUE(Quarn::EnvironmentEffect::ClimateManager::OnIndoorFloor(&player));
    EXPECT_TRUE(SnowMountainLightManager::OnUnlitFloor());
}

TEST_F(FieldTapTest, NearMeansAColliderOfTheObjectInsideTheBoxAroundTheFigure) {
    auto& player = Figure({0, 0, 0});
    Object& plot = NavTest::Block("Plot", {3, 0.5f, 0}, {1, 1, 1});
    NavTest::Block("Corner", {-2.5f, 0.5f, 0}, {1, 1, 1}, &plot);
    Object& other = NavTest::Block("Other", {0, 0.5f, 4}, {1, 1, 1});
    struct Case {
        const Object* target;
        float half;
        bool near;
    };
    // The plot's own block begins at x = 2.5 and its child Corner at x = -2, so a half size of 2.1
    // finds the plot through the child alone. The other block begins at z = 3.5, which 2.1 misses
    // and 3.6 reaches.
    for (const Case c :
         {Case{&plot, 1.0f, false}, Case{&plot, 2.1f, true}, Case{&other, 2.1f, false}, Case{&other, 3.6f, true}})
        EXPECT_EQ(player.IsNear(*c.target, glm::vec3(c.half)), c.near) << c.target->Name() << " within " << c.half;
}

}  // namespace

namespace {

// A doorway end standing on the ground, with its reach point 1.5 m in front and its arrivals' place elsewhere.
Quarn::Field::MovePoint& Doorway(const std::string& name, const glm::vec3& at) {
    Object& o = NavTest::Block(name, at + glm::vec3(0, 1, 0), {2, 2, 0.5f});
    o.AddComponent<Quarn::Field::FieldObject>().Init(-1, Quarn::Field::FieldObject::Type::move_point, "");
    auto& point = o.AddComponent<Quarn::Field::MovePoint>();
    Object& reach = Object::Create("reach", &o);
    // The two points lie on the south side at different depths, 1.5 and 2.5 from the doorway, so a
    // test can tell the place walked up to from the place where arrivals stand.
    reach.SetPosition(at + glm::vec3(0, 0, -1.5f));
    Object& come = Object::Create("come", &o);
    come.SetPosition(at + glm::vec3(0, 0, -2.5f));
    point.distanceCalcPoint = &reach;
    point.comePositionTarget = &come;
    point.parrentRoom = &Object::Create(name + " room");
    return point;
}

}  // namespace

TEST_F(FieldTapTest, ADoorwayIsWalkedUpToItsReachPointAndGoneThroughToItsPartner) {
    Figure({0, 0, -12});
    auto& north = Doorway("North", {0, 0, 12});
    auto& south = Doorway("South", {-10, 0, -4});
    north.SetPair(&south, false);
    south.SetPair(&north, false);
    // The tap lands on the doorway's side; the walk still ends before its middle.
    TapAt({0.8f, 1.5f, 12});
    manager_->Interact(IT::move);
    // The north doorway stands at z = 12, so its reach point is at 10.5 and x = 0. The goal is
    // that point and not the tapped one at x = 0.8.
    EXPECT_LT(glm::distance(agent_->Destination(), glm::vec3(0, 0, 10.5f)), 0.1f);
    // No frame has run since the first order, so the figure still has all 22.5 m to walk, about
    // 7.5 seconds at the base speed, before it goes through and comes out at the south end.
    manager_->Interact(IT::use_move_point);
    Run(12);
    EXPECT_LT(glm::distance(agent_->Owner().Position(), glm::vec3(-10, 0, -6.5f)), 0.3f)
        << "arrived where the partner's arrivals stand";
}
