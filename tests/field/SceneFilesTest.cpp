/*
 * Checks the YAML scene files, from small texts written in the tests up to the game's own content.
 * The first fixture parses a text and builds its objects, collecting faults as messages in a list
 * and not stopping at the first. The second loads the real models, kinds and field templates, then
 * builds each scene in a freshly reset world. On those worlds it checks the settings records, the
 * walkable paths and the places where doorways set the player down. Kinds, models and templates
 * have to be registered before a scene that names them is built.
 */
#include <gtest/gtest.h>

#include "field/FieldFloor.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/layout/MovePoint.h"
#include "field/scene/FieldKindRegistry.h"
#include "field/scene/FieldSceneFile.h"
#include "field/scene/FieldTemplateFiles.h"
#include "field/scene/SceneError.h"
#include "field/scene/SceneObjects.h"
#include "field/trap/DamageArea.h"
#include "items/generation/GenerationTest.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"
#include "platform/model/ModelLibrary.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"

using Engine::Object;
namespace Scene = Quarn::Field::Scene;

namespace {

// A kind with the designer's values it reads.
class Lantern : public Engine::Component {
  public:
    // Starts at 0 while the reader falls back to 1, so a lantern whose parameters were never read
    // differs from one that took the fallback.
    float glow = 0;
};

class SceneFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Scene::RegisterFieldKinds();
        Scene::FieldKindRegistry::Register<Lantern>(
            "Lantern", [](Lantern& l, Scene::DesignerParams& p) { l.glow = p.Float("glow", 1); });
        // A scene's "model: post" is looked up under "Models/post", so this empty template is
        // enough to satisfy it.
        Engine::Templates::Register("Models/post", [](Object&) {});
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        Engine::Templates::Clear();
    }

    std::vector<std::string> Build(const std::string& yaml) {
        // The second argument is the file name that each fault message starts with.
        doc_ = Engine::YamlDocument::Parse(yaml, "farm.yaml");
        std::vector<std::string> problems;
        Scene::SceneObjects(doc_, problems).BuildList("/objects", nullptr);
        return problems;
    }

    Engine::YamlDocument doc_;
};

TEST_F(SceneFilesTest, ObjectsAreMadeAsDescribed) {
    const auto problems = Build(R"(
objects:
  - name: Fence
    model: post
    at: [1, 0, 2]
    yaw: 90
    repeat: {count: 3, step: [2, 0, 0]}
    collider: {box: [0.2, 1, 2], center: [0, 0.5, 0]}
  - name: Hall
    room: true
    at: [0, 0, -20]
    children:
      - name: Floor
        kinds: {FieldFloor: {indoor: true}}
      - name: Lamp
        at: [1, 2, 3]
        kind: Lantern
        params: {glow: 0.25}
        fieldObject: decoration
        access: false
)");
    // The message is only evaluated when the expectation fails, that is when the list has an
    // entry, so front() never runs on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    auto& world = Engine::World::Get();
    ASSERT_NE(world.Find("Fence 3"), nullptr);
    // Copies are numbered from 1 and the first stands at the given place: x is 1, 3 and 5 for a
    // step of 2.
    EXPECT_NEAR(world.Find("Fence 3")->Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(world.Find("Fence 1")->EulerAngles().y, 90.0f, 1e-3f);
    Object* hall = world.Find("Hall");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->Tag(), "Room");
    EXPECT_TRUE(world.Find("Floor")->GetComponent<Quarn::Field::FieldFloor>()->indoor);
    Object* lamp = world.Find("Lamp");
    // A child's place is relative to its parent: the hall at z -20 and the lamp at 3 give -17.
    EXPECT_EQ(lamp->Position(), glm::vec3(1, 2, -17));
    EXPECT_FLOAT_EQ(lamp->GetComponent<Lantern>()->glow, 0.25f);
    EXPECT_FALSE(lamp->GetComponent<Quarn::Field::FieldObject>()->CanAccess());
}

