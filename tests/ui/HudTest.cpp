/*
 * Runs the world map's HUD over a new player's status: the fixture loads the English terms,
 * registers the templates and builds the panels and the UIManager, and the tests then act on the
 * player, the buttons or the world and step frames before they look at the result. Much of what
 * appears on screen does so only on the next frame, so a check usually follows NextFrame or Run.
 * Settings, the language, long sight and the ads are shared by the whole process, and a test that
 * changes them sets them back before it ends.
 */
#include <filesystem>

#include "app/config/G.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/Dialogs.h"
#include "dialogs/gauges/AbstractImageGaugeAnimator.h"
#include "items/ItemNodeTextColor.h"
#include "items/loot/GotItemInfoQueue.h"
#include "online/ads/ADHandler.h"
#include "online/ads/ADRewardManager.h"
#include "online/ads/RewardedAd.h"
#include "platform/input/Input.h"
#include "platform/io/Settings.h"
#include "platform/render/Camera.h"
#include "platform/render/OrbitCamera.h"
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"
#include "player/PlayerTest.h"
#include "player/effects/AbstractPlayerEffect2.h"
#include "ui/EntityHUD.h"
#include "ui/IVCanvas.h"
#include "ui/UIManager.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/hud/UITemplates.h"
#include "ui/labels/PopUpItemName.h"
#include "windows/config/ConfigUI.h"
#include "worldmap/location/MoveTester.h"

using Engine::Object;

namespace {

// A status effect that only shows its name.
struct NamedEffect final : AbstractPlayerEffect2 {
    std::string name;
    std::string IconPath() const override { return "Icons/hud_hp"; }
    std::string GetLocalizedName() override { return name; }
    std::string GetLocalizedDesc() override { return {}; }
};

// The world map's HUD as the Main scene has it: the player's panel, the map's panel and the registry, over a new
// player's status.
class HudTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // A whole second on the virtual clock, so that the wall clock's label and a reading just after name one
        // second on every run.
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(1767225600);
        // The real terms are loaded from the source tree, so the English texts expected below
        // change when those terms do.
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        Quarn::Dialogs::RegisterTemplates();
        RegisterConfigWindow();
        UIManager::RegisterTemplates();
        player_ = &NewManager();
        map_ = Engine::Templates::Instantiate(MapCanvas::kTemplatePath);
        status_ = Engine::Templates::Instantiate(PlayerStatusUI::kTemplatePath);
        ui_ = &Object::Create("UIManager").AddComponent<UIManager>();
        // Three frames let the new components start and draw themselves before a test reads them.
        Run(0.1);
    }
    // Counts thirty frames to a second. Adding 0.5 before the cast rounds to the nearest frame, so
    // a product that falls just short of a whole number loses none: 5.2 s gives 156 frames.
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) NextFrame();
    }
    // For "HP/Value" the object HP is searched at any depth and Value is then followed from it; a
    // path without a slash is searched as a whole. A missing object records a failure and yields a
    // placeholder text, so the test carries on to its other checks.
    static std::string TextOf(Object& root, std::string_view path) {
        // The first part by name anywhere below, the rest as a path from there.
        const auto slash = path.find('/');
        Object* o = root.FindDeep(path.substr(0, slash));
        if (o && slash != std::string_view::npos) o = o->Find(path.substr(slash + 1));
        EXPECT_NE(o, nullptr) << path;
        auto* label = o ? o->GetComponentInChildren<Engine::Ui::Label>(true) : nullptr;
        return label ? label->GetText() : "(no label)";
    }
    // Reads the fill the animator is heading for and not the one drawn at the moment, so a test
    // need not wait for the bar to arrive.
    float Fill(std::string_view line) {
        return status_->FindDeep(line)
            ->Find("Bar/Gauge")
            ->GetComponent<Quarn::UI::Animation::AbstractImageGaugeAnimator>()
            ->TargetFill();
    }

    // Plain pointers: a test that destroys a panel or loads another scene must not use them
    // afterwards.
    PlayerManager* player_ = nullptr;
    Object* map_ = nullptr;
    Object* status_ = nullptr;
    UIManager* ui_ = nullptr;
};

