/*
 * Runs the battle's effects in a started player scene and checks where they appear, how large they
 * are, what sound goes with them and when they are gone. Most tests make an enemy, hand it to the
 * battle, trigger an effect through the battle or the effect helpers, then run the scene's time
 * forward and look again. Lifetimes are bracketed by one check shortly before the end and one
 * shortly after. The choice and placing of a hit's burst are also tested as plain calls, without
 * playing anything.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/sound/SpeakerPaths.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/EffectComponents.h"
#include "battle/presentation/EffectLibrary.h"
#include "battle/presentation/EffectPaths.h"
#include "battle/presentation/EffectSpawner.h"
#include "battle/presentation/NormalAttackEffect.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "platform/model/ModelLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerSceneTest.h"
#include "ui/VisualEffectUtil.h"

using Engine::Object;
using Quarn::VisualEffect::EffectPaths;
using Quarn::VisualEffect::EffectSpawner;

namespace {

const std::filesystem::path kContent = std::filesystem::path(HM_SOURCE_DIR) / "content";

// A started scene with the game's own effects (their shapes are left out: they take seconds to build), and an enemy of
// the base behaviour on the map.
class BattlePresentationTest : public PlayerScene::Test {
  protected:
    // The effects must be loaded before a test spawns one, since they are made from the templates
    // this content registers. An empty result from Load counts as success.
    void Arrange() override {
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
        ASSERT_TRUE(Quarn::VisualEffect::EffectLibrary::Load(kContent / "effects" / "effects.yaml").empty());
    }
    // The enemy has no collider and its camera point no Camera; a test that needs one adds it. The
    // position matters to the burst test, which expects its hits at x 10 and z 20, and the camera
    // point is looked up by its name.
    EnemyMapObject& MakeEnemy() {
        Object& object = Object::Create("Enemy");
        object.SetPosition({10, 0, 20});
        EnemyMapObject& e = object.AddComponent<EnemyMapObject>();
        e.maxHP = e.hp = 500;
        e.attack = 1;
        e.expireTime = static_cast<std::int32_t>(Now() + 1000);
        object.AddComponent<EnemyBattleLogic>();
        Object::Create("CameraPoint", &object).SetLocalPosition({0, 1.5f, 1.9f});
        return e;
    }
    // Counts over the whole world, so an effect left under any parent, or under none, is found.
    static std::size_t LivingEffects() {
        return Engine::World::Get().FindObjectsOfType<Quarn::VisualEffect::ParticleEffect>().size();
    }
};

}  // namespace

TEST_F(BattlePresentationTest, EachAttributeHasItsBurstAndSoundAndTheRestTakeTheDefault) {
    Quarn::Battle::NormalAttackEffect effect(*battle);
    const struct {
        const char* attribute;
        const char* path;
        const char* sound;
    } cases[] = {
        {"fire", EffectPaths::HitFire, SpeakerPaths::fireSE},
        {"Wind", EffectPaths::HitWind, SpeakerPaths::windSE},
        {"ELECTRO", EffectPaths::HitElectro, SpeakerPaths::electroSE},
        {"water", EffectPaths::HitWater, SpeakerPaths::waterSE},
        {"slash", EffectPaths::HitSlash, SpeakerPaths::slashSE},
        {"blow", EffectPaths::HitBlow, SpeakerPaths::blowSE},
        {"thrust", EffectPaths::HitThrust, SpeakerPaths::thrustSE},
        {"ice", EffectPaths::HitDefault, SpeakerPaths::darkSE},
        {"light", EffectPaths::HitDefault, SpeakerPaths::darkSE},
        {"ground", EffectPaths::HitDefault, SpeakerPaths::darkSE},
        {"", EffectPaths::HitDefault, SpeakerPaths::darkSE},
    };
    for (const auto& c : cases) {
        const auto choice = effect.Choose(c.attribute);
        EXPECT_EQ(*choice.effect, c.path) << c.attribute;
        // The sound is a C string, so its characters are compared and not its address.
        EXPECT_STREQ(choice.sound, c.sound) << c.attribute;
    }
    // Every template the bursts name is made by the content.
    for (const auto& known : Quarn::VisualEffect::EffectLibrary::KnownEffects())
        EXPECT_TRUE(Engine::Templates::Has(known.path)) << known.name;
}

TEST_F(BattlePresentationTest, AHitBurstsOverTheFirstColliderAtTheSizeOfTheMapOrTheField) {
    using Effect = Quarn::Battle::NormalAttackEffect;
    // A map enemy 13 times its model's size, as the figures were made for; one at its model's size; a field.
    const struct {
        bool field;
        float enemyScale;
        float rise, scale;
    } cases[] = {{false, 13.0f, 8.4f, 13.0f},
                 {false, 1.0f, 8.4f / 13.0f, 1.0f},
                 {true, 1.0f, 0.3f, 1.0f},
                 {true, 5.0f, 0.3f, 1.0f}};
    // On the map both figures follow the enemy's scale: the rise is 8.4 / 13 for each unit of
    // scale, so scale 1 gives about 0.65. In a field they are fixed at 0.3 and 1, even for an
    // enemy of scale 5.
    for (const auto& c : cases) {
        const auto place = Effect::PlaceBurst(c.field, c.enemyScale);
        EXPECT_FLOAT_EQ(place.rise, c.rise) << c.field << " " << c.enemyScale;
        EXPECT_FLOAT_EQ(place.scale, c.scale) << c.field << " " << c.enemyScale;
    }

    EnemyMapObject& enemy = MakeEnemy();
    enemy.Owner().SetLocalScale(13.0f);
    Object& body = Object::Create("Body", &enemy.Owner());
    // The local height is divided by the enemy's scale, so the body stands exactly 2 above the
    // ground in the world. The bursts are then expected at 2 + 8.4 = 10.4 on the map and 2 + 0.3 =
    // 2.3 in the field.
    body.SetLocalPosition({0, 2.0f / 13.0f, 0});
    // The burst is placed from the object that holds the collider, not from the enemy's own
    // origin.
    body.AddComponent<Engine::BoxCollider>();
    battle->SetEnemy(&enemy);

    battle->PlayPlayerAttackEffect();
    Object* onMap = battle->AttackEffect().LastEffect();
    ASSERT_NE(onMap, nullptr);
    EXPECT_EQ(onMap->Name(), "hit_dummy");
    const glm::vec3 expected(10, 2 + 8.4f, 20);
    EXPECT_LT(glm::distance(onMap->Position(), expected), 1e-4f);
    EXPECT_EQ(onMap->LocalScale(), glm::vec3(13));
    // This is the sound Choose pairs with the default burst.
    EXPECT_TRUE(speaker.Played(SpeakerPaths::darkSE));

    // A FieldManager in the scene is all that changes between the two hits. The enemy keeps its
    // scale of 13, yet the next burst has scale 1.
    Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
    battle->PlayPlayerAttackEffect();
    Object* inField = battle->AttackEffect().LastEffect();
    ASSERT_NE(inField, nullptr);
    EXPECT_NE(inField, onMap);
    EXPECT_LT(glm::distance(inField->Position(), glm::vec3(10, 2.3f, 20)), 1e-4f);
    EXPECT_EQ(inField->LocalScale(), glm::vec3(1));
    // The map's burst is thrown as far and as large as the enemy stands.
    Frame();
    const auto* big = onMap->GetComponentInChildren<Engine::ParticleSystem>();
    const auto* small = inField->GetComponentInChildren<Engine::ParticleSystem>();
    // Both bursts come from the same kind of hit, so their particle sizes differ only by the
    // scale, 13 to 1.
    EXPECT_FLOAT_EQ(big->Settings().startSize, 13 * small->Settings().startSize);
}

TEST_F(BattlePresentationTest, EffectsGoWhenDoneAndNoneOutlastAHundredBattles) {
    EnemyMapObject& enemy = MakeEnemy();
    Object& mouth = Object::Create("Mouth", &enemy.Owner());
    // The same enemy and mouth serve all the fights, so anything a fight fails to clear away would
    // pile up and pass the limit below.
    for (int fight = 0; fight < 100; ++fight) {
        battle->SetEnemy(&enemy);
        battle->SetBattleMode(true);
        for (int hit = 0; hit < 3; ++hit) battle->PlayPlayerAttackEffect();
        Quarn::VisualEffect::VisualEffectUtil::PlayerHealEffect(true);
        EffectSpawner::PlayMagickCircleEffect(enemy.Owner());
        EffectSpawner::LaunchMissile(enemy.Owner().Position(), {0, 1, 0}, 1.0f);
        Object* breath = EffectSpawner::AttachBreath(mouth);
        ASSERT_NE(breath, nullptr);
        EffectSpawner::StartBreath(*breath);
        Run(0.5);
        EffectSpawner::StopBreath(*breath);
        Object* core = EffectSpawner::BlizzardCoreEffect(enemy.Owner());
        battle->EndBattle();
        // With the 0.5 s of breath, a fight takes 2.5 s. A magic circle lasts about 7 s, so at the
        // end of a fight the circles aged 2.5 and 5 s still turn, while the one aged 7.5 s is
        // gone.
        Run(2.0);
        // The caller's own effect goes when the caller removes it.
        ASSERT_NE(core, nullptr);
        Object::Destroy(*core);
        // At most the circles of the last few fights are still turning.
        ASSERT_LE(LivingEffects(), 4u) << "fight " << fight;
    }
    // Longer than the 7 s of a circle, so even the last fight's effects have run out.
    Run(8.0);
    EXPECT_EQ(LivingEffects(), 0u);
    EXPECT_TRUE(Engine::ParticleSystem::Enabled().empty());
    // Every fight attached a breath to this mouth; a stopped breath must take its object with it,
    // not just fall silent.
    EXPECT_TRUE(mouth.Children().empty());
}

TEST_F(BattlePresentationTest, TheHealRisesBeforeTheBattleCameraOnTheFieldPlayerOrOnTheModel) {
    EnemyMapObject& enemy = MakeEnemy();
    battle->SetEnemy(&enemy);
    battle->SetBattleMode(true);
    Object* heal = Quarn::VisualEffect::VisualEffectUtil::PlayerHealEffect(true);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->Parent(), enemy.Owner().Find("CameraPoint"));
    // The offset is counted from the camera point at (0, 1.5, 1.9), which is not turned here, so
    // the heal starts at (0, 0.2, 2.18) in the enemy's space.
    EXPECT_EQ(heal->LocalPosition(), glm::vec3(0, -1.3f, 0.28f));
    // A turn of -90 degrees about x points the effect's forward axis straight up.
    EXPECT_NEAR(heal->LocalEulerAngles().x, -90.0f, 0.01f);
    EXPECT_TRUE(speaker.Played(SpeakerPaths::healSE));

    // In a field, the field player comes first, in battle too.
    Object& fieldPlayer = Object::Create("FieldPlayer");
    fieldPlayer.AddComponent<Quarn::Field::FieldPlayer>();
    // Made only now, so that the first heal above ran without a field. Battle mode stays on, which
    // shows that the field player wins over the battle camera.
    Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
    heal = Quarn::VisualEffect::VisualEffectUtil::PlayerHealEffect(true);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->Parent(), &fieldPlayer);
    EXPECT_EQ(heal->LocalPosition(), glm::vec3(0));
    // Its first child turns half a turn a second about its forward axis, and the effect goes after 4 s.
    Engine::Handle<Object> held(*heal);
    Run(0.5);
    const glm::quat turn = heal->Child(0)->LocalRotation();
    // 180 degrees a second for 0.5 s is 90; the 7 degrees of tolerance allow for about 0.04 s of
    // timing.
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90.0f, 7.0f);
    // The sign is dropped, so a spin either way about the axis passes.
    EXPECT_NEAR(std::abs(glm::axis(turn).z), 1.0f, 1e-3f);
    Run(3.4);
    // 0.5 + 3.4 = 3.9 s have passed, and the next run makes it 4.1. The handle turns false once
    // the object is gone, which the plain pointer could not tell.
    EXPECT_TRUE(held);
    Run(0.2);
    EXPECT_FALSE(held);
}

TEST_F(BattlePresentationTest, TheBattleCameraShakesAndGoesWithTheBattle) {
    EnemyMapObject& enemy = MakeEnemy();
    CameraManager* cameras = CameraManager::Instance();
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(CameraManager::Instance(), cameras);
    Frame();
    Object* point = enemy.Owner().Find("CameraPoint");
    auto& camera = point->AddComponent<Engine::Camera>();
    // The manager has to hold this camera before the shake, or the shake would go to the main
    // camera and the point would not move.
    cameras->SetBattleCamera(&camera);
    battle->SetEnemy(&enemy);
    battle->SetBattleMode(true);

    const glm::vec3 rest = point->LocalPosition();
    battle->ShakeBattleCamera();
    Run(0.2);
    EXPECT_NE(point->LocalPosition(), rest);
    Run(0.5);
    // The comparison is exact: the shake must put back the very position it started from, or small
    // errors would add up over many shakes.
    EXPECT_EQ(point->LocalPosition(), rest);

    battle->EndBattle();
    EXPECT_EQ(cameras->BattleCamera(), nullptr);
    // The end of the battle removes the Camera component but leaves the point itself, which
    // belongs to the enemy.
    EXPECT_EQ(point->GetComponent<Engine::Camera>(), nullptr);
    // With no battle camera held, the shake falls to the main camera and nothing breaks.
    battle->ShakeBattleCamera();
    // Plays the shake's frames as well, so that a failure after its start would show.
    Run(0.6);
}

TEST_F(BattlePresentationTest, AMissileFliesToItsMarkAndGoesOnArrival) {
    // The flight takes 1 s and the last argument is the missile's scale.
    Object* missile = EffectSpawner::LaunchMissile({0, 1, 0}, {0, 1, 10}, 1.0f, 2.0f);
    ASSERT_NE(missile, nullptr);
    Engine::Handle<Object> held(*missile);
    EXPECT_EQ(missile->Position(), glm::vec3(0, 1, 0));
    EXPECT_EQ(missile->LocalScale(), glm::vec3(2));
    Run(0.5);
    ASSERT_TRUE(held);
    // Halfway through its time the missile must be under way, but the wide range from 2 to 8 does
    // not tie it to an even speed.
    EXPECT_GT(missile->Position().z, 2.0f);
    EXPECT_LT(missile->Position().z, 8.0f);
    Run(0.6);
    EXPECT_FALSE(held);
}

TEST_F(BattlePresentationTest, TheMagicCircleLiesAtTheTargetsFeetAtItsScaleForSevenSeconds) {
    Object& target = Object::Create("Boss");
    target.SetLocalScale(3.0f);
    Object* circle = Quarn::VisualEffect::VisualEffectUtil::PlayMagickCircleEffect(target);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Parent(), &target);
    // The height is in the target's space, so at a scale of 3 the circle lies 0.3 above the
    // target's origin.
    EXPECT_EQ(circle->LocalPosition(), glm::vec3(0, 0.1f, 0));
    EXPECT_EQ(circle->LocalScale(), glm::vec3(3));
    Engine::Handle<Object> held(*circle);
    Run(6.9);
    EXPECT_TRUE(held);
    Run(0.2);
    EXPECT_FALSE(held);
    Object* core = Quarn::VisualEffect::VisualEffectUtil::BlizzardCoreEffect(target);
    ASSERT_NE(core, nullptr);
    // Without a parent the core neither follows the target nor goes with it; the caller has to
    // move and remove it.
    EXPECT_EQ(core->Parent(), nullptr);
    EXPECT_EQ(core->Position(), glm::vec3(1, 1, 1));
}

TEST_F(BattlePresentationTest, AFloatingNumberRisesHalfASecondThenHangsUntilItGoes) {
    Object& number = Object::Create("Number");
    number.AddComponent<DamageText>();
    Engine::Handle<Object> held(number);
    Run(1.0);
    // Taken after the rise has ended, so the check at 1.8 s can ask for exactly the same height.
    // By 2.1 s the number is gone.
    const float top = number.Position().y;
    EXPECT_NEAR(top, 50.0f, 4.0f);
    Run(0.8);
    EXPECT_EQ(number.Position().y, top);
    Run(0.3);
    EXPECT_FALSE(held);
}

TEST_F(BattlePresentationTest, AGlowLiesOverThePartItWrapsAndFollowsIt) {
    // A map enemy at 13 times its size, its body turned, lifted and grown inside it as a model's part is.
    Object& enemy = Object::Create("Enemy");
    enemy.SetPosition({4, 0, -3});
    enemy.SetLocalScale(13.0f);
    Object& torso = Object::Create("torso", &enemy);
    torso.SetLocalPosition({0, 0.66f, 0});
    torso.SetLocalScale(1.35f);
    Object& body = Object::Create("sJ001", &torso);
    body.SetLocalEulerAngles({78, 0, 0});
    Object& glow = Object::Create("Glow", &enemy);
    // The shell hangs under Glow and the body under torso, two branches of the enemy. Copying the
    // body's local values would therefore miss the torso's offset and its scale of 1.35; the shell
    // has to be placed by the body's world matrix.
    auto& follow = Object::Create("Shell", &glow).AddComponent<MeshEffectFollow>();
    follow.SetTarget(&body);
    // Places the shell at once, with no frame run; later moves are picked up by the frame itself.
    follow.Refresh();
    // Compares whole matrices, so position, turn and scale must all agree. The tolerance takes up
    // the rounding of the chained transforms.
    auto same = [](const glm::mat4& a, const glm::mat4& b) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                if (std::abs(a[c][r] - b[c][r]) > 1e-3f) return false;
        return true;
    };
    EXPECT_TRUE(same(follow.Owner().WorldMatrix(), body.WorldMatrix()));

    // The body moves in an animation; by the end of the frame the shell is on it again.
    torso.SetLocalPosition({0, 0.9f, 0.2f});
    body.SetLocalEulerAngles({60, 10, 0});
    Frame();
    EXPECT_TRUE(same(follow.Owner().WorldMatrix(), body.WorldMatrix()));

    // Without its part it stays where it was.
    const glm::vec3 at = follow.Owner().Position();
    // The follower still has this body as its target, so the next frame must cope with a target
    // that no longer exists.
    Object::DestroyImmediate(body);
    Frame();
    EXPECT_EQ(follow.Owner().Position(), at);
}