TEST_F(SceneFilesTest, EachFaultIsNamedWithItsLineAndObject) {
    const auto problems = Build(R"(objects:
  - name: Gate
    modle: post
  - name: Lamp
    kind: Lantern
    params: {glow: 2, glwo: 3}
  - name: Ghost
    kind: Phantom
  - name: Tower
    room: true
    yaw: 30
  - name: Bell
    model: no_such_model
  - at: [0, 0, 0]
  - name: Wall
    collider: {cube: 3}
)");
    // Faults come in the order of the text, and one object can yield several: the Wall's collider
    // has an unknown field and, without it, no shape. The entry without a name is reported by its
    // line alone.
    const std::vector<std::string> expected{
        "farm.yaml:3: 'Gate': unknown field 'modle'",
        "farm.yaml:6: 'Lamp': the kind Lantern has no parameter 'glwo'",
        "farm.yaml:8: 'Ghost': unknown kind 'Phantom'",
        "farm.yaml:11: 'Tower': a room is neither turned nor scaled: its doorways are placed in the field's own frame",
        "farm.yaml:13: 'Bell': there is no model 'Models/no_such_model'",
        "farm.yaml:14: an object needs a name",
        "farm.yaml:16: 'Wall': unknown collider field 'cube'",
        "farm.yaml:16: 'Wall': a collider needs a box, a sphere or a capsule",
    };
    EXPECT_EQ(problems, expected);
}

TEST_F(SceneFilesTest, PartsOfASceneJoinInNameOrderAndStayInTheScenesFolder) {
    TempFolder dir;
    const auto folder = dir.Path();
    Engine::Files::CreateFolder(folder / "Plot");
    Engine::Files::Replace(folder / "Plot.yaml", "field: {type: farm}\ninclude: [shared/trees.yaml]\nobjects: []\n");
    Engine::Files::CreateFolder(folder / "shared");
    Engine::Files::Replace(folder / "shared" / "trees.yaml", "objects: [{name: Tree}]\n");
    // Written before a_chests.yaml, so that the expected order can only come from sorting the
    // names and not from the order of creation.
    Engine::Files::Replace(folder / "Plot" / "b_crops.yaml", "objects: [{name: Crop}]\n");
    Engine::Files::Replace(folder / "Plot" / "a_chests.yaml", "objects: [{name: Chest}]\nlook: {}\n");
    const auto file = Scene::FieldSceneFile::Load(folder, "Plot");
    std::vector<std::string> files;
    for (const auto& doc : file.Documents()) files.push_back(std::filesystem::path(doc.File()).filename().string());
    // The scene's own file comes first, then its includes, then the parts from the folder of the
    // same name.
    EXPECT_EQ(files, (std::vector<std::string>{"Plot.yaml", "trees.yaml", "a_chests.yaml", "b_crops.yaml"}));
    std::vector<std::string> problems;
    const auto settings = file.ReadSettings(problems);
    // The text gives neither name; both are taken from the name the scene was loaded by.
    EXPECT_EQ(settings.record.fieldName, "Plot");
    EXPECT_EQ(settings.record.sceneName, "Plot");
    // Stops the test unless there is exactly one fault, since the next line reads problems[0]. A
    // wrong key in a part is a collected fault, so Load itself still succeeded.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("a scene part holds only objects, not 'look'"), std::string::npos) << problems[0];

    Engine::Files::Replace(folder / "Plot.yaml", "field: {type: farm}\ninclude: [../outside.yaml]\n");
    // Here Load throws and does not collect a message: an include that leads out of the scenes
    // folder, or a scene that is absent, leaves nothing sensible to build.
    EXPECT_THROW(Scene::FieldSceneFile::Load(folder, "Plot"), Scene::SceneError);
    EXPECT_THROW(Scene::FieldSceneFile::Load(folder, "Missing"), Scene::SceneError);
}

