/*
 * Ties chests, runes, trees and similar field components to the names that files use for them, and
 * copies the designer's values into their fields. The configure functions read a key with the
 * component's present value as the fallback, so a key left out changes nothing, and a second set
 * of values overrides only what it gives. Values are taken in the order written: one of the wrong
 * kind throws SceneError and leaves the fields read before it already changed.
 */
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
#include "field/objects/FieldPost.h"
#include "field/objects/FieldSceneHelpers.h"
#include "field/objects/FieldWarpRune.h"
#include "field/scene/FieldKindRegistry.h"

namespace Quarn::Field {

using Scene::DesignerParams;
using Scene::FieldKindRegistry;

// The functions passed here capture nothing, because the registry keeps them long after this call
// returns. A second call replaces the entries with equal ones.
void RegisterObjectKinds() {
    FieldKindRegistry::Register<FieldChest>("FieldChest", [](FieldChest& chest, DesignerParams& p) {
        chest.prefabPath = p.Text("prefabPath", chest.prefabPath);
        chest.useSceneParam = p.Flag("useSceneParam", chest.useSceneParam);
        chest.spawnRate = p.Float("spawnRate", chest.spawnRate);
        chest.param.rarity = p.Int("rarity", chest.param.rarity);
        chest.param.level = p.Int("level", chest.param.level);
        chest.param.difficulty = p.Int("difficulty", chest.param.difficulty);
        chest.param.seed = p.Int("seed", chest.param.seed);
        // Read as a whole number and cast to the enumeration, so a file gives the member's value,
        // not its name. A name here throws, unlike the door's trapType, which EnumParam reads by
        // name.
        chest.param.trapType = static_cast<G::LockTrapType>(p.Int("trapType", static_cast<int>(chest.param.trapType)));
    });
    // Takes none of FieldChest's keys, so a prefabPath or rarity given to a BeatingChest stays
    // among the unread keys.
    FieldKindRegistry::Register<BeatingChest>("BeatingChest", [](BeatingChest& chest, DesignerParams& p) {
        chest.openSpeed = p.Float("openSpeed", chest.openSpeed);
    });
    FieldKindRegistry::Register<ArtifactCube>("ArtifactCube", [](ArtifactCube& cube, DesignerParams& p) {
        cube.prefabPath = p.Text("prefabPath", cube.prefabPath);
        cube.useSceneParam = p.Flag("useSceneParam", cube.useSceneParam);
        cube.spawnRate = p.Float("spawnRate", cube.spawnRate);
        cube.param.level = p.Int("level", cube.param.level);
    });
    // Without a function here the kind's configure stays empty. Calling an empty std::function
    // throws, so whoever applies the values must test it first.
    FieldKindRegistry::Register<FieldItem>("FieldItem");
    FieldKindRegistry::Register<FieldHugeWoods>("FieldHugeWoods", [](FieldHugeWoods& woods, DesignerParams& p) {
        woods.prefabPath = p.Text("prefabPath", woods.prefabPath);
    });
    FieldKindRegistry::Register<FieldCampFire>("FieldCampFire", [](FieldCampFire& fire, DesignerParams& p) {
        fire.craftUIPrefab = p.Text("craftUIPrefab", fire.craftUIPrefab);
    });
    FieldKindRegistry::Register<FieldDungeonCrystal>("FieldDungeonCrystal",
                                                     [](FieldDungeonCrystal& crystal, DesignerParams& p) {
                                                         crystal.prefabPath = p.Text("prefabPath", crystal.prefabPath);
                                                         // Float takes whole numbers too, so a spawnRate of 1
                                                         // is read as 1.0.
                                                         crystal.spawnRate = p.Float("spawnRate", crystal.spawnRate);
                                                     });
    FieldKindRegistry::Register<FieldDungeonLostDrop>("FieldDungeonLostDrop");
    FieldKindRegistry::Register<FieldEventSymbol>("FieldEventSymbol", [](FieldEventSymbol& symbol, DesignerParams& p) {
        symbol.prefabPath = p.Text("prefabPath", symbol.prefabPath);
        symbol.useSceneParam = p.Flag("useSceneParam", symbol.useSceneParam);
        symbol.spawnRate = p.Float("spawnRate", symbol.spawnRate);
        symbol.param.rarity = p.Int("rarity", symbol.param.rarity);
    });
    FieldKindRegistry::Register<FieldExit>("FieldExit");
    FieldKindRegistry::Register<FieldManaTree>("FieldManaTree", [](FieldManaTree& tree, DesignerParams& p) {
        tree.prefabPath = p.Text("prefabPath", tree.prefabPath);
        tree.useSceneParam = p.Flag("useSceneParam", tree.useSceneParam);
        tree.spawnRate = p.Float("spawnRate", tree.spawnRate);
        tree.param.modelPath = p.Text("modelPath", tree.param.modelPath);
    });
    FieldKindRegistry::Register<FieldPost>("FieldPost", [](FieldPost& post, DesignerParams& p) {
        post.postCanvasPrefab = p.Text("postCanvasPrefab", post.postCanvasPrefab);
    });
    FieldKindRegistry::Register<FieldWarpRune>("FieldWarpRune", [](FieldWarpRune& rune, DesignerParams& p) {
        rune.prefabPath = p.Text("prefabPath", rune.prefabPath);
        // The keys repeat the fields' names letter for letter, readbaleTargetPlaceName included.
        // If a key is renamed here, files with the old one fall back to the default and have
        // theirs listed as unread.
        rune.param.targetSceneName = p.Text("targetSceneName", rune.param.targetSceneName);
        rune.param.targetFieldName = p.Text("targetFieldName", rune.param.targetFieldName);
        rune.param.targetReadableName = p.Text("targetReadableName", rune.param.targetReadableName);
        rune.param.lightRange = p.Float("lightRange", rune.param.lightRange);
        rune.param.lightIntensity = p.Float("lightIntensity", rune.param.lightIntensity);
        // A text that is given but empty still replaces the default, since only a missing key
        // falls back.
        rune.param.unlockFlag = p.Text("unlockFlag", rune.param.unlockFlag);
        rune.param.readbaleTargetPlaceName = p.Text("readbaleTargetPlaceName", rune.param.readbaleTargetPlaceName);
    });
    FieldKindRegistry::Register<DestroySelfOnStart>("DestroySelfOnStart");
    FieldKindRegistry::Register<DummyFieldPlayer>("DummyFieldPlayer");
}

}  // namespace Quarn::Field
