/*
 * Exercises the farm's objects end to end, from tilling through planting, care and harvest to
 * weeds, and compares the live objects with the rows kept in the field's database. The fixture
 * builds the plot, and its helpers till, plant, stock the inventory and move time on. Objects may
 * be replaced or removed while frames run, so the tests look them up again afterwards. The clock
 * is virtual and can jump without any play: a jump makes a crop due, and frames must then run
 * before the crop's check acts on it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/farm/FieldCrop.h"
#include "field/farm/FieldDirtMound.h"
#include "field/farm/FieldFarmLand.h"
#include "field/farm/FieldWeed.h"
#include "field/farm/FieldWeedGenerator.h"
#include "field/scene/FieldKindRegistry.h"
#include "items/Item.h"
#include "items/loot/LootTest.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

using Engine::Object;
using namespace Quarn::Field;
using Type = FieldObject::Type;

// A farm of one plot 8 m square around the origin, on a clock in spring, with the field's tables and the farm's
// templates made small: each a field object of its kind with a collider, the mound with the parts its looks change.
class FarmKindsTest : public LootTest {
  protected:
    // Order matters here: the clock becomes virtual before SpringTime moves it, the field and its
    // directory are set up before the table is created, and the plot comes after the kinds and
    // templates are registered.
    void SetUp() override {
        LootTest::SetUp();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(SpringTime());
        Scene::RegisterFieldKinds();
        FieldDB::FieldParam param;
        param.fieldName = "farm";
        param.type = FieldType::farm;
        manager_ = &Object::Create("FieldManager").AddComponent<FieldManager>();
        manager_->SetFieldParam(param);
        std::filesystem::create_directories(FieldDB::ObjectDBFile("farm").parent_path());
        FieldManager::CreateFieldObjectTable(FieldManager::CurrentFieldDBPath());
        LootManager::SetPresenter(&presenter_);

        Register(FieldDirtMound::ModelResPath, Type::dirt_mound, [](Object& o) {
            o.AddComponent<FieldDirtMound>();
            o.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f, 0.3f, 0.0f), 0.3f);
            Object& model = Object::Create("field_dirt_mound", &o);
            Object::Create("heap", &model);
        });
        // Growing and ripe crops have separate templates. Planting uses one from the first
        // dictionary and ripening one from the second, so both have to be registered.
        for (const auto& [kind, path] : FieldCrop::ChildCropResDict) RegisterCrop(path);
        for (const auto& [kind, path] : FieldCrop::MaturedCropModelDict) RegisterCrop(path);
        Register(FieldWeed::DefaultPrefabPath, Type::weed, [](Object& o) { o.AddComponent<FieldWeed>(); });
        // Both looks carry a heap child, named like the one under the mound's model.
        for (const char* look : {FieldDirtMound::DryMatResPath, FieldDirtMound::WetMatResPath})
            Engine::Templates::Register(look, [look](Object& root) {
                root.SetName(look);
                Object::Create("heap", &root);
            });

        Object& plot = Object::Create("Plot");
        plot.AddComponent<FieldObject>().Init(-1, Type::farm_land, "");
        // A centre at -0.05 with a height of 0.1 puts the top face at y = 0, the ground height
        // that the expected mound positions are measured from. In x and z the plot runs from -4 to
        // 4.
        plot.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f, -0.05f, 0.0f), glm::vec3(8.0f, 0.1f, 8.0f));
        // The fixture adds no FieldFarmLand itself; it relies on the component being there once
        // Init has run with the farm_land type.
        land_ = plot.GetComponent<FieldFarmLand>();
        Run(0.1);
    }

    // A Unix time whose game season is spring.
    static std::int64_t SpringTime() {
        // The season is read from the clock, so the search has to move the clock day by day, and
        // it leaves it on the day found. The season matters because it scales grow times and
        // corrects quality in the expected numbers.
        for (std::int64_t t = 1'800'000'000;; t += GameTime::OneDaySec) {
            Engine::Clock::SetUnixTime(t);
            if (GameTime::GetDateInfo().seaon == GameTime::Season::spring) return t;
        }
    }
    static std::int64_t Now() { return Engine::Clock::UnixTime(); }
    // Lets that many seconds of play and of the clock pass.
    static void Pass(double seconds) {
        // Play runs at 30 frames a second, so Pass(5) makes 150 frames.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            // The clock gains its second just before the last frame of each 30. A remainder
            // shorter than a second adds frames but no clock time: Pass(0.5) runs 15 frames and
            // leaves the clock where it was.
            Engine::Clock::SetUnixTime(Now() + (i % 30 == 29 ? 1 : 0));
            Engine::World::Get().Frame(1.0 / 30.0);
        }
    }

    static void Register(const std::string& path, Type type, std::function<void(Object&)> kind) {
        // The factory runs long after Register has returned, so it captures the type and the
        // callback by value. The FieldObject is added and typed first, which lets the callback
        // build on it.
        Engine::Templates::Register(path, [type, kind](Object& root) {
            root.AddComponent<FieldObject>().SetObjType(type);
            kind(root);
        });
    }
    static void RegisterCrop(const std::string& path) {
        Register(path, Type::crop, [path](Object& o) {
            o.AddComponent<FieldCrop>().prefabPath = path;
            o.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f), 0.3f);
        });
    }

    std::vector<FieldObjectInfo> Rows(Type type) const {
        std::vector<FieldObjectInfo> rows;
        // Reads the table anew on each call, so a test sees what was really stored and not what a
        // live object holds.
        for (auto& row : FieldManager::GetFieldObjectInfoArrayFromDB(FieldManager::CurrentFieldDBPath()))
            if (row.objType == type) rows.push_back(row);
        return rows;
    }
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> live;
        for (T* t : Engine::World::Get().FindObjectsOfType<T>())
            if (!t->Owner().IsDestroyQueued()) live.push_back(t);
        return live;
    }
    bool Toasted(const std::string& term) const {
        // Toasts hold translated text, so the term is translated before the search. The search
        // covers all toasts held so far, not just the latest.
        const std::string text = Utility::Translate(term, true);
        return std::find(toast_->texts.begin(), toast_->texts.end(), text) != toast_->texts.end();
    }

    // A mound tilled at (x, z) and planted with that seed.
    FieldCrop& Planted(float x, float z, const char* crop = "carrot", std::int64_t growTime = 18000) {
        // The point must be on the plot and far enough from other mounds: if tilling is refused,
        // back() below picks an older mound or reads an empty vector. It also counts on the newest
        // object coming last.
        land_->Cultivate({x, 0.0f, z});
        FieldDirtMound* mound = Live<FieldDirtMound>().back();
        // Level 3, rarity 2 and quality 100 are the seed's values; the season still lowers the
        // quality of a spring carrot.
        mound->Plant(crop, 3, 2, 100, growTime);
        return *Live<FieldCrop>().back();
    }
    std::int64_t Own(const std::string& name, int count) {
        Storage::AddItem2Inventory(name, "", count);
        return Quarn::Item::Item::GetOwnItemInfoByName(name, "inventory").id;
    }

    // Borrowed pointers: the components belong to objects in the world, and SetUp makes new ones
    // for every test.
    FieldManager* manager_ = nullptr;
    FieldFarmLand* land_ = nullptr;
    HoldingPresenter presenter_;
};

TEST_F(FarmKindsTest, TillingMakesAStoredMoundBelowTheGroundButNotRightNextToAnother) {
    manager_->SetClickedObject(&land_->Owner());
    land_->Cultivate({1.0f, 5.0f, 2.0f});
    ASSERT_EQ(Rows(Type::dirt_mound).size(), 1u);
    // The tap's height of 5 is ignored; the mound's y comes from the plot's top face at 0.
    EXPECT_EQ(Rows(Type::dirt_mound)[0].pos, glm::vec3(1.0f, -0.3f, 2.0f)) << "the ground's height, 0.3 below";
    EXPECT_EQ(Rows(Type::dirt_mound)[0].json, R"({"isUsed":false})");
    EXPECT_EQ(manager_->ClickedObject(), nullptr) << "the plot's menu closes";
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::openInventorySE);

    land_->Cultivate({1.0f, 0.0f, 2.0f});
    // Distance is measured in three dimensions from the stored mound, 0.3 lower, against a limit
    // of 1.25. Here it is sqrt(1.2^2 + 0.3^2) = 1.237, too near; at x = 2.3 it is sqrt(1.3^2 +
    // 0.3^2) = 1.334, which is accepted.
    land_->Cultivate({2.2f, 0.0f, 2.0f});
    EXPECT_TRUE(Toasted("Field/too_near_interval"));
    EXPECT_EQ(Rows(Type::dirt_mound).size(), 1u);
    land_->Cultivate({2.3f, 0.0f, 2.0f});
    EXPECT_EQ(Rows(Type::dirt_mound).size(), 2u);

    EXPECT_TRUE(land_->IsReach({3.9f, 1.0f, 0.0f}));
    EXPECT_FALSE(land_->IsReach({4.2f, 1.0f, 0.0f})) << "the player stands on the plot to till it";
}

TEST_F(FarmKindsTest, APlantedMoundStoresItsCropAndCanNoLongerBeTapped) {
    FieldCrop& crop = Planted(0.0f, 0.0f);
    FieldDirtMound& mound = *Live<FieldDirtMound>().front();
    const auto moundID = mound.Owner().GetComponent<FieldObject>()->ObjID();
    ASSERT_EQ(Rows(Type::crop).size(), 1u);
    const CropParam stored = CropParam::FromJson(Rows(Type::crop)[0].json);
    EXPECT_EQ(stored.parentDirtMoundID, moundID);
    EXPECT_EQ(stored.matureTime, Now() + 36000) << "a carrot of spring takes twice its time";
    // The correction for a carrot in spring is drawn from -20 to -1, so a seed of quality 100 is
    // stored with 80 to 99.
    EXPECT_GE(stored.quality, 100 - 20);
    EXPECT_LE(stored.quality, 100 - 1);
    EXPECT_EQ(stored.level, 3);
    EXPECT_EQ(stored.rarity, 2);
    EXPECT_EQ(Rows(Type::crop)[0].resourcePath, "Prefabs/Field/ChildCarrot");
    EXPECT_EQ(Rows(Type::crop)[0].pos, mound.Owner().Position() + glm::vec3(0.0f, 0.6f, 0.0f));
    EXPECT_EQ(crop.GetInteractTypeList().size(), 5u);

    EXPECT_EQ(Rows(Type::dirt_mound)[0].json, R"({"isUsed":true})");
    // Asking from the mound's own position rules out distance as the reason, so the refusal comes
    // from the mound being used.
    EXPECT_FALSE(mound.CanPlant(mound.Owner().Position()));
    EXPECT_FALSE(mound.Owner().GetComponent<Engine::Collider>()->Enabled());

    // Built again from its row, the mound stays untappable.
    Object& again = *Engine::Templates::Instantiate(FieldDirtMound::ModelResPath);
    // The row holds no collider state, just isUsed, so Init has to derive the disabled collider
    // from that flag.
    again.GetComponent<FieldObject>()->Init(moundID, Type::dirt_mound, Rows(Type::dirt_mound)[0].json);
    EXPECT_FALSE(again.GetComponent<Engine::Collider>()->Enabled());
}

TEST_F(FarmKindsTest, SeedsArePlantedOnlyFromBesideAnUnusedMound) {
    land_->Cultivate({0.0f, 0.0f, 0.0f});
    FieldDirtMound& mound = *Live<FieldDirtMound>().front();
    const glm::vec3 at = mound.Owner().Position();
    // The reach is strictly less than 1 m.
    EXPECT_TRUE(mound.CanPlant(at + glm::vec3(0.99f, 0.0f, 0.0f)));
    EXPECT_FALSE(mound.CanPlant(at + glm::vec3(1.0f, 0.0f, 0.0f)));
}

TEST_F(FarmKindsTest, ACropGrowsIntoItsRipeObjectAtTheCheckAfterItsTime) {
    FieldCrop& crop = Planted(0.0f, 0.0f, "sun_flower", 100);
    EXPECT_EQ(crop.param.matureTime, Now() + 400) << "a sunflower of spring takes four times as long";
    Pass(1);
    // One second is left after this jump. The ten seconds of play below take the clock nine
    // seconds past the mature time, and the check must have replaced the crop by then.
    Engine::Clock::SetUnixTime(crop.param.matureTime - 1);
    Pass(5);
    EXPECT_EQ(Live<FieldCrop>().size(), 1u);
    Pass(5);
    ASSERT_EQ(Live<FieldCrop>().size(), 1u);
    // The ripe crop is a different object, so the reference to the growing one must not be used
    // from here on.
    FieldCrop& grown = *Live<FieldCrop>().front();
    EXPECT_TRUE(grown.param.isMatured);
    // With its time cleared to 0, a ripe crop is recognised by isMatured alone.
    EXPECT_EQ(grown.param.matureTime, 0);
    EXPECT_EQ(grown.Owner().LocalScale().x, 2.0f);
    EXPECT_GE(grown.Owner().LocalScale().y, 1.3f);
    ASSERT_EQ(Rows(Type::crop).size(), 1u) << "the growing crop's row gives way to the grown one's";
    EXPECT_EQ(Rows(Type::crop)[0].resourcePath, "Prefabs/Field/Flower/MatureSunFlower");
    EXPECT_EQ(CropParam::FromJson(Rows(Type::crop)[0].json), grown.param);
    EXPECT_EQ(Rows(Type::crop)[0].scale, grown.Owner().LocalScale());

    // Ripe, it takes neither water nor fertilizer; its menu still offers both.
    grown.Water();
    EXPECT_FALSE(grown.CanWater());
    EXPECT_FALSE(grown.CanFertilize());
    EXPECT_EQ(CropParam::FromJson(Rows(Type::crop)[0].json), grown.param);
}

TEST_F(FarmKindsTest, WateringWetsTheMoundUntilItMayBeWateredAgain) {
    FieldCrop& crop = Planted(0.0f, 0.0f);
    FieldDirtMound& mound = *Live<FieldDirtMound>().front();
    const std::int32_t before = crop.param.matureTime;
    Pass(1);
    crop.Water();
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::StoneOnWaterSE);
    // Watering takes 7200 s off the mature time itself, whatever the current time is: 36000 s
    // after planting becomes 28800 s.
    EXPECT_EQ(crop.param.matureTime, before - 7200);
    EXPECT_EQ(CropParam::FromJson(Rows(Type::crop)[0].json).nextWaterTime, Now() + 1800);
    EXPECT_TRUE(mound.IsWet());
    crop.Water();
    EXPECT_EQ(crop.param.matureTime, before - 7200) << "not again within half an hour";

    // This is the exact second at which watering is allowed again. The crop still has about 27000
    // s to grow, so the mound dries without any ripening.
    Engine::Clock::SetUnixTime(Now() + 1800);
    Pass(6);
    EXPECT_FALSE(mound.IsWet()) << "the growth check dries it";
}

TEST_F(FarmKindsTest, AnInvalidFertilizerIsRefusedAndKept) {
    FieldCrop& crop = Planted(0.0f, 0.0f);
    // A copy, so that it can be compared after the crop's own record has had the chance to change.
    const CropParam before = crop.param;
    const std::int64_t potion = Own("hp_potion", 2);
    EXPECT_FALSE(crop.Fertilize(potion));
    EXPECT_EQ(Quarn::Item::Item::GetOwnItemInfoByID(potion).num, 2) << "not used up";
    EXPECT_EQ(crop.param, before);
    EXPECT_TRUE(crop.CanFertilize()) << "no cool-down either";

    // Using the real fertilizer directly after the refusal also proves that the refusal started no
    // waiting time.
    const std::int64_t grow = Own("grow_fertilizer", 2);
    ASSERT_TRUE(crop.Fertilize(grow));
    EXPECT_EQ(Quarn::Item::Item::GetOwnItemInfoByID(grow).num, 1);
    EXPECT_EQ(crop.param.matureTime, before.matureTime - 14400);
    EXPECT_EQ(CropParam::FromJson(Rows(Type::crop)[0].json), crop.param);
    EXPECT_FALSE(crop.CanFertilize());
}

TEST_F(FarmKindsTest, TheCropCheckerShowsTheDetailAndIsUsedUp) {
    FieldCrop& crop = Planted(0.0f, 0.0f);
    const std::int64_t checker = Own("crop_checker", 2);
    EXPECT_TRUE(crop.UseCropChecker(checker));
    // The text includes the time left, so the comparison holds because no clock time passes
    // between the two calls.
    EXPECT_EQ(toast_->texts.back(), crop.GenDetailText());
    EXPECT_EQ(Quarn::Item::Item::GetOwnItemInfoByID(checker).num, 1);
}

TEST_F(FarmKindsTest, AGrowFertilizerOnANearlyRipeCropRipensItAtTheNextCheck) {
    // 7000 s doubled by the season gives 14000 s. After one second 13999 s are left, less than the
    // 14400 s a dose takes off, so the crop is due at once, but the object changes only when the
    // check runs.
    FieldCrop& crop = Planted(0.0f, 0.0f, "carrot", 7000);
    Pass(1);
    ASSERT_TRUE(crop.Fertilize(Own("grow_fertilizer", 1)));
    Pass(6);
    ASSERT_EQ(Live<FieldCrop>().size(), 1u);
    EXPECT_TRUE(Live<FieldCrop>().front()->param.isMatured);
}

TEST_F(FarmKindsTest, AHarvestGivesTheCropAndSeedsAndTakesCropAndMoundAway) {
    FieldCrop& crop = Planted(0.0f, 0.0f);
    // A harvest before the time must leave the crop in place; the test goes on using it below.
    crop.Harvest();
    EXPECT_TRUE(Toasted("Field/you_cannot_harvest_yet"));
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::ngSE2);

    Engine::Clock::SetUnixTime(crop.param.matureTime);
    Pass(6);
    FieldCrop& grown = *Live<FieldCrop>().front();
    // Simulates a loot presentation already under way. Harvest has to refuse before it removes
    // anything, or the player would lose the crop without receiving it.
    loot_->SetOnCheckItemDictList(true);
    grown.Harvest();
    EXPECT_EQ(Live<FieldCrop>().size(), 1u) << "another presentation keeps the crop harvestable";
    EXPECT_EQ(Rows(Type::dirt_mound).size(), 1u);
    loot_->SetOnCheckItemDictList(false);

    grown.Harvest();
    Run(1.0);
    EXPECT_TRUE(Live<FieldCrop>().empty());
    EXPECT_TRUE(Live<FieldDirtMound>().empty());
    EXPECT_TRUE(Rows(Type::crop).empty());
    EXPECT_TRUE(Rows(Type::dirt_mound).empty());
    ASSERT_FALSE(presenter_.shown.empty());
    // The crop itself is shown first. The number of seeds after it is random and may be zero, so
    // the test names no further entry.
    EXPECT_EQ(presenter_.shown[0].itemInfo.at("name"), "carrot");
    EXPECT_EQ(presenter_.shown[0].itemInfo.at("level"), "3");
}

TEST_F(FarmKindsTest, WeedsArePulledAndGrowBackOnlyWhileFewerThanTen) {
    Object& spot = Object::Create("WeedGenerator");
    spot.SetPosition({10.0f, 0.0f, 10.0f});
    auto& generator = spot.AddComponent<FieldWeedGenerator>();
    // The range is a half width on each axis: weeds may lie from 8 to 12 in x and in z, which is
    // clear of the plot.
    generator.range = 2.0f;
    generator.RunAfterLoadFieldObjects(0);
    const auto weeds = Rows(Type::weed);
    ASSERT_EQ(weeds.size(), static_cast<std::size_t>(FieldWeedGenerator::WeedsPerRun));
    for (const auto& weed : weeds) {
        EXPECT_LE(std::abs(weed.pos.x - 10.0f), 2.0f);
        EXPECT_LE(std::abs(weed.pos.z - 10.0f), 2.0f);
        EXPECT_FLOAT_EQ(weed.pos.y, 0.3f);
    }

    Live<FieldWeed>().front()->Dump();
    Run(0.1);
    EXPECT_EQ(Rows(Type::weed).size(), weeds.size() - 1);

    // The pulled weed leaves a gap that these runs fill. A run that comes close to ten must stop
    // there and not add its full number.
    for (int i = 0; i < 5; ++i) generator.RunAfterLoadFieldObjects(i);
    EXPECT_EQ(Rows(Type::weed).size(), 10u) << "the last run fills up to ten";
    generator.RunAfterLoadFieldObjects(0);
    EXPECT_EQ(Rows(Type::weed).size(), 10u);
}

TEST_F(FarmKindsTest, ACropPlaceholderMustKeepTheDesignersRecord) {
    Object& placed = *Engine::Templates::Instantiate("Prefabs/Field/MatureCorn");
    auto& crop = *placed.GetComponent<FieldCrop>();
    // Without useSceneParam the call throws and stores nothing, as the single row counted at the
    // end confirms.
    EXPECT_THROW(crop.SetParam4Spawn(0), std::logic_error);
    crop.useSceneParam = true;
    crop.param.isMatured = true;
    crop.param.cropTypeStr = "corn";
    crop.SetParam4Spawn(0);
    ASSERT_EQ(Rows(Type::crop).size(), 1u);
    EXPECT_TRUE(CropParam::FromJson(Rows(Type::crop)[0].json).isMatured);
}

}  // namespace