TEST_F(HudTest, PanelsShowThePlayerAndRedrawWhenThePlayerChanges) {
    EXPECT_EQ(TextOf(*status_, "StatusButton"), "LV.1");
    EXPECT_EQ(TextOf(*status_, "HP/Value"), "100");
    EXPECT_EQ(TextOf(*status_, "WP/Value"), "10");
    // The amount is asked of the player and not written out, so the check survives a change of the
    // experience table.
    EXPECT_EQ(TextOf(*status_, "EXPText"), "NEXT " + std::to_string(player_->CalcNextEXP(false)) + " EXP");
    EXPECT_FLOAT_EQ(Fill("HP"), 1.0f);
    EXPECT_EQ(TextOf(*map_, "Money/Value"), "0");
    EXPECT_EQ(TextOf(*map_, "InventoryCount"), "33/100");
    EXPECT_TRUE(map_->FindDeep("SkillCount")->ActiveSelf()) << "a new player has a skill point to spend";
    EXPECT_EQ(TextOf(*map_, "SkillCountText"), "1");
    EXPECT_FALSE(map_->FindDeep("NoteCount")->ActiveSelf());
    EXPECT_EQ(map_->FindDeep("DebugButton"), nullptr) << "nobody is the developer without a nickname set";

    // Two pieces of one item raise the count from 33 to 35: the counter adds up pieces, not
    // stacks.
    Storage::AddItem2Inventory("ration", "{}", 2);
    NextFrame();
    EXPECT_EQ(TextOf(*map_, "InventoryCount"), "35/100") << "what goes into the bag shows at once";

    // 100 less 30 leaves 70, and the bar's target follows as 70 / 100 = 0.7.
    player_->AddHP(-30);
    player_->AddMoney(50, false);
    player_->AddRareStone(2);
    NextFrame();
    EXPECT_EQ(TextOf(*status_, "HP/Value"), "70");
    EXPECT_FLOAT_EQ(Fill("HP"), 0.7f);
    EXPECT_EQ(TextOf(*map_, "Money/Value"), "50");
    EXPECT_EQ(TextOf(*map_, "RareStone/Value"), "2");

    player_->AddEXP(3, 1, 1);
    NextFrame();
    Object* gain = status_->FindDeep("GetEXPText");
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->GetComponent<Engine::Ui::Label>()->GetText(), "EXP +3");
    // The 0.2 s beyond the label's five seconds is six frames of margin. After it gain points at a
    // destroyed label.
    Run(5.2);
    EXPECT_EQ(status_->FindDeep("GetEXPText"), nullptr) << "the label goes after 5 s";
}

TEST_F(HudTest, TheLevelBadgeKeepsTheLevelOnOneLine) {
    auto* label = status_->FindDeep("StatusButton")->Find("Text")->GetComponent<Engine::Ui::Label>();
    for (const char* level : {"LV.1", "LV.9", "LV.14", "LV.24"}) {
        label->SetText(level);
        // The rectangle is read in the same frame as the text is set, so the layout has to be
        // brought up to date by hand.
        Engine::Ui::UpdateLayout();
        const Engine::Rect& r = Engine::Ui::Widget::Of(label->Owner()).LayoutRect();
        const float oneLine = label->Measure(0).y;
        // A label that wraps is measured at the badge's width, any other without a limit. A height
        // above that of a single line, give or take one unit, means that the text was broken.
        EXPECT_LE(label->Measure(label->Wrap() ? r.w : 0).y, oneLine + 1) << level << " breaks into lines";
        // Text wider than the badge is accepted only where the label shrinks it to fit.
        EXPECT_TRUE(label->Measure(0).x <= r.w + 1 || label->GetOverflow() == Engine::Ui::Overflow::Shrink)
            << level << " runs out of the badge";
    }
}

