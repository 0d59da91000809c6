#include "field/objects/ObjectKinds.h"

#include "field/FieldItem.h"
#include "field/chests/ArtifactCube.h"
#include "field/chests/BeatingChest.h"
#include "field/chests/FieldChest.h"
#include "field/objects/FieldCampFire.h"
#include "field/objects/FieldDungeonCrystal.h"
#include "field/objects/FieldDungeonLostDrop.h"
#include "field/objects/FieldEventSymbol.h"
#include "field/objects/FieldExit.h"
#include "field/objects/FieldHugeWoods.h"
#include "field/objects/FieldManaTree.h"
#include "field/objects/FieldSceneHelpers.h"
#include "field/objects/FieldWarpRune.h"
#include "field/scene/FieldKindRegistry.h"

namespace Quarn::Field {

using Scene::DesignerParams;
using Scene::FieldKindRegistry;

void RegisterObjectKinds() {
    FieldKindRegistry::Register<FieldChest>("FieldChest", [](FieldChest& chest, DesignerParams& p) {
        chest.prefabPath = p.Text("prefabPath");
        chest.useSceneParam = p.Flag("useSceneParam", false);
        chest.spawnRate = p.Float("spawnRate", 1.0f);
        chest.param.rarity = p.Int("rarity", 0);
        chest.param.level = p.Int("level", 0);
        chest.param.difficulty = p.Int("difficulty", 0);
        chest.param.seed = p.Int("seed", 0);
        chest.param.trapType = static_cast<G::LockTrapType>(p.Int("trapType", 0));
    });
    FieldKindRegistry::Register<BeatingChest>(
        "BeatingChest", [](BeatingChest& chest, DesignerParams& p) { chest.openSpeed = p.Float("openSpeed", 2.5f); });
    FieldKindRegistry::Register<ArtifactCube>("ArtifactCube", [](ArtifactCube& cube, DesignerParams& p) {
        cube.prefabPath = p.Text("prefabPath", ArtifactCube::kPrefabPath);
        cube.useSceneParam = p.Flag("useSceneParam", false);
        cube.spawnRate = p.Float("spawnRate", 0.25f);
        cube.param.level = p.Int("level", 0);
    });
    FieldKindRegistry::Register<FieldItem>("FieldItem");
    FieldKindRegistry::Register<FieldHugeWoods>(
        "FieldHugeWoods", [](FieldHugeWoods& woods, DesignerParams& p) { woods.prefabPath = p.Text("prefabPath"); });
    FieldKindRegistry::Register<FieldCampFire>(
        "FieldCampFire", [](FieldCampFire& fire, DesignerParams& p) { fire.craftUIPrefab = p.Text("craftUIPrefab"); });
    FieldKindRegistry::Register<FieldDungeonCrystal>("FieldDungeonCrystal",
                                                     [](FieldDungeonCrystal& crystal, DesignerParams& p) {
                                                         crystal.prefabPath = p.Text("prefabPath");
                                                         crystal.spawnRate = p.Float("spawnRate", 1.0f);
                                                     });
    FieldKindRegistry::Register<FieldDungeonLostDrop>("FieldDungeonLostDrop");
    FieldKindRegistry::Register<FieldEventSymbol>("FieldEventSymbol", [](FieldEventSymbol& symbol, DesignerParams& p) {
        symbol.prefabPath = p.Text("prefabPath");
        symbol.useSceneParam = p.Flag("useSceneParam", false);
        symbol.spawnRate = p.Float("spawnRate", 1.0f);
        symbol.param.rarity = p.Int("rarity", 0);
    });
    FieldKindRegistry::Register<FieldExit>("FieldExit");
    FieldKindRegistry::Register<FieldManaTree>("FieldManaTree", [](FieldManaTree& tree, DesignerParams& p) {
        tree.prefabPath = p.Text("prefabPath");
        tree.useSceneParam = p.Flag("useSceneParam", false);
        tree.spawnRate = p.Float("spawnRate", 1.0f);
        tree.param.modelPath = p.Text("modelPath");
    });
    FieldKindRegistry::Register<FieldWarpRune>("FieldWarpRune", [](FieldWarpRune& rune, DesignerParams& p) {
        rune.prefabPath = p.Text("prefabPath");
        rune.param.targetSceneName = p.Text("targetSceneName");
        rune.param.targetFieldName = p.Text("targetFieldName");
        rune.param.targetReadableName = p.Text("targetReadableName");
        rune.param.lightRange = p.Float("lightRange", 0.0f);
        rune.param.lightIntensity = p.Float("lightIntensity", 0.0f);
        rune.param.unlockFlag = p.Text("unlockFlag");
        rune.param.readbaleTargetPlaceName = p.Text("readbaleTargetPlaceName");
    });
    FieldKindRegistry::Register<DestroySelfOnStart>("DestroySelfOnStart");
    FieldKindRegistry::Register<DummyFieldPlayer>("DummyFieldPlayer");
}

}  // namespace Quarn::Field
