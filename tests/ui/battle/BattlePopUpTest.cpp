/*
 * Checks the damage numbers and move banners that a battle raises through its view, from their
 * appearing to their going. The fixture builds a camera and an enemy, then adds the UIManager and
 * runs a frame, after which the tests call the battle's view or the manager directly. They step
 * time with Frame and Run, so a value read before either is the one at creation. Objects that are
 * expected to disappear are watched through handles.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/Dialogs.h"
#include "items/Storage.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "player/PlayerSceneTest.h"
#include "ui/UIManager.h"
#include "ui/battle/DamagePopUP.h"
#include "ui/battle/EnemyMovePanel.h"
#include "windows/config/ConfigUI.h"

using Engine::Object;
using Quarn::UI::EnemyMovePanel;

namespace {

// The world map's registry over a started scene, a camera looking at an enemy 10 m ahead.
class BattlePopUpTest : public PlayerScene::Test {
  protected:
    void Arrange() override {
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        Quarn::Dialogs::RegisterTemplates();
        RegisterConfigWindow();
        UIManager::RegisterTemplates();
        Object& eye = Object::Create("Main Camera");
        // Looks from z -10 at the origin, where the enemy stands, so that the enemy projects in
        // front of the camera.
        eye.SetPosition({0, 0, -10});
        eye.LookAt({0, 0, 0});
        camera = &eye.AddComponent<Engine::Camera>();
        enemy = &Object::Create("Enemy");
    }
    void SetUp() override {
        PlayerScene::Test::SetUp();
        // The manager is added once the base scene is set up, and gets a frame before a test
        // raises anything through it.
        ui = &Object::Create("UIManager").AddComponent<UIManager>();
        Frame();
    }
    static std::vector<DamagePopUP*> PopUps() { return Engine::World::Get().FindObjectsOfType<DamagePopUP>(); }
    glm::vec2 EnemyOnScreen() const {
        // Projects onto the canvas size, in the units that AnchoredPosition uses, so a pop-up's
        // offset can be added to the result directly.
        const glm::vec3 s = camera->WorldToScreen(enemy->Position(), Engine::Input::kCanvasSize);
        return {s.x, s.y};
    }
    static glm::vec2 Where(DamagePopUP& popUp) {
        return Engine::Ui::Widget::Of(popUp.Text()->Owner()).AnchoredPosition();
    }

    Engine::Camera* camera = nullptr;
    Object* enemy = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace

TEST_F(BattlePopUpTest, ABattleNumberShowsInItsColourAboveTheEnemyRisesAndGoes) {
    battle->View().popUp("37", {255, 255, 255, 255}, enemy);
    battle->View().popUp("12", {0, 255, 0, 255}, enemy);
    auto popUps = PopUps();
    ASSERT_EQ(popUps.size(), 2u);
    EXPECT_EQ(popUps[0]->Text()->GetText(), "37");
    // Byte channels from 0 to 255 come out as floats from 0 to 1, so 255 reads as 1.
    EXPECT_EQ(popUps[0]->Text()->Color(), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(popUps[1]->Text()->Color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(popUps[1]->Shadow()->GetText(), "12");
    // Each lands at its own random place: 350 to 450 above the enemy, up to 150 to either side.
    EXPECT_NE(popUps[0]->offsetVec, popUps[1]->offsetVec);
    for (DamagePopUP* p : popUps) {
        EXPECT_GE(p->offsetVec.x, -150.0f);
        EXPECT_LE(p->offsetVec.x, 150.0f);
        EXPECT_GE(p->offsetVec.y, 350.0f);
        EXPECT_LE(p->offsetVec.y, 450.0f);
        // No frame has run yet, so the number is exactly at the enemy plus its offset, with no
        // rise.
        EXPECT_EQ(Where(*p), EnemyOnScreen() + p->offsetVec);
    }
    const glm::vec2 start = Where(*popUps[0]);
    Engine::Handle<Object> held(popUps[0]->Owner());
    Run(0.6);
    // The pointers in popUps do not follow an object's destruction, so the handle is asked before
    // popUps[0] is read again.
    ASSERT_TRUE(held);
    EXPECT_TRUE(popUps[0]->isFreaze);
    // The number climbs about 100 units within the first 0.6 s and then freezes: the next second
    // must add nothing. By 2.1 s it is gone.
    const float rise = Where(*popUps[0]).y - start.y;
    EXPECT_NEAR(rise, 100.0f, 8.0f);
    Run(1.0);
    EXPECT_EQ(Where(*popUps[0]).y - start.y, rise);
    Run(0.5);
    EXPECT_FALSE(held);
}

TEST_F(BattlePopUpTest, ANumberGoesAtOnceWithItsEnemy) {
    ui->SetBattlePopUP("<sprite name=fire>     80", 0xFFFFFFFFu, *enemy, {0, 100});
    auto popUps = PopUps();
    ASSERT_EQ(popUps.size(), 1u);
    // The extra offset of 100 comes on top of the random 350 to 450, so the lowest possible height
    // is 450.
    EXPECT_GE(popUps[0]->offsetVec.y, 450.0f);
    // The shadow keeps the icon's room without drawing it again.
    EXPECT_EQ(popUps[0]->Shadow()->GetText(), "<sprite name=fire>     80");
    EXPECT_FALSE(popUps[0]->Shadow()->DrawsSprites());
    // It is one dark colour, whatever colours the number's own words take.
    ui->SetBattlePopUP("<color=\"yellow\">CRITICAL</color>\n80", 0xFFFFFFFFu, *enemy);
    // Taking back() as the newest pop-up relies on the list coming in order of creation.
    EXPECT_EQ(PopUps().back()->Shadow()->GetText(), "CRITICAL\n80");
    Engine::Handle<Object> held(popUps[0]->Owner());
    Object::DestroyImmediate(*enemy);
    // Two frames are far less than the number's own life, so its going must come from the enemy's.
    Frame();
    Frame();
    EXPECT_FALSE(held);
}

TEST_F(BattlePopUpTest, ANewMoveBannerReplacesTheOldAndADisasterStaysLongerUnderItsHeading) {
    battle->View().movePanel("Tackle", Quarn::Battle::BattleView::MoveType::Normal);
    EnemyMovePanel* first = EnemyMovePanel::LastMovePanel();
    ASSERT_NE(first, nullptr);
    Engine::Handle<Object> firstObject(first->Owner());
    Run(0.5);
    battle->View().movePanel("Glacial Breath", Quarn::Battle::BattleView::MoveType::Disaster);
    EnemyMovePanel* second = EnemyMovePanel::LastMovePanel();
    ASSERT_NE(second, nullptr);
    // No frame has run since the second banner was raised, so the first has to be destroyed within
    // that call.
    EXPECT_FALSE(firstObject);
    Engine::Handle<Object> secondObject(second->Owner());
    Frame();
    auto* label = second->Owner().FindDeep("MoveText")->GetComponent<Engine::Ui::Label>();
    EXPECT_EQ(label->GetText(), "Calamity!\nGlacial Breath");
    // The first banner's wait ends inside the second's, and leaves it alone.
    Run(2.0);
    EXPECT_TRUE(secondObject);
    // The second banner is still up after 2 s and gone by 5.2 s. LastMovePanel must then give null
    // and not the destroyed banner.
    Run(3.2);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(EnemyMovePanel::LastMovePanel(), nullptr);
}