TEST_F(HudTest, DamageLabelShowsHealsInGreenAndTheAttributeIconWhereThereIsOne) {
    auto& status = *status_->GetComponent<PlayerStatusUI>();
    // Earlier labels are still there when the next one is made, so the newest is taken from the
    // end of the list.
    auto popUp = [&](int damage, G::AttributeType attribute) {
        status.ShowPlayerDamage(damage, attribute);
        auto all = status_->GetComponentsInChildren<PlayerDamagePopUP>(true);
        return all.back();
    };
    // Negative damage is a heal: -15 is shown as 15 without its sign, and the green colour alone
    // tells the difference.
    PlayerDamagePopUP* heal = popUp(-15, G::AttributeType::normal);
    EXPECT_EQ(heal->playerDamageNumText->GetText(), "15");
    EXPECT_EQ(heal->playerDamageNumText->Color(), glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(heal->attributeBG->ActiveSelf()) << "a normal hit has no icon";

    // Zero counts as damage and not as a heal, so it must not be green.
    PlayerDamagePopUP* none = popUp(0, G::AttributeType::trap);
    EXPECT_EQ(none->playerDamageNumText->GetText(), "0");
    EXPECT_NE(none->playerDamageNumText->Color(), glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(none->attributeBG->ActiveSelf());

    PlayerDamagePopUP* ground = popUp(8, G::AttributeType::ground);
    EXPECT_EQ(ground->attributeUGUIText->GetText(), "<sprite name=ground>");
    EXPECT_TRUE(ground->attributeBG->GetComponent<Engine::Ui::Image>()->Enabled());
    PlayerDamagePopUP* fire = popUp(8, G::AttributeType::fire);
    EXPECT_EQ(fire->attributeUGUIText->GetText(), "<sprite name=fire>");
    // Two ways of hiding are kept apart here: without an icon the whole attributeBG object is
    // inactive, while with an icon other than ground only its Image is switched off.
    EXPECT_FALSE(fire->attributeBG->GetComponent<Engine::Ui::Image>()->Enabled()) << "only ground has a background";

    // All four labels were made without a frame in between, so one wait outlasts them all. The
    // pointers above are dead after it.
    Run(1.6);
    EXPECT_TRUE(status_->GetComponentsInChildren<PlayerDamagePopUP>(true).empty()) << "each goes after 1.5 s";
}

TEST_F(HudTest, MainButtonsDoNothingWhileAStoryDialogueRuns) {
    ui_->IsStoryTalking = true;
    // Sounds recorded during the set-up are dropped, so that the check below hears the buttons
    // alone.
    speaker_.sounds.clear();
    ui_->OnInventoryButton(true);
    ui_->OnConfigButton();
    ui_->OnExitButton();
    ui_->OnNoteButton();
    ui_->OnSkillButton();
    ui_->OnDaiaButton();
    // Windows may come up a frame after the press, so one is allowed to pass before their absence
    // means anything.
    NextFrame();
    EXPECT_FALSE(ui_->InventoryCanvas().ActiveSelf());
    EXPECT_EQ(ui_->ConfigCanvas(), nullptr);
    EXPECT_EQ(Engine::World::Get().FindObjectOfType<ConfirmUI>(true), nullptr);
    EXPECT_TRUE(speaker_.sounds.empty());
    EXPECT_TRUE(toast_->texts.empty());

    ui_->IsStoryTalking = false;
    // The same call now opens the inventory, which shows that the flag stopped it before and not a
    // screen that failed to load.
    ui_->OnInventoryButton(true);
    EXPECT_TRUE(ui_->InventoryCanvas().ActiveSelf());
    ui_->IsStoryTalking = true;
    // Closing must ignore the flag, or a window left open when a dialogue starts could not be
    // closed until the dialogue ends.
    ui_->OnCloseInventoryButton(true);
    EXPECT_FALSE(ui_->InventoryCanvas().ActiveSelf()) << "closing still works";
}

TEST_F(HudTest, ButtonsOfTheMapPanelReachTheirScreens) {
    ui_->OnConfigButton();
    NextFrame();
    ASSERT_NE(ui_->ConfigCanvas(), nullptr);
    EXPECT_TRUE(ui_->ConfigCanvas()->ActiveInHierarchy());

    // This press goes through the panel's own controller, not straight to the UIManager, so the
    // link between the two is tested as well.
    map_->GetComponent<MapCanvas>()->OnExitButton();
    NextFrame();
    ConfirmUI* confirm = Engine::World::Get().FindObjectOfType<ConfirmUI>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Text(), Engine::Localization::Translate("Comfirm_Exit"));

    // Ads were not initialised in this test, so the button answers with a message at once instead
    // of a question.
    ui_->OnDaiaButton();
    EXPECT_EQ(toast_->texts.back(), Engine::Localization::Translate("etc/preparing_ad")) << "no ad is prepared here";
}

TEST_F(HudTest, TheAdButtonAppearsWithAReadyAdAndAsksBeforeThePlacard) {
    Object* button = map_->FindDeep(ADRewardManager::kButtonName);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->ActiveSelf()) << "no ad yet";
    // The order counts: the ad settings are declared on a clean store and the ad's template is
    // registered before InitAds. The button then shows without a frame in between.
    Engine::Settings::Get().Reset();
    ADHandler::DeclareSettings(Engine::Settings::Get());
    RewardedAd::RegisterTemplate();
    ADHandler::InitAds();
    EXPECT_TRUE(button->ActiveSelf());

    ui_->OnDaiaButton();
    NextFrame();
    ConfirmUI* confirm = Engine::World::Get().FindObjectOfType<ConfirmUI>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Text(), Engine::Localization::Translate("etc/would_you_like_to_play_ad"));
    // The question alone must not start the ad; the placard comes only after the answer yes.
    EXPECT_EQ(Engine::World::Get().Find("AdPlacardCanvas"), nullptr);
    confirm->OnYESButton();
    NextFrame();
    EXPECT_NE(Engine::World::Get().Find("AdPlacardCanvas"), nullptr);
    // The ad state, the reward flags and the settings outlive this test's objects and would
    // otherwise show in the tests that follow.
    ADHandler::Reset();
    ADRewardManager::ResetFlags();
    Engine::Settings::Get().Reset();
}

