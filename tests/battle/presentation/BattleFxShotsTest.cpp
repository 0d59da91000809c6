#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/registry/Locator.h"
#include "battle/presentation/EffectLibrary.h"
#include "battle/presentation/EffectPaths.h"
#include "battle/presentation/EffectSpawner.h"
#include "battle/presentation/NormalAttackEffect.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/LookFiles.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TextureLoader.h"
#include "platform/text/Localization.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"
#include "ui/GameOverUI.h"
#include "ui/battle/DamagePopUP.h"
#include "ui/battle/EnemyMovePanel.h"
#include "worldmap/EnemyMapObject.h"

using Engine::Object;
using Quarn::VisualEffect::EffectPaths;
using Quarn::VisualEffect::EffectSpawner;

namespace {

const std::filesystem::path kContent = std::filesystem::path(HM_SOURCE_DIR) / "content";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An ordinary fight as the battle camera sees it: a slime on a meadow by day, seen from its camera point. Each effect
// is drawn there and saved under battle-fx-shots/ in the test's folder for a look, and must change a fair part of
// the picture, so that an effect that draws nothing (or draws off screen) fails.
class BattleFxShotsTest : public Engine::Testing::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        Engine::Templates::Clear();
        Engine::Tweens::Reset();
        Locator::Reset();
        ASSERT_TRUE(Engine::ModelLibrary::LoadFolder(kContent / "models").empty());
        ASSERT_TRUE(Quarn::VisualEffect::EffectLibrary::Load(kContent / "effects" / "effects.yaml").empty());
        Engine::Localization::Load(kContent / "terms");
        // The icons inside texts, from the built content, as the game's start installs them.
        Engine::Paths::SetContentRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                                      "content");
        Engine::SetInlineSpriteLookup([](std::string_view name) -> std::optional<Engine::Sprite> {
            Engine::SharedTexture texture = Engine::LoadSvgTexture("Icons/" + std::string(name) + ".svg", 64, 64);
            if (!texture) return std::nullopt;
            return Engine::Sprite{texture, {0, 0, 64, 64}, glm::vec4(0.0f)};
        });
        const auto skies = Engine::ReadSkyLooks("skies.yaml", ReadText(kContent / "map" / "skies.yaml"));
        Object& sun = Object::Create("sun");
        skies.at("day").ApplyTo(Engine::Atmosphere::Current());
        skies.at("day").ApplyTo(sun.AddComponent<Engine::Light>());
        Object& ground = Object::Create("ground");
        ground.SetPosition({0, -0.05f, 0});
        ground.AddComponent<Engine::MeshRenderer>(Engine::Testing::Box({60, 0.1f, 60}, {0.50f, 0.66f, 0.34f, 1}));
        enemy_ = Engine::Templates::Instantiate("Models/enemy_slime");
        ASSERT_NE(enemy_, nullptr);
        Object* point = enemy_->FindDeep("CameraPoint");
        ASSERT_NE(point, nullptr);
        camera_ = &point->AddComponent<Engine::Camera>();
        camera_->SetFieldOfView(90);
        std::filesystem::create_directories("battle-fx-shots");
        Run(0.2);
        plain_ = Draw();
    }
    void TearDown() override {
        Engine::SetInlineSpriteLookup(nullptr);
        RenderTest::TearDown();
    }
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Engine::World::Get().Frame(1.0 / 30);
    }
    Engine::Image Draw() {
        return Frame([](Engine::Painter& p) { Engine::Ui::DrawCanvases(p); });
    }
    // The share of pixels that differ clearly from the plain fight.
    float Changed(const Engine::Image& image) const {
        std::size_t changed = 0;
        for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(int(image.rgba[i + c]) - int(plain_.rgba[i + c]));
            changed += d > 40;
        }
        return static_cast<float>(changed) / static_cast<float>(image.width * image.height);
    }
    // What a look would catch: words that do not fit their box, and buttons too small for a finger.
    static void CheckFits(Object& root) {
        Engine::Ui::UpdateLayout();
        for (auto* label : root.GetComponentsInChildren<Engine::Ui::Label>()) {
            if (label->GetText().empty()) continue;
            const Engine::Rect& r = Engine::Ui::Widget::Of(label->Owner()).LayoutRect();
            const glm::vec2 need = label->Measure(label->Wrap() ? r.w : 100000.0f);
            EXPECT_LE(need.x, r.w + 1) << label->Owner().Name() << ": " << label->GetText();
            EXPECT_LE(need.y, r.h + 1) << label->Owner().Name() << ": " << label->GetText();
        }
        for (auto* button : root.GetComponentsInChildren<Engine::Ui::Button>()) {
            const Engine::Rect r = Engine::Ui::Widget::Of(button->Owner()).CanvasRect();
            EXPECT_GE(std::min(r.w, r.h), 96.0f) << button->Owner().Name();
        }
    }
    void Save(const std::string& name, const Engine::Image& image) {
        EXPECT_TRUE(Engine::SavePng(image, "battle-fx-shots/" + name + ".png"));
    }

    Object* enemy_ = nullptr;
    Engine::Camera* camera_ = nullptr;
    Engine::Image plain_;
};

}  // namespace