// The content check: every scene and field template of the game builds without a fault.
class GameSceneFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        // The root is set before anything is loaded, and the kinds are registered before the
        // templates that may use them.
        Engine::Paths::SetContentRoot(BuiltGameContent());
        Engine::ModelLibrary::LoadFolder(BuiltGameContent() / "models");
        Engine::ModelLibrary::LoadPaths(BuiltGameContent() / "resource_paths.yaml");
        Scene::RegisterFieldKinds();
        // The scenes place the field templates too.
        Scene::FieldTemplateFiles::LoadFolder(Scene::FieldTemplateFiles::Folder());
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        Engine::ModelLibrary::Clear();
    }
};

TEST_F(GameSceneFilesTest, EverySceneAndTemplateBuilds) {
    // Compared with an empty list, and not tested with empty(), so that a failure prints the
    // messages themselves.
    EXPECT_EQ(Scene::FieldTemplateFiles::CheckFolder(Scene::FieldTemplateFiles::Folder()), std::vector<std::string>{});
    const auto names = Scene::FieldSceneFile::Names(Scene::FieldSceneFile::Folder());
    // Guards the loop below, which would pass without checking anything if Names returned an empty
    // list.
    for (const char* scene :
         {"NewFarm", "TestDungeon", "RandomCastle", "RandomCave", "RandomSnowMountain", "RandomForest"})
        EXPECT_NE(std::find(names.begin(), names.end(), scene), names.end()) << scene;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Each scene starts from an empty world, so objects of the previous one cannot hide or
        // cause a fault.
        Engine::World::Get().Reset();
        std::vector<std::string> problems;
        const auto file = Scene::FieldSceneFile::Load(Scene::FieldSceneFile::Folder(), name);
        const auto settings = file.ReadSettings(problems);
        file.BuildLights(Object::Create("LightGroup"), problems);
        file.BuildObjects(problems);
        EXPECT_EQ(problems, std::vector<std::string>{});
        using Quarn::Field::FieldType;
        using Quarn::Field::GenType;
        // A unique field must match its fixed record in full. Any other scene must be a random one
        // and have a dungeon type.
        if (settings.record.genType == GenType::unique) {
            // A fixed field's record is the same whether the scene wrote it or a warp needed it first.
            EXPECT_EQ(settings.record, FieldDB::FixedFieldParam(settings.record.type));
        } else {
            EXPECT_EQ(settings.record.genType, GenType::random);
            EXPECT_TRUE(Quarn::Field::FieldManager::IsDungeonType(settings.record.type));
        }
    }
}