TEST_F(HudTest, TheSettingsWindowLocksTheMapCameraWhileItIsOpen) {
    auto& orbit = Object::Create("Main Camera").AddComponent<Engine::OrbitCamera>();
    ui_->OnConfigButton();
    NextFrame();
    EXPECT_TRUE(orbit.LockOverInterface());
    // Hiding the window is enough to release the camera; it need not be destroyed, and no frame
    // has to pass.
    ui_->ConfigCanvas()->SetActive(false);
    EXPECT_FALSE(orbit.LockOverInterface());
}

TEST_F(HudTest, EntityLabelHidesOutOfRangeAndGoesWithItsEntity) {
    // The labels' canvas has to exist before the text is set, since the new label is expected to
    // become its child.
    Engine::Templates::Instantiate(Quarn::UI::kEntityHUDCanvasPath);
    Object::Create("Avatar");
    Object& wolf = Object::Create("Wolf");
    wolf.SetPosition({299, 0, 0});
    auto& hud = wolf.AddComponent<EntityHUD>();
    hud.SetText("Wolf LV.3");
    NextFrame();
    ASSERT_NE(hud.TextObject(), nullptr);
    EXPECT_EQ(hud.TextObject()->Parent(), ui_->EntityHUDCanvas()) << "on the labels' canvas";
    EXPECT_EQ(hud.GetText(), "Wolf LV.3");
    auto* label = hud.TextObject()->GetComponent<Engine::Ui::Label>();
    EXPECT_TRUE(label->Enabled());

    // 299 and 301 lie on either side of the limit of 300. The distance is not checked on every
    // frame, so 2.1 s are run to be sure that a check has fallen within them.
    wolf.SetPosition({301, 0, 0});
    Run(2.1);
    EXPECT_FALSE(label->Enabled()) << "hidden within 2 s once out of range";
    EntityHUD::SetLongSightMode(true);
    Run(2.1);
    EXPECT_TRUE(label->Enabled()) << "long sight shows it at any distance";
    // Long sight is a static switch for all entity labels and would stay on for later tests.
    EntityHUD::SetLongSightMode(false);

    // The handle is taken first because hud is a component of the wolf and goes with it;
    // afterwards nothing else could be asked about the label.
    Engine::Handle<Object> text(*hud.TextObject());
    Object::Destroy(wolf);
    Run(0.1);
    EXPECT_FALSE(text) << "the label goes with its entity";
}