TEST_F(BattleFxShotsTest, EveryAttributeBurstsOverTheEnemy) {
    Save("plain", plain_);
    const struct {
        const char* name;
        const char* path;
    } hits[] = {
        {"fire", EffectPaths::HitFire},     {"wind", EffectPaths::HitWind},     {"electro", EffectPaths::HitElectro},
        {"water", EffectPaths::HitWater},   {"slash", EffectPaths::HitSlash},   {"blow", EffectPaths::HitBlow},
        {"thrust", EffectPaths::HitThrust}, {"other", EffectPaths::HitDefault},
    };
    for (const auto& hit : hits) {
        Engine::Handle<Object> effect(EffectSpawner::Spawn(hit.path, enemy_->Position() + glm::vec3(0, 0.3f, 0)));
        ASSERT_TRUE(effect) << hit.name;
        Run(0.12);
        const Engine::Image image = Draw();
        Save(std::string("hit-") + hit.name, image);
        EXPECT_GT(Changed(image), 0.01f) << hit.name;
        Run(2.0);
        EXPECT_FALSE(effect) << hit.name << " outlived its burst";
    }
}

TEST_F(BattleFxShotsTest, HealCircleMissileBreathAndBlizzard) {
    Object* circle = EffectSpawner::PlayMagickCircleEffect(*enemy_);
    ASSERT_NE(circle, nullptr);
    Run(1.0);
    Engine::Image image = Draw();
    Save("magic-circle", image);
    EXPECT_GT(Changed(image), 0.02f);
    Object::DestroyImmediate(*circle);

    Object* heal = Engine::Templates::Instantiate(EffectPaths::Heal, camera_->Owner().Parent());
    ASSERT_NE(heal, nullptr);
    heal->SetLocalPosition({0, 1.5f - 1.3f, 1.9f - 0.28f});
    heal->SetLocalEulerAngles({-90, 0, 0});
    Run(0.8);
    image = Draw();
    Save("heal", image);
    EXPECT_GT(Changed(image), 0.01f);
    Object::DestroyImmediate(*heal);

    EffectSpawner::LaunchMissile(enemy_->Position() + glm::vec3(0, 0.4f, 0), camera_->Owner().Position(), 1.0f);
    Run(0.25);
    image = Draw();
    Save("water-missile", image);
    EXPECT_GT(Changed(image), 0.005f);
    Run(1.25);

    Object& mouth = Object::Create("mouth", enemy_);
    mouth.SetLocalPosition({0, 0.35f, 0.3f});
    Object* breath = EffectSpawner::AttachBreath(mouth, EffectPaths::FireBreath);
    ASSERT_NE(breath, nullptr);
    Run(0.1);
    EffectSpawner::StartBreath(*breath);
    Run(0.6);
    image = Draw();
    Save("fire-breath", image);
    EXPECT_GT(Changed(image), 0.05f);
    EffectSpawner::StopBreath(*breath);

    Object* ice = EffectSpawner::AttachBreath(mouth, EffectPaths::IceBreath);
    Run(0.1);
    EffectSpawner::StartBreath(*ice);
    Run(0.6);
    image = Draw();
    Save("ice-breath", image);
    EffectSpawner::StopBreath(*ice);
    Run(1.5);

    Object* core = EffectSpawner::BlizzardCoreEffect(*enemy_);
    ASSERT_NE(core, nullptr);
    core->SetPosition(enemy_->Position() + glm::vec3(0.6f, 0.9f, 0.2f));
    Run(0.8);
    image = Draw();
    Save("blizzard-core", image);
    EXPECT_GT(Changed(image), 0.01f);
}