// The fixed fields can be walked from where the avatar starts to their ways out and through every room.
TEST_F(GameSceneFilesTest, TheFixedFieldsAreWalkableFromTheStart) {
    // A scene with the places that must be reachable from its player start; the texts only label
    // failures.
    struct Case {
        const char* scene;
        std::vector<std::pair<const char*, glm::vec3>> places;
    };
    // TestDungeon has to stay last: the check after the loop asks for a path on the mesh that the
    // final case left behind. Its target at z -40 lies beyond the hall's far end at -28.
    for (const Case& c : {Case{"NewFarm",
                               {{"the gate", {0, 0, 15.5f}},
                                {"the crop field", {10, 0, 1}},
                                {"the kitchen garden", {-10, 0, 4}},
                                {"the well", {-4.5f, 0, -0.8f}}}},
                          Case{"TestDungeon",
                               {{"the stairs up", {0, 0, 2.5f}},
                                {"the great hall's far end", {0, 0, -28}},
                                {"the west chamber", {-15, 0, 0}},
                                {"the east chamber", {11, 0, 1}}}}}) {
        SCOPED_TRACE(c.scene);
        Engine::World::Get().Reset();
        std::vector<std::string> problems;
        Scene::FieldTemplateFiles::LoadFolder(Scene::FieldTemplateFiles::Folder());
        const auto file = Scene::FieldSceneFile::Load(Scene::FieldSceneFile::Folder(), c.scene);
        const auto settings = file.ReadSettings(problems);
        file.BuildObjects(problems);
        // Ends the whole test at the first scene with a fault, as paths through a half-built field
        // would say nothing.
        ASSERT_EQ(problems, std::vector<std::string>{});
        // As the field starts: the placeholders go once they wrote their rows (a locked door comes back from its
        // row and shuts its doorway until it is opened).
        for (auto* placeholder : Engine::World::Get().FindObjectsOfType<Quarn::Field::ISpawnable>())
            if (auto* component = dynamic_cast<Engine::Component*>(placeholder))
                Object::DestroyImmediate(component->Owner());
        // Made only after the placeholders were destroyed at once, so that they leave no holes in
        // the mesh. The start must then lie within 0.5 of it.
        auto& surface = Object::Create("NavSurface").AddComponent<Engine::NavSurface>();
        surface.BuildNow();
        ASSERT_TRUE(surface.HasMesh());
        ASSERT_TRUE(Engine::Navigation::SamplePosition(settings.playerStart, 0.5f));
        // Only Complete counts, because a path can also end partway when its target cannot be
        // reached.
        for (const auto& [what, at] : c.places)
            EXPECT_EQ(Engine::Navigation::CalculatePath(settings.playerStart, at).status,
                      Engine::NavPathStatus::Complete)
                << what;
    }
    // The crypt is walled: the ground stops at its rooms.
    EXPECT_NE(Engine::Navigation::CalculatePath({0, 0, -1.5f}, {0, 0, -40}).status, Engine::NavPathStatus::Complete);
}

// A doorway never sets the player down on a spiked plate: standing there while a window is open would hurt on and on.
TEST_F(GameSceneFilesTest, NoTrapCoversWhereADoorwaySetsThePlayerDown) {
    // Summed over all scenes, so a single scene may have no trap or no doorway; the checks at the
    // end only make sure that something was compared.
    int doorways = 0, traps = 0;
    for (const std::string& name : Scene::FieldSceneFile::Names(Scene::FieldSceneFile::Folder())) {
        SCOPED_TRACE(name);
        Engine::World::Get().Reset();
        std::vector<std::string> problems;
        const auto file = Scene::FieldSceneFile::Load(Scene::FieldSceneFile::Folder(), name);
        file.ReadSettings(problems);
        file.BuildObjects(problems);
        ASSERT_EQ(problems, std::vector<std::string>{});
        std::vector<glm::vec3> arrivals;
        // The child named "come" marks where the player arrives; a point without one adds nothing.
        for (auto* point : Engine::World::Get().FindObjectsOfType<Quarn::Field::MovePoint>(true))
            for (const auto& child : point->Owner().Children())
                if (child->Name() == "come") arrivals.push_back(child->Position());
        doorways += static_cast<int>(arrivals.size());
        for (auto* trap : Engine::World::Get().FindObjectsOfType<Quarn::Field::Trap::DamageArea>(true)) {
            auto* box = trap->Owner().GetComponent<Engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            ++traps;
            for (const glm::vec3& at : arrivals) {
                // Brings the arrival into the trap's own frame, measured from the box's centre, so
                // the plain box size applies even to a turned or scaled trap.
                const glm::vec3 local = trap->Owner().InverseTransformPoint(at) - box->Centre();
                // Height is ignored and the edge counts as covered: with a box 2 wide, a local x
                // of 1 is covered and 1.01 is not.
                EXPECT_FALSE(std::abs(local.x) <= box->Size().x / 2 && std::abs(local.z) <= box->Size().z / 2)
                    << trap->Owner().Name() << " covers an arrival at " << at.x << ", " << at.z;
            }
        }
    }
    EXPECT_GT(doorways, 0);
    EXPECT_GT(traps, 0);
}

}  // namespace