TEST_F(HudTest, AQuickGotItemRisesByNameAtTheInventoryButton) {
    Quarn::Item::Item::ItemInfo info;
    info.name = "hp_potion";
    info.rarity = 4;
    info.num = 2;
    info.iconPath = "Icons/item_hp_potion";
    // The call is static and only hands the item over; the label is looked for on the next frame.
    Quarn::Item::Loot::GotItemInfoQueue::OnQuickGot(info);
    NextFrame();
    auto* popUp = Engine::World::Get().FindObjectOfType<Quarn::UI::PopUpItemNameUI>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->itemNameText->GetText(), Engine::Localization::Translate("Item/hp_potion") + " * 2");
    EXPECT_EQ(popUp->itemNameText->Color(), ItemNodeTextColor::Blue) << "rarity 4 is blue";
    // The label moves after it appears, so its place is compared only after 1.1 s, and to within
    // one unit.
    Run(1.1);
    const auto count = Engine::Ui::Widget::Of(*map_->FindDeep("InventoryCount")).CanvasRect();
    const auto shown = Engine::Ui::Widget::Of(*popUp->panel).CanvasRect();
    EXPECT_NEAR(shown.x, count.x, 1) << "over the inventory's count";
    // The label's rectangle begins where the count's ends, at y plus height, so the two touch
    // without overlapping.
    EXPECT_NEAR(shown.y, count.y + count.h, 1);
    // With the 1.1 s already run this makes 5.1 s, just beyond the label's life.
    Run(4);
    EXPECT_EQ(Engine::World::Get().FindObjectOfType<Quarn::UI::PopUpItemNameUI>(), nullptr) << "gone after 5 s";
}

TEST_F(HudTest, EntityLabelStandsOverItsEntityOnScreenOrOutOfSightBehindTheCamera) {
    Engine::Templates::Instantiate(Quarn::UI::kEntityHUDCanvasPath);
    Object::Create("Avatar");
    auto& camera = Object::Create("Main Camera").AddComponent<Engine::Camera>();
    Object& slime = Object::Create("Slime");
    slime.SetPosition({2, 1, 10});
    auto& hud = slime.AddComponent<EntityHUD>();
    hud.SetText("Slime LV.1");
    Run(0.1);
    // The point is projected onto the canvas size, so the result is in the same units as the
    // label's anchored position.
    const glm::vec3 screen = camera.WorldToScreen({2, 1, 10}, Engine::Input::kCanvasSize);
    const glm::vec2 at = Engine::Ui::Widget::Of(*hud.TextObject()).AnchoredPosition();
    EXPECT_NEAR(at.x, screen.x, 0.01f);
    EXPECT_NEAR(at.y, screen.y + 15, 0.01f) << "15 units above the entity's top";

    // The entity is now behind the camera. A perspective projection still yields coordinates for
    // such a point, which could put the label in plain view, so it is parked far outside instead.
    slime.SetPosition({2, 1, -10});
    NextFrame();
    EXPECT_EQ(Engine::Ui::Widget::Of(*hud.TextObject()).AnchoredPosition(), glm::vec2(-1000, -1000));
}

TEST_F(HudTest, ScreensAreLookedUpAgainOnceTheirObjectHasGone) {
    Object* canvas = ui_->MapMainCanvas();
    ASSERT_EQ(canvas, map_);
    // Destroying at once, with no frame in between, tests the lookup at its hardest: a kept
    // pointer would already be dead, and the answer must be null.
    Object::DestroyImmediate(*canvas);
    EXPECT_EQ(ui_->MapMainCanvas(), nullptr);
    // A new panel from the same template has to be found by name and by controller, without
    // telling the UIManager about it.
    Object* again = Engine::Templates::Instantiate(MapCanvas::kTemplatePath);
    NextFrame();
    EXPECT_EQ(ui_->MapMainCanvas(), again);
    EXPECT_EQ(ui_->MapCanvas(), again) << "by its controller too";
}

