/*
 * Covers the static state of PlayerAttributeResistance: how total resistances turn an attack into
 * a damage factor, and how rings, an artifact and skill levels build those totals. The factor test
 * writes the totals directly, while the others store items or skills and let the first query or an
 * explicit update gather them. The totals are kept between queries, so a changed source counts
 * once the matching update has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/flags/Flag.h"
#include "items/Storage.h"
#include "player/PlayerSceneTest.h"
#include "player/resistance/PlayerAttributeResistance.h"

using Attr = G::AttributeType;
using Res = PlayerAttributeResistance;
using Map = Res::ResMap;

namespace {

class PlayerAttributeResistanceTest : public PlayerScene::Test {
  protected:
    // Level 10 and above wears two rings.
    void Arrange() override {
        // The storage table has to exist before StoreRing can add an item. The exp row lifts the
        // player to a level with a second ring slot, which the gone-ring test fills.
        Storage::CreateStorageTable();
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into intstatus (name, value) values ('exp', 100000)");
    }

  public:
    static int StoreRing(const std::string& attributes) {
        return static_cast<int>(Storage::AddItem("ring", "{\"name\":\"ring\",\"level\":\"5\"," + attributes + "}", 1,
                                                 true, Storage::DefaultStoragePlace));
    }
};

TEST_F(PlayerAttributeResistanceTest, TheStrongestAttributeAfterResistanceSetsTheFactor) {
    Res::TotalRes = {{Attr::fire, 50}};
    // Marks the first query as done, so that the totals written above stand instead of being built
    // from the stored sources.
    Res::IsFirstGetTotalCall = false;
    struct Case {
        const char* name;
        AttributeValues attack;
        float coeff;
        Attr attribute;
    };
    const Case cases[] = {
        {"fire 100 against 50", {{Attr::fire, 100}}, 0.5f, Attr::fire},
        {"slash beats a resisted fire", {{Attr::fire, 100}, {Attr::slash, 80}}, 0.8f, Attr::slash},
        {"a tie keeps the first written", {{Attr::ice, 60}, {Attr::water, 60}}, 0.6f, Attr::ice},
        {"whatever the attributes' own order", {{Attr::water, 60}, {Attr::ice, 60}}, 0.6f, Attr::water},
        {"resisted beyond the attack: nothing, never negative", {{Attr::fire, 30}}, 0.0f, Attr::fire},
        {"an empty attack", {}, 0.0f, Attr::normal},
    };
    // An attribute scores its attack less the resistance, floored at 0, and the best score over
    // 100 is the factor. Fire at 100 - 50 = 50 loses to slash at 80 - 0, giving 0.8.
    for (const Case& c : cases) {
        Res::AttributeCoeff2Player got = Res::CalcAttrCoeff2Player(c.attack);
        EXPECT_FLOAT_EQ(got.coeff, c.coeff) << c.name;
        EXPECT_EQ(got.attributeType, c.attribute) << c.name;
    }
    // A null attack is neutral at 1.0, unlike the empty one above, which gives 0.0.
    Res::AttributeCoeff2Player neutral = Res::CalcAttrCoeff2Player(nullptr);
    EXPECT_EQ(neutral.coeff, 1.0f);
    EXPECT_EQ(neutral.attributeType, Attr::normal);
}

TEST_F(PlayerAttributeResistanceTest, RingsTheHornAndSkillsAddUp) {
    Storage::EquipRing(StoreRing(R"("attribute_list":["fire","ice"],"fire":"10","ice":"4")"));
    Storage::AddArtifact("horn_of_red_ancient_dragon", "", 1, true);
    Learn(Quarn::Skill::AbstractSkill::SkillType::elemental_protection, 3);
    // The ring gives 10 and the skill 3, which leaves 50 of the 63 to the horn. Ice gets 4 + 3 and
    // nothing from the horn.
    EXPECT_EQ(Res::GetResistance(Attr::fire), 63) << "the first query builds every source";
    EXPECT_EQ(Res::GetResistance(Attr::ice), 7);
    EXPECT_EQ(Res::GetResistance(Attr::slash), 0);

    Learn(Quarn::Skill::AbstractSkill::SkillType::steel_body, 2);
    EXPECT_EQ(Res::GetResistance(Attr::slash), 0) << "only an update sees a new level";
    Res::UpdateSkill(true);
    EXPECT_EQ(Res::GetResistance(Attr::slash), 2);
}

// A slot that names a ring that has gone is freed, and the ring after it still counts.
TEST_F(PlayerAttributeResistanceTest, AGoneRingIsUnequippedAndTheLaterRingsStillCount) {
    const int gone = StoreRing(R"("attribute_list":["fire"],"fire":"10")");
    const int kept = StoreRing(R"("attribute_list":["water"],"water":"6")");
    Storage::EquipRing(gone);
    Storage::EquipRing(kept);
    // The ring about to go must sit in the first slot, or the update would not have to step past
    // it to reach the kept one.
    ASSERT_EQ(Storage::GetEquipRingIDList(), (std::vector<int>{gone, kept}));
    ASSERT_TRUE(Storage::SubItemByID(gone));
    Res::UpdateEquip(true);
    EXPECT_EQ(Res::EquipRes, (Map{{Attr::water, 6}}));
    EXPECT_EQ(Storage::GetEquipRingIDList(), (std::vector<int>{kept}));
    EXPECT_EQ(Res::TotalRes, (Map{{Attr::water, 6}}));
}

}  // namespace
