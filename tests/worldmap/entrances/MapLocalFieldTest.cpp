/*
 * Follows a dungeon entrance from the choice of its type, through the JSON that describes it, to
 * its record in the field database and its floating label. Type and JSON come from static
 * functions and depend on their arguments alone. Placement is different: Init compares the
 * entrance with the database and the current time, and either writes a new record or adopts the
 * stored one. That makes order matter in the placement test, where each step builds on the record
 * left by the one before.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "field/FieldDB.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "ui/EntityHUD.h"
#include "worldmap/entrances/MapLocalField.h"
#include "worldmap/spawner/SpawnerFixture.h"

namespace {

using FT = Quarn::Field::FieldType;
using FS = Quarn::Field::FieldState;
using Quarn::WorldMap::Areas::AreaType;

TEST(MapLocalField, TheDungeonTypeFollowsTheArea) {
    struct Case {
        int roll;
        AreaType area;
        FT type;
    };
    // The pairs stand on both sides of a limit. In a village a roll of 14 still gives a forest
    // dungeon and 15 a castle; in a forest the change comes between 50 and 51, in a snowfield
    // between 80 and 81.
    for (const Case& c :
         {Case{14, AreaType::village, FT::forest_dungeon}, Case{15, AreaType::village, FT::castle_dungeon},
          Case{50, AreaType::forest, FT::forest_dungeon}, Case{51, AreaType::forest, FT::castle_dungeon},
          Case{85, AreaType::swamp, FT::cave_dungeon}, Case{86, AreaType::mountain, FT::castle_dungeon},
          Case{50, AreaType::ancient_ruin, FT::cave_dungeon}, Case{80, AreaType::snowfield, FT::snow_dungeon},
          Case{81, AreaType::snowfield, FT::castle_dungeon}})
        EXPECT_EQ(MapLocalField::SelectType(c.roll, c.area), c.type) << c.roll << " " << Engine::EnumName(c.area);
}

using EntranceTest = SpawnerTest;

TEST_F(EntranceTest, TheSameCellGivesTheSameDungeon) {
    std::string first =
        MapLocalField::MakeJson4Create(77, FS::share, FT::cave_dungeon, std::nullopt, -1, -1, -1, 0, false);
    // Reseeds the global generator between the two calls, so the texts can be equal only if the
    // result does not hang on that generator's state.
    Engine::Random::Global().InitState(5);
    EXPECT_EQ(MapLocalField::MakeJson4Create(77, FS::share, FT::cave_dungeon, std::nullopt, -1, -1, -1, 0, false),
              first);
    auto j = nlohmann::ordered_json::parse(first);
    EXPECT_EQ(j["difficulty"], "1");
    EXPECT_EQ(j["fieldType"], "cave_dungeon");
    EXPECT_EQ(j["isDeleted"], "False");
    // English names: three words, with no gap before the first.
    std::string name = j["readableFieldName"];
    EXPECT_NE(name.front(), ' ') << name;
    EXPECT_EQ(std::count(name.begin(), name.end(), ' '), 2) << name;
    for (int seed = 0; seed < 50; ++seed) {
        // Here the name is given and the level left open with -1; over 50 seeds a snow dungeon
        // must stay within levels 7 to 10.
        auto snow = nlohmann::json::parse(
            MapLocalField::MakeJson4Create(seed, FS::share, FT::snow_dungeon, "Peak", -1, -1, -1, 0, false));
        int level = std::stoi(snow["level"].get<std::string>());
        EXPECT_TRUE(level >= 7 && level <= 10) << level;
    }
}

TEST_F(EntranceTest, TheFirstPlacementRegistersTheDungeon) {
    // The table has to exist before Init, which looks for a record and writes one.
    FieldDB::CreateTable();
    // Supplies the template the floating label is built from; a bare Label is enough for its text
    // to be read back.
    Engine::Templates::Register(EntityHUD::kTextPath, [](Engine::Object& o) { o.AddComponent<Engine::Ui::Label>(); });
    auto& entrance = Engine::Object::Create("Entrance").AddComponent<MapLocalField>();
    entrance.Init(17, 1.0f, 2.0f, 5, static_cast<std::int32_t>(kNow + 3600), FT::castle_dungeon, 4, 3, 1, "Old Keep",
                  false);
    // The key joins the field type, the map object's id 17, a dot and the 5 passed as fourth
    // argument. A second entrance with the same values therefore meets the same record.
    EXPECT_EQ(entrance.FieldName(), "castle_dungeon17.5");
    FieldDB::FieldParam record = FieldDB::Load("castle_dungeon17.5");
    EXPECT_EQ(record.sceneName, "RandomCastle");
    EXPECT_EQ(record.mapObjID, 17);
    EXPECT_EQ(record.expireTime, kNow + 3600);
    EXPECT_EQ(record.genType, Quarn::Field::GenType::random);
    EXPECT_FALSE(record.unstable);

    // A record that is there already is the dungeon's own state, and stays as it is.
    record.state = FS::own;
    FieldDB::Save("castle_dungeon17.5", record);
    auto& again = Engine::Object::Create("Entrance").AddComponent<MapLocalField>();
    // The same key with another level and name. The label follows the new arguments and shows
    // LV.9, while the state comes from the record, and the record itself is neither changed nor
    // doubled.
    again.Init(17, 1.0f, 2.0f, 5, static_cast<std::int32_t>(kNow + 3600), FT::castle_dungeon, 9, 3, 1, "Renamed",
               false);
    EXPECT_EQ(again.GetFieldState(), FS::own);
    // Its floating label tells the name, the level and the state.
    ASSERT_NE(again.Owner().GetComponent<EntityHUD>(), nullptr);
    EXPECT_EQ(again.Owner().GetComponent<EntityHUD>()->GetText(), again.LabelText());
    EXPECT_NE(again.LabelText().find("LV.9"), std::string::npos) << again.LabelText();
    EXPECT_EQ(FieldDB::Load("castle_dungeon17.5"), record);
    EXPECT_EQ(FieldDB::LoadAll().size(), 1u);
    // A change of language in the settings reaches the label.
    Engine::Localization::Set(Engine::Language::English, "Field/conquered", "Conquered");
    Engine::Localization::Set(Engine::Language::Japanese, "Field/conquered", "攻略済み");
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    EXPECT_NE(again.LabelText().find("(攻略済み)"), std::string::npos) << again.LabelText();
    // Nothing was called on the entrance after the switch, so the label on display must have been
    // refreshed by the change of language itself.
    EXPECT_EQ(again.Owner().GetComponent<EntityHUD>()->GetText(), again.LabelText());
    Engine::Localization::SetCurrent(Engine::Language::English);
    EXPECT_NE(again.LabelText().find("(Conquered)"), std::string::npos) << again.LabelText();

    // Expired or deleted entrances register nothing.
    auto& late = Engine::Object::Create("Entrance").AddComponent<MapLocalField>();
    // An expiry equal to kNow already counts as past, so no record may appear under this key.
    late.Init(18, 1.0f, 2.0f, 5, static_cast<std::int32_t>(kNow), FT::cave_dungeon, 4, 3, 1, "Den", false);
    EXPECT_FALSE(FieldDB::HasRecord("cave_dungeon18.5"));
}

}  // namespace
