#include "field/npc/FieldEnemyBehaviour.h"
#include "field/npc/FieldNPC.h"
#include "field/scene/FieldKindRegistry.h"
#include "field/scene/SceneError.h"
#include "field/trap/DamageArea.h"
#include "field/trap/FieldFlameThrower.h"
#include "field/trap/FieldLockableDoor.h"
#include "field/trap/FireTrap.h"
#include "field/watch/SacredWatchrObserver.h"
#include "field/watch/Spawner.h"
#include "platform/core/Enum.h"

namespace Quarn::Field::Scene {

namespace {

// An enumeration given by its member's name; left out, the fallback.
template <class E>
E EnumParam(DesignerParams& params, std::string_view key, E fallback) {
    if (!params.Has(key)) return fallback;
    const std::string name = params.Text(key);
    if (auto value = Engine::ParseEnum<E>(name)) return *value;
    throw SceneError(params.Where() + ": '" + std::string(key) + "' has no member '" + name + "'");
}

void ConfigureNPC(FieldNPC& npc, DesignerParams& params) {
    npc.prefabPath = params.Text("prefabPath", npc.prefabPath);
    npc.useSceneParam = params.Flag("useSceneParam", false);
    npc.spawnRate = params.Float("spawnRate", 1.0f);
    FieldNPC::Param& p = npc.param;
    p.npcType = EnumParam(params, "npcType", p.npcType);
    p.enemyType = EnumParam(params, "enemyType", p.enemyType);
    p.uniqueNPC = EnumParam(params, "uniqueNPC", p.uniqueNPC);
    p.seed = params.Int("seed", p.seed);
    p.level = params.Int("level", p.level);
    p.rarity = params.Int("rarity", p.rarity);
    p.speed = params.Float("speed", p.speed);
    p.isEnemy = params.Flag("isEnemy", p.enemyType != G::EnemyType::none);
    p.modelPath = params.Text("modelPath", p.modelPath);
}

void ConfigureDoor(Trap::FieldLockableDoor& door, DesignerParams& params) {
    door.prefabPath = params.Text("prefabPath", door.prefabPath);
    door.useSceneParam = params.Flag("useSceneParam", false);
    door.spawnRate = params.Float("spawnRate", 1.0f);
    Trap::FieldLockableDoor::Param& p = door.param;
    p.isOpen = params.Flag("isOpen", p.isOpen);
    p.isLocked = params.Flag("isLocked", p.isLocked);
    p.level = params.Int("level", p.level);
    p.trapType = EnumParam(params, "trapType", p.trapType);
    p.difficuly = params.Int("difficuly", p.difficuly);
}

}  // namespace

// The characters, enemies, doors, traps and watchers of the fields.
void RegisterEnemyFieldKinds() {
    FieldKindRegistry::Register<FieldNPC>("FieldNPC", ConfigureNPC);
    FieldKindRegistry::Register<FieldEnemyBehaviour>("FieldEnemyBehaviour");
    FieldKindRegistry::Register<Trap::FieldLockableDoor>("FieldLockableDoor", ConfigureDoor);
    FieldKindRegistry::Register<Trap::DamageArea>("DamageArea");
    FieldKindRegistry::Register<Trap::FieldFlameThrower>(
        "FieldFlameThrower", [](Trap::FieldFlameThrower& thrower, DesignerParams& params) {
            thrower.triggerPeriod = params.Int("triggerPeriod", thrower.triggerPeriod);
            thrower.fireLietime = params.Float("fireLietime", thrower.fireLietime);
        });
    FieldKindRegistry::Register<Trap::FireTrap>("FireTrap", [](Trap::FireTrap& fire, DesignerParams& params) {
        fire.fireSound = params.Text("fireSound", fire.fireSound);
        fire.damageSound = params.Text("damageSound", fire.damageSound);
    });
    FieldKindRegistry::Register<SacredWatchrObserver>("SacredWatchrObserver");
    FieldKindRegistry::Register<Spawner>("Spawner");
}

}  // namespace Quarn::Field::Scene
