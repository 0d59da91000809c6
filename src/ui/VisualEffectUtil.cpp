/*
 * Picks the place where the player can be seen right now and starts the heal spiral there. The
 * places are tried in a fixed order, and the first branch that applies decides, even when it then
 * yields no parent. The other two calls pass straight through to EffectSpawner.
 */
#include "ui/VisualEffectUtil.h"

#include <glm/gtc/quaternion.hpp>

#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "battle/BattleManager.h"
#include "battle/presentation/EffectSpawner.h"
#include "field/FieldManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "player/PlayerManager.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::VisualEffect {
namespace {

// Turns the effect's own +Z axis to its parent's +Y.
const glm::quat kOnItsBack = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));

// A null parent or a failed instantiation gives null, so callers can hand over whatever they found
// without checking it. The position is relative to the parent.
Engine::Object* HealUnder(Engine::Object* parent, const glm::vec3& localPosition) {
    if (!parent) return nullptr;
    Engine::Object* effect = Engine::Templates::Instantiate(G::healEffectPath, parent);
    if (!effect) return nullptr;
    effect->SetLocalPosition(localPosition);
    effect->SetLocalRotation(kOnItsBack);
    return effect;
}

}  // namespace

Engine::Object* VisualEffectUtil::PlayerHealEffect(bool playSE) {
    Engine::Object* effect = nullptr;
    if (Locator::GetFieldManager()) {
        // A field battle too: the field player stands in view there.
        effect = HealUnder(Quarn::Field::FieldManager::PlayerTrans(), glm::vec3(0.0f));
    } else if (BattleManager* battle = Locator::GetBattleManager(); battle && battle->BattleMode()) {
        // The battle camera looks out of the enemy's camera point: the spiral rises just below and in front of it.
        EnemyMapObject* enemy = battle->Enemy();
        Engine::Object* point = enemy ? enemy->Owner().FindDeep("CameraPoint") : nullptr;
        effect = HealUnder(point, {0, -1.3f, 0.28f});
    } else if (PlayerManager* player = Locator::GetPlayerManager()) {
        effect = HealUnder(player->ModelTransform(), glm::vec3(0.0f));
    }
    // Independent of the effect: the sound plays even when no spiral could be placed.
    if (playSE) Locator::GetSpeaker().PlaySound(SpeakerPaths::healSE, 0.4f);
    return effect;
}

Engine::Object* VisualEffectUtil::PlayMagickCircleEffect(Engine::Object& taretTrans) {
    return EffectSpawner::PlayMagickCircleEffect(taretTrans);
}

Engine::Object* VisualEffectUtil::BlizzardCoreEffect(Engine::Object& taretTrans) {
    return EffectSpawner::BlizzardCoreEffect(taretTrans);
}

}  // namespace Quarn::VisualEffect
