/*
 * Gives characters, doors, traps, watchers and a few engine components their names in the
 * registry, with functions that copy the designer's values into them. Values are read with the
 * component's present one as the fallback, so a missing key leaves it as it was. Enumerations of
 * characters and doors come by member name through EnumParam, which throws SceneError for a name
 * it does not know. RegisterFieldKinds calls the one function here that is visible outside.
 */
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
#include "field/watch/VirtureAggressiveEnemyStopper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Enum.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"

namespace Quarn::Field::Scene {

namespace {

// An enumeration given by its member's name; left out, the fallback.
template <class E>
E EnumParam(DesignerParams& params, std::string_view key, E fallback) {
    // Tested first, since the empty text of a missing key would otherwise be looked up as a
    // member's name. Has does not mark the key as read; the Text call below does.
    if (!params.Has(key)) return fallback;
    const std::string name = params.Text(key);
    if (auto value = Engine::ParseEnum<E>(name)) return *value;
    throw SceneError(params.Where() + ": '" + std::string(key) + "' has no member '" + name + "'");
}

void ConfigureNPC(FieldNPC& npc, DesignerParams& params) {
    npc.prefabPath = params.Text("prefabPath", npc.prefabPath);
    npc.useSceneParam = params.Flag("useSceneParam", npc.useSceneParam);
    npc.spawnRate = params.Float("spawnRate", npc.spawnRate);
    FieldNPC::Param& p = npc.param;
    p.npcType = EnumParam(params, "npcType", p.npcType);
    p.enemyType = EnumParam(params, "enemyType", p.enemyType);
    p.uniqueNPC = EnumParam(params, "uniqueNPC", p.uniqueNPC);
    p.seed = params.Int("seed", p.seed);
    p.level = params.Int("level", p.level);
    p.rarity = params.Int("rarity", p.rarity);
    p.speed = params.Float("speed", p.speed);
    // An NPC with an enemyType other than none counts as an enemy unless the file says otherwise:
    // with no isEnemy key the fallback is then true, while an isEnemy of false still wins.
    // enemyType must therefore be read before this line.
    p.isEnemy = params.Flag("isEnemy", p.isEnemy || p.enemyType != G::EnemyType::none);
    p.modelPath = params.Text("modelPath", p.modelPath);
}

void ConfigureDoor(Trap::FieldLockableDoor& door, DesignerParams& params) {
    door.prefabPath = params.Text("prefabPath", door.prefabPath);
    door.useSceneParam = params.Flag("useSceneParam", door.useSceneParam);
    door.spawnRate = params.Float("spawnRate", door.spawnRate);
    Trap::FieldLockableDoor::Param& p = door.param;
    p.isOpen = params.Flag("isOpen", p.isOpen);
    p.isLocked = params.Flag("isLocked", p.isLocked);
    p.level = params.Int("level", p.level);
    p.trapType = EnumParam(params, "trapType", p.trapType);
    // The key is spelt as the field is, and files must give it in that form; FieldChest reads
    // difficulty instead.
    p.difficuly = params.Int("difficuly", p.difficuly);
}

}  // namespace

// The characters, enemies, doors, traps and watchers of the fields.
void RegisterEnemyFieldKinds() {
    // The registry wraps ConfigureNPC so that it can be called with a plain Engine::Component,
    // which is cast back to FieldNPC.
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
    // These take no designer's values, so a parameter given to one of them is left unread.
    FieldKindRegistry::Register<SacredWatchrObserver>("SacredWatchrObserver");
    FieldKindRegistry::Register<VirtureAggressiveEnemyStopper>("VirtureAggressiveEnemyStopper");
    FieldKindRegistry::Register<Spawner>("Spawner");

    // The engine's pieces these need: the walker of a character, the obstacle of a door, the voice of a fire.
    FieldKindRegistry::Register<Engine::NavAgent>("NavAgent", [](Engine::NavAgent& agent, DesignerParams& params) {
        // Each setter runs even when its key is missing, and then sets the value the agent already
        // had.
        agent.SetSpeed(params.Float("speed", agent.Speed()));
        agent.SetAcceleration(params.Float("acceleration", agent.Acceleration()));
        agent.SetAngularSpeed(params.Float("angularSpeed", agent.AngularSpeed()));
        agent.SetStoppingDistance(params.Float("stoppingDistance", agent.StoppingDistance()));
    });
    FieldKindRegistry::Register<Engine::NavObstacle>("NavObstacle",
                                                     [](Engine::NavObstacle& obstacle, DesignerParams& params) {
                                                         // The key is center, though the methods say Centre.
                                                         // A list of any other length than three throws.
                                                         obstacle.SetCentre(params.Vec3("center", obstacle.Centre()));
                                                         obstacle.SetSize(params.Vec3("size", obstacle.Size()));
                                                     });
    FieldKindRegistry::Register<Engine::AudioSource>("AudioSource", [](Engine::AudioSource& source, DesignerParams& params) {
        // The clip has no fallback to write back as volume and loop do, so SetClip is called only
        // when a file names one.
        if (params.Has("clip")) source.SetClip(params.Text("clip"));
        source.SetVolume(params.Float("volume", source.Volume()));
        source.SetLoop(params.Flag("loop", source.Loop()));
    });
}

}  // namespace Quarn::Field::Scene
