/*
 * Pins what a failed resume leaves behind in FieldManager, with the location file and the field's
 * record written to a temporary data folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/db/TempDataFolder.h"
#include "field/FieldDB.h"
#include "field/FieldManager.h"
#include "start/InitApp.h"

namespace {

using Quarn::Field::FieldManager;

class ResumeFieldTest : public TempDataFolderTest {
  protected:
    // The base class goes first, since the table belongs in its data folder. The static field
    // parameter outlives a test, so it is cleared before and after each one.
    void SetUp() override {
        TempDataFolderTest::SetUp();
        FieldDB::CreateTable();
        FieldManager::SetStaticFieldParam({});
    }
    void TearDown() override { FieldManager::SetStaticFieldParam({}); }
    static void SaveLocation(const std::string& fieldName) {
        std::ofstream(FieldDB::LocationFile())
            << R"({"position":{"x":1.0,"y":0.0,"z":2.0},"fieldName":")" << fieldName << R"("})";
    }
};

TEST_F(ResumeFieldTest, AResumedFieldBecomesTheCurrentOneEvenWhenItsSceneIsMissing) {
    SaveLocation("unknown");
    EXPECT_FALSE(Quarn::Start::InitApp::TryResumeField()) << "no record: the world map";
    EXPECT_EQ(FieldManager::staticFieldParam.fieldName, "");

    FieldDB::FieldParam record;
    record.version = "2.0.0";
    record.type = Quarn::Field::FieldType::castle_dungeon;
    record.fieldName = "lost_scene";
    record.sceneName = "NoSuchScene";
    FieldDB::Save(record.fieldName, record);
    SaveLocation(record.fieldName);
    EXPECT_FALSE(Quarn::Start::InitApp::TryResumeField()) << "a scene the game does not have: the world map";
    // A false result does not mean that nothing changed: the record was found, so its name is set
    // although the scene is missing.
    EXPECT_EQ(FieldManager::staticFieldParam.fieldName, "lost_scene");
}

}  // namespace