// The lost fight's window over the battle, in both languages, and the move banners and numbers of an ordinary fight.
TEST_F(BattleFxShotsTest, GameOverWindowAndBattleWords) {
    Quarn::UI::GameOverUI::RegisterTemplate();
    Quarn::UI::EnemyMovePanel::RegisterTemplate();
    DamagePopUP::RegisterTemplate();
    for (auto language : {Engine::Language::English, Engine::Language::Japanese}) {
        Engine::Localization::SetCurrent(language);
        const bool ja = language == Engine::Language::Japanese;
        auto* normal = Quarn::UI::EnemyMovePanel::MakeMovePanel(nullptr, ja ? "体当たり" : "Body Slam",
                                                                Quarn::UI::EnemyMovePanel::MoveType::Normal);
        normal->StartRoutine(normal->Show());
        for (int i = 0; i < 2; ++i) {
            Object* number = Engine::Templates::Instantiate(DamagePopUP::kTemplatePath);
            number->GetComponent<DamagePopUP>()->Init(
                i ? "<color=\"yellow\">CRITICAL</color>\n<sprite name=fire>     128  <sprite name=killer>     " : "47",
                i ? 0xFFFFFFFFu : 0x00FF00FFu, *enemy_, {0, 0});
        }
        Run(0.3);
        Save(std::string("move-panel-") + (ja ? "ja" : "en"), Draw());
        Run(2.0);

        auto* disaster = Quarn::UI::EnemyMovePanel::MakeMovePanel(nullptr, ja ? "氷河の息吹" : "Glacial Breath",
                                                                  Quarn::UI::EnemyMovePanel::MoveType::Disaster);
        disaster->StartRoutine(disaster->Show());
        Run(0.3);
        Save(std::string("disaster-panel-") + (ja ? "ja" : "en"), Draw());
        CheckFits(disaster->Owner());
        Object::DestroyImmediate(disaster->Owner());

        auto* ui = Quarn::UI::GameOverUI::CreateUI();
        ASSERT_NE(ui, nullptr);
        ui->SetSubtitle(Quarn::UI::GameOverUI::GenTranslatedBattleSubtitle(ja ? "スライム" : "Slime"));
        ui->GenButton(ja ? "あきらめる" : "Give up", [] {});
        ui->GenButton(
            ja ? "<sprite name=item_rare_stone> 3 でコンティニュー" : "Continue for <sprite name=item_rare_stone> 3",
            [] {});
        Run(2.2);
        EXPECT_TRUE(ui->BlackoutCompleted());
        const Engine::Image image = Draw();
        Save(std::string("game-over-") + (ja ? "ja" : "en"), image);
        CheckFits(ui->Owner());
        EXPECT_GT(Changed(image), 0.5f);
        Object::DestroyImmediate(ui->Owner());
        Run(0.1);
    }
}

// On the world map the enemy stands 13 times its size and the camera point with it; the burst grows to match.
TEST_F(BattleFxShotsTest, OnTheMapTheBurstGrowsWithTheEnemy) {
    enemy_->SetLocalScale(13.0f);
    Run(0.1);
    plain_ = Draw();
    Engine::Handle<Object> effect(
        EffectSpawner::Spawn(EffectPaths::HitElectro, enemy_->Position() + glm::vec3(0, 8.4f, 0), 13.0f));
    ASSERT_TRUE(effect);
    Run(0.12);
    const Engine::Image image = Draw();
    Save("hit-electro-map", image);
    EXPECT_GT(Changed(image), 0.01f);
}

