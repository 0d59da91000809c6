/*
 * Puts shared pieces into the scene being built: models from content, the player's managers and
 * the effect holder. The functions keep no state and hand nothing back, so a caller that needs a
 * piece later has to look it up.
 */
#include "start/ScenePieces.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "items/ItemGen.h"
#include "items/loot/LootManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "player/PlayerManager.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/skills/SkillManager.h"

namespace Hollowmere {

void Place(std::string_view model, const char* name, glm::vec3 at, float yaw, std::string_view state) {
    // The yaw goes in as the middle Euler angle, in radians: 20 degrees becomes about 0.349 about
    // y.
    Engine::Object* o = Engine::Templates::Instantiate("Models/" + std::string(model), at,
                                                       glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
    if (!o) return;
    o->SetName(name);
    if (auto* animator = o->GetComponent<Engine::Animator>(); animator && !state.empty()) animator->Play(state);
}

void AddPlayerManagers(Engine::Object& manager) {
    manager.AddComponent<PlayerManager>();
    manager.AddComponent<Quarn::Skill::SkillManager>();
    manager.AddComponent<ItemGen>();
    manager.AddComponent<Quarn::Item::Loot::LootManager>();
}

void MakeEffectHolder() {
    Engine::Object& effects = Engine::Object::Create(PlayerEffectHook::kTag);
    effects.SetTag(PlayerEffectHook::kTag);
    effects.AddComponent<PlayerEffectHook>();
}

}  // namespace Hollowmere