TEST_F(HudTest, BattleStartDestroysWhatWasRegisteredAndHidesTheDate) {
    Object& date = Object::Create("GameDateCanvas");
    ui_->gameDateCanvas = Engine::Handle<Object>(date);
    Object& dialog = Object::Create("AmountDialog");
    Object& gone = Object::Create("Gone");
    ui_->RegisterOnBattleDestroy(dialog);
    ui_->RegisterOnBattleDestroy(gone);
    // One registered object disappears before the battle starts; the clean-up has to pass over it
    // and still destroy the other.
    Object::DestroyImmediate(gone);
    ui_->OnStartBattleSetting();
    NextFrame();
    EXPECT_EQ(Engine::World::Get().Find("AmountDialog"), nullptr);
    EXPECT_FALSE(date.ActiveSelf());
    // The date was only hidden, so the end of the battle can show the same object again.
    ui_->OnEndBattleSetting();
    EXPECT_TRUE(date.ActiveSelf());
}

TEST_F(HudTest, InformationWindowsReplaceEachOtherAndGoAfterThreeSeconds) {
    auto& map = *map_->GetComponent<MapCanvas>();
    map.ShowMapObjInfoWindow("A seed grows here.");
    NextFrame();
    Object* first = map.ShownInfoWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(*first, "Text"), "A seed grows here.");
    // After one second the first window has two of its three left, so if it is missing below it
    // was replaced and did not expire.
    Run(1);
    map.ShowMapObjInfoWindow("Ripe in 2 hours.");
    NextFrame();
    int windows = 0;
    // Windows are counted by name over all objects, because ShownInfoWindow names a single one and
    // could not reveal a leftover.
    for (Object* o : Engine::World::Get().AllObjects(true)) windows += o->Name() == "MapObjInfoWindow";
    EXPECT_EQ(windows, 1) << "the second replaces the first";
    // The time runs from the second window: 3.1 s after it was opened it has gone as well.
    Run(3.1);
    EXPECT_EQ(map.ShownInfoWindow(), nullptr);
}

