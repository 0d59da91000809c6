/*
 * Answers a hit by the player with a sound and a burst over the enemy. PlayAttackEffect takes the
 * attribute name from the driver, Choose turns it into a template and a sound, and PlaceBurst
 * works out height and size. EffectSpawner then makes the burst, and a handle to it is kept until
 * the next one replaces it.
 */
#include "battle/presentation/NormalAttackEffect.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "battle/BattleManager.h"
#include "battle/presentation/EffectPaths.h"
#include "battle/presentation/EffectSpawner.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Battle {

using Quarn::VisualEffect::EffectPaths;

NormalAttackEffect::NormalAttackEffect(BattleManager& driver)
    : fireEffect(EffectPaths::HitFire),
      windEffect(EffectPaths::HitWind),
      electroEffect(EffectPaths::HitElectro),
      waterEffect(EffectPaths::HitWater),
      slashEffect(EffectPaths::HitSlash),
      blowEffect(EffectPaths::HitBlow),
      thrustEffect(EffectPaths::HitThrust),
      dummyEffect(EffectPaths::HitDefault),
      driver_(driver) {}

// The result points at this object's own path strings, so it must not outlive the object, and a
// path set later shows through it.
NormalAttackEffect::Choice NormalAttackEffect::Choose(const std::string& attributeName) const {
    const auto type = Engine::ParseEnum<G::AttributeType>(attributeName, true);
    // A name that parses to no attribute, such as an empty one, ends here.
    if (!type) return {&dummyEffect, SpeakerPaths::darkSE};
    switch (*type) {
        case G::AttributeType::fire:
            return {&fireEffect, SpeakerPaths::fireSE};
        case G::AttributeType::wind:
            return {&windEffect, SpeakerPaths::windSE};
        case G::AttributeType::electro:
            return {&electroEffect, SpeakerPaths::electroSE};
        case G::AttributeType::water:
            return {&waterEffect, SpeakerPaths::waterSE};
        case G::AttributeType::slash:
            return {&slashEffect, SpeakerPaths::slashSE};
        case G::AttributeType::blow:
            return {&blowEffect, SpeakerPaths::blowSE};
        case G::AttributeType::thrust:
            return {&thrustEffect, SpeakerPaths::thrustSE};
        default:
            return {&dummyEffect, SpeakerPaths::darkSE};
    }
}

NormalAttackEffect::Placement NormalAttackEffect::PlaceBurst(bool field, float enemyScale) {
    if (field) return {kFieldRise, kFieldScale};
    // On the map an enemy at scale 6.5 has a share of 0.5, so its burst rises 4.2 and has scale
    // 6.5. A field battle has returned already and ignores the enemy's scale.
    const float share = enemyScale / kMapEnemyScale;
    return {kMapRise * share, kMapScale * share};
}

void NormalAttackEffect::PlayAttackEffect() {
    const Choice choice = Choose(driver_.BestAttributeTypeName());
    // The sound comes before the enemy is looked up, so a hit without an enemy is still heard;
    // last_ then keeps the earlier burst.
    Locator::GetSpeaker().PlaySound(choice.sound, kHitVolume);
    EnemyMapObject* enemy = driver_.Enemy();
    if (!enemy) return;
    Engine::Object* anchor = &enemy->Owner();
    // The collider only moves the burst's position; its size still follows the enemy's root
    // object.
    if (auto* collider = enemy->Owner().GetComponentInChildren<Engine::Collider>()) anchor = &collider->Owner();
    const Placement place = PlaceBurst(BattleManager::IsFieldBattle(), enemy->Owner().LossyScale().y);
    const glm::vec3 at = anchor->Position() + glm::vec3(0, place.rise, 0);
    Engine::Object* effect = Quarn::VisualEffect::EffectSpawner::Spawn(*choice.effect, at, place.scale);
    last_ = effect ? Engine::Handle<Engine::Object>(*effect) : Engine::Handle<Engine::Object>();
}

}  // namespace Quarn::Battle