// A dragon breathes from its mouth point along the mouth's forward, at the camera that faces it.
TEST_F(BattleFxShotsTest, ADragonBreathesFireFromItsMouth) {
    Object::DestroyImmediate(*enemy_);
    Object* dragon = Engine::Templates::Instantiate("Models/enemy_ancient_dragon");
    ASSERT_NE(dragon, nullptr);
    Object* point = dragon->FindDeep("CameraPoint");
    Object* mouth = dragon->FindDeep("mouth");
    ASSERT_NE(point, nullptr);
    ASSERT_NE(mouth, nullptr);
    camera_ = &point->AddComponent<Engine::Camera>();
    camera_->SetFieldOfView(90);
    // The breath's motion, held where the head has come down to breathe.
    auto* animator = dragon->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->Play("Skill1");
    animator->SetSpeed(1.0f);
    animator->Advance(0.5f * animator->StateLength("Skill1"));
    animator->SetSpeed(0.0f);
    Run(0.1);
    plain_ = Draw();
    Object* breath = EffectSpawner::AttachBreath(*mouth, EffectPaths::FireBreath);
    ASSERT_NE(breath, nullptr);
    Run(0.1);
    EffectSpawner::StartBreath(*breath);
    Run(0.7);
    const Engine::Image image = Draw();
    Save("dragon-fire-breath", image);
    EXPECT_GT(Changed(image), 0.05f);
}

// Every enemy and boss from its own camera point, on the meadow by day: it must stand in the free middle of the
// picture, between the enemy's panel at the top and the command bar below, and fill a fair share of it without
// spilling far over.
TEST_F(BattleFxShotsTest, EveryEnemyFillsTheMiddleOfItsCloseUp) {
    Object::DestroyImmediate(*enemy_);
    enemy_ = nullptr;
    std::vector<std::string> models;
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "models"))
        if (entry.path().stem().string().starts_with("enemy_")) models.push_back(entry.path().stem().string());
    std::sort(models.begin(), models.end());
    ASSERT_GE(models.size(), 20u);
    for (const std::string& model : models) {
        Object* boss = Engine::Templates::Instantiate("Models/" + model);
        ASSERT_NE(boss, nullptr) << model;
        Object* point = boss->FindDeep("CameraPoint");
        ASSERT_NE(point, nullptr) << model;
        // Only the boss itself counts, not its shadow on the ground.
        for (auto* mesh : boss->GetComponentsInChildren<Engine::MeshRenderer>()) mesh->Material().castsShadow = false;
        auto& camera = point->AddComponent<Engine::Camera>();
        camera.SetFieldOfView(90);
        camera.SetDepth(1);
        // The close-up's own light, as the game makes it.
        const float key = EnemyMapObject::BattleKeyLight(Engine::Light::Current());
        auto& light = point->AddComponent<Engine::Light>();
        light.SetImportant(true);
        light.SetIntensity(key);
        Run(0.5);
        const Engine::Image shot = Draw();
        Save("close-up-" + model, shot);
        // The same view without the boss.
        for (auto* mesh : boss->GetComponentsInChildren<Engine::MeshRenderer>()) mesh->SetEnabled(false);
        const Engine::Image empty = Draw();
        auto changedIn = [&](float top, float bottom) {
            std::size_t changed = 0, all = 0;
            for (int y = static_cast<int>(top * shot.height); y < static_cast<int>(bottom * shot.height); ++y)
                for (int x = 0; x < shot.width; ++x, ++all) {
                    const std::size_t i = (static_cast<std::size_t>(y) * shot.width + x) * 4;
                    int d = 0;
                    for (int c = 0; c < 3; ++c) d += std::abs(int(shot.rgba[i + c]) - int(empty.rgba[i + c]));
                    changed += d > 30;
                }
            return static_cast<float>(changed) / static_cast<float>(std::max<std::size_t>(all, 1));
        };
        // The enemy's panel ends at 28 % of the height, the command bar begins at 80 %. The enemies cover 12 to 30 %
        // of the band between; the tri-fish lord seen head on from 5 m covered 8 %, a snow wolf from 2.6 m 4 %.
        const float middle = changedIn(0.28f, 0.80f), above = changedIn(0.0f, 0.28f);
        std::printf("%s: middle %.2f, above %.2f\n", model.c_str(), middle, above);
        EXPECT_GT(middle, 0.11f) << model << " is small in its close-up";
        EXPECT_LT(above, 0.25f) << model << " stands behind the enemy's panel";
        Object::DestroyImmediate(*boss);
    }
}