// The developer's speed read-out on the world map follows the meter's change notices in whole km/h; for a player, or
// in the house, it stays hidden and the meter tells nobody.
TEST_F(HudTest, TheSpeedReadOutFollowsTheWalkingSpeedMeterOnTheDevelopersWorldMap) {
    struct Case {
        bool developer;
        std::string_view scene;
        bool shown;
    };
    // The first case meets both conditions, and each of the others fails exactly one: the
    // developer setting, then the scene.
    for (const Case& c : {Case{true, G::MapSceneName, true}, Case{false, G::MapSceneName, false},
                          Case{true, G::HouseSceneName, false}}) {
        Engine::Settings::Get().Reset();
        Engine::Settings::Get().DeclareBool("developer", c.developer);
        auto& world = Engine::World::Get();
        // Each scene brings its own meter and panel, which is why both are looked up in the world
        // below and map_ is left alone.
        world.RegisterScene(std::string(c.scene), [](Engine::Scene&) {
            Object::Create("Manager").AddComponent<Quarn::Location::SpeedChecker>();
            Engine::Templates::Instantiate(MapCanvas::kTemplatePath);
        });
        world.LoadSceneNow(std::string(c.scene));
        Run(0.1);
        auto* meter = world.FindObjectOfType<Quarn::Location::SpeedChecker>();
        auto* panel = world.FindObjectOfType<MapCanvas>(true);
        ASSERT_TRUE(meter && panel) << c.scene;
        Object* window = panel->Owner().FindDeep("SpeedWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->ActiveSelf(), c.shown) << c.scene << " " << c.developer;
        // The notice converts to false while nobody listens, so this tells whether the panel has
        // subscribed.
        EXPECT_EQ(static_cast<bool>(meter->NotifySpeedChange), c.shown) << c.scene << " " << c.developer;
        if (!c.shown) continue;
        EXPECT_EQ(TextOf(*window, "SpeedText"), "0 km/h");
        // Speeds arrive in metres per second: 2.5 * 3.6 = 9 and 20 * 3.6 = 72. The text changes
        // within the call, with no frame needed.
        meter->NotifySpeedChange(2.5f);
        EXPECT_EQ(TextOf(*window, "SpeedText"), "9 km/h");
        meter->NotifySpeedChange(20.0f);
        EXPECT_EQ(TextOf(*window, "SpeedText"), "72 km/h");
    }
    Engine::Settings::Get().Reset();
}

TEST_F(HudTest, WallClockFollowsTheDevicesTime) {
    Object* clock = Engine::World::Get().Find(UIManager::kClockTextName);
    ASSERT_NE(clock, nullptr);
    // Written once a second: this second's time or the last one's.
    auto text = [](std::int64_t unix) {
        const Engine::LocalDateTime t = Engine::Clock::LocalAt(unix);
        return UIManager::WallClockText(t.hour, t.minute, t.second);
    };
    // A label that had stopped would fail by the third round: two seconds on, its old text matches
    // neither the current second nor the one before.
    for (int i = 0; i < 3; ++i) {
        const std::string shown = clock->GetComponent<Engine::Ui::Label>()->GetText();
        const std::int64_t now = Engine::Clock::UnixTime();
        EXPECT_TRUE(shown == text(now) || shown == text(now - 1)) << shown;
        Run(1);
    }
}

TEST_F(HudTest, EffectSlotShowsTheTimedEffectsInTurnEveryTwoSeconds) {
    PlayerEffectHook& holder = AddEffectHolder();
    // The effect slot gets its effects through the Locator, so the holder is provided before any
    // effect is added.
    Locator::ProvidePlayerEffectHook(&holder);
    auto add = [&](const char* name, AbstractPlayerEffect2::TagSet tags = {}) -> NamedEffect& {
        auto& e = holder.Owner().AddComponent<NamedEffect>();
        e.name = name;
        e.SetTags(std::move(tags));
        return e;
    };
    add("Runner", {AbstractPlayerEffect2::Tag::passive_skill});
    // A little over one turn of two seconds, so the slot has had its chance to show the passive
    // skill. The extra 0.1 s also keeps the readings below away from the moment of change.
    Run(2.1);
    Object* window = status_->FindDeep("StatusEffectWindow");
    EXPECT_FALSE(window->ActiveSelf()) << "passive skills are not shown";

    add("A");
    NamedEffect& b = add("B");
    add("C");
    std::vector<std::string> shown;
    // Each round runs one turn, so the three readings catch three neighbouring effects, with
    // Runner left out of the cycle.
    for (int i = 0; i < 3; ++i) {
        Run(2);
        shown.push_back(TextOf(*status_, "EffectName"));
    }
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C"}));
    // B ends while C shows: the index runs past the two that are left and starts again.
    Object::DestroyImmediate(b);
    // A and C are left. The step after C leads to index 3, beyond a list of two, so the slot goes
    // back to 0 and shows A.
    Run(2);
    EXPECT_EQ(TextOf(*status_, "EffectName"), "A");
    // A change of language names the same effect again at once, in the new words.
    for (auto* e : holder.Owner().GetComponents<NamedEffect>())
        if (e->name == "A") e->name = "A in other words";
    // No frame is run between the change and the reading, so the new name can only come from the
    // language notice and not from the next turn.
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    EXPECT_EQ(TextOf(*status_, "EffectName"), "A in other words");
    Engine::Localization::SetCurrent(Engine::Language::English);
}

TEST_F(HudTest, OpenWindowsLockTheMapCameraAgainstDragsOverThem) {
    UIManager::LockMapOrbit(true);  // no camera: nothing happens
    // The camera is called Main Camera in another test and MapCamera here; the lock has to work
    // under both names.
    auto& orbit = Object::Create("MapCamera").AddComponent<Engine::OrbitCamera>();
    UIManager::LockMapOrbit(true);
    EXPECT_TRUE(orbit.LockOverInterface());
    UIManager::LockMapOrbit(false);
    EXPECT_FALSE(orbit.LockOverInterface());
}

}  // namespace
