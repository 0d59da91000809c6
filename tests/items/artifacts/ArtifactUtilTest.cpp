/*
 * Exercises artifact tiers, random artifact generation and the use of single artifacts on top of
 * the LootTest fixture. The tests put copies into storage, call the static functions of the
 * artifact classes and then read back storage, money, sounds, stun or the items presented. Chance
 * is made repeatable in two ways: SeedWhere finds a seed whose draws meet a condition, and
 * NextIntIs fixes the next integer draw. Cool times and earnings pass by setting the clock
 * forward, so each step depends on the time and the copies left by the steps before it.
 */
#include <gmock/gmock.h>

#include "app/flags/Flag.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/CoolTimeUtil.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/artifacts/GoldGenerator.h"
#include "items/artifacts/MultidimensionalPot.h"
#include "items/artifacts/NoisyBird.h"
#include "items/artifacts/PurseOfKagasily.h"
#include "items/artifacts/UsableArtifacts.h"
#include "items/loot/LootTest.h"
#include "items/weapons/infra/InMemoryEquipSlotSetRepo.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"

namespace {

using AF = Quarn::ArtifactUtil::AF;
using Quarn::ArtifactUtil;
using testing::ElementsAre;
using testing::Pair;

class ArtifactTest : public LootTest {
  protected:
    // The second argument stays empty, since the tests using this depend on the name and the
    // number of copies alone.
    void OwnArtifact(std::string_view name, int num) { Storage::AddArtifact(name, "", num); }
    // Gives names instead of enum values, so lists can be matched against plain strings and a
    // failure prints something readable.
    static std::vector<std::string> NamesOf(const std::vector<AF>& list) {
        std::vector<std::string> names;
        for (AF af : list) names.emplace_back(Engine::EnumName(af));
        return names;
    }
};

TEST_F(ArtifactTest, TiersAndVariableTiersFollowTheCopiesOwned) {
    // Tiers come back as text because some are no number: X marks a kind whose tier varies with
    // the copies owned.
    EXPECT_EQ(ArtifactUtil::GetTier(AF::no_lock_key), "1");
    EXPECT_EQ(ArtifactUtil::GetTier(AF::plain_orb), "2");
    EXPECT_EQ(ArtifactUtil::GetTier(AF::noisy_bird), "3");
    EXPECT_EQ(ArtifactUtil::GetTier(AF::bell_of_botanizer), "4");
    EXPECT_EQ(ArtifactUtil::GetTier(AF::escape_necklace), "X");
    EXPECT_EQ(ArtifactUtil::GetTier(AF::artifact_cube), "?");
    // The tier starts at 4 and improves by one with each copy until it stops at 1: two copies give
    // 2, while three and seven both give 1.
    for (auto [owned, tier] : {std::pair{0, 4}, {1, 3}, {2, 2}, {3, 1}, {7, 1}}) {
        // Emptying the table each round makes owned the whole count; otherwise the copies of
        // earlier rounds would add up.
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), "delete from storage");
        if (owned > 0) OwnArtifact("avoid_trap_necklace", owned);
        EXPECT_EQ(ArtifactUtil::GetTierFromTierVariable(AF::avoid_trap_necklace), tier) << owned;
    }
    // The last round left seven copies of avoid_trap_necklace, so it has reached tier 1 while the
    // variable kinds not owned are still at tier 4. A new last row in the loop above would change
    // both lists.
    EXPECT_THAT(NamesOf(ArtifactUtil::GetSpecificTierAFFromVariableAF(1)), ElementsAre("avoid_trap_necklace"));
    EXPECT_THAT(NamesOf(ArtifactUtil::GetSpecificTierAFFromVariableAF(4)),
                ElementsAre("escape_necklace", "charm_of_good_sleep", "charm_of_hiding", "purse_of_kogasily"));
    // Any name may be passed: another artifact or a potion gives false and no error.
    EXPECT_TRUE(ArtifactUtil::IsAttributeResistanceAF("horn_of_red_ancient_dragon"));
    EXPECT_FALSE(ArtifactUtil::IsAttributeResistanceAF("no_lock_key"));
    EXPECT_FALSE(ArtifactUtil::IsAttributeResistanceAF("hp_potion"));
    // The count is a minimum, met by exactly as many copies: seven owned satisfy 7 but not 8.
    EXPECT_TRUE(ArtifactUtil::Has("avoid_trap_necklace", 7));
    EXPECT_FALSE(ArtifactUtil::Has(AF::avoid_trap_necklace, 8));
}

TEST_F(ArtifactTest, TheSeventhDrawPicksTheTierAndTheSmallestKeyTheKind) {
    auto tierOf = [](const Json& item) {
        auto af = Engine::ParseEnum<AF>(item["name"].get<std::string>());
        // An EXPECT does not end the lambda, so the next line still has to guard against an empty
        // result.
        EXPECT_TRUE(af) << item.dump();
        return af ? ArtifactUtil::GetTier(*af) : "";
    };
    struct Case {
        float low, high;
        const char* tier;
    };
    // With nothing owned every variable kind is of tier 4; tier 5 is empty and falls to tier 4.
    for (auto c : {Case{0.0f, 0.005f, "1"}, Case{0.0051f, 0.11f, "2"}, Case{0.111f, 0.3f, "3"}, Case{0.301f, 0.9f, "4"},
                   Case{0.95f, 1.0f, "4"}}) {
        // The 6 at the end skips six draws, so the predicate sees the seventh, the one the
        // generator takes for the tier.
        const std::int32_t seed = SeedWhere(
            [&](Engine::Random& r) {
                const float v = r.Value();
                return v >= c.low && v <= c.high;
            },
            6);
        const Json item = ArtifactUtil::GenRandomArtifact(seed, false);
        const std::string tier = tierOf(item);
        // X is accepted too, because GetTier answers X for a variable kind whichever tier it was
        // drawn under.
        EXPECT_TRUE(tier == c.tier || tier == "X") << c.low << ": " << item.dump();
        EXPECT_EQ(ArtifactUtil::GenRandomArtifact(seed, false), item) << "the same seed, the same artifact";
    }
    // Tier 1: no_lock_key and horn_of_red_ancient_dragon, one value draw each after the seventh.
    const std::int32_t seed = SeedWhere(
        [](Engine::Random& r) {
            // The draws stay in separate statements because their order matters: first the tier,
            // then one key for each kind in turn.
            const float v = r.Value();
            const float key1 = r.Value();
            const float key2 = r.Value();
            // The second key being smaller selects the second kind, the horn; a smaller key1 would
            // select no_lock_key.
            return v <= 0.005f && key2 < key1;
        },
        6);
    EXPECT_EQ(ArtifactUtil::GenRandomArtifact(seed, false)["name"], "horn_of_red_ancient_dragon");
}

TEST_F(ArtifactTest, TheCubeIsUsedUpOnlyWhenItsArtifactIsTaken) {
    // SetPresenter receives the address of this local, so it has to stay alive through every Run
    // below.
    HoldingPresenter presenter;
    LootManager::SetPresenter(&presenter);
    const auto cube = Storage::AddArtifact("artifact_cube", "");
    // The ration occupies the view first, which is the state in which the cube has to be refused.
    ASSERT_TRUE(loot_->GetItemByName("ration"));
    Run(1);
    ASSERT_TRUE(presenter.viewing);
    ArtifactUtil::UseArtifactCube(cube);
    EXPECT_EQ(Storage::CountItemByID(cube), 1) << "refused while another item is on view";
    EXPECT_TRUE(achievements_->sent.empty());

    // Ends the showing of the ration by hand; the Run after it lets the loot side move on before
    // the cube is tried again.
    presenter.viewing = false;
    Run(1);
    ArtifactUtil::UseArtifactCube(cube);
    EXPECT_EQ(Storage::CountItemByID(cube), 0);
    Run(1);
    // Entry 0 is the ration and entry 1 the artifact out of the cube.
    ASSERT_EQ(presenter.shown.size(), 2u);
    EXPECT_EQ(presenter.shown[1].howGot, HowGot::chest);
    EXPECT_EQ(presenter.shown[1].itemInfo["rarity"], "100");
    // The artifact is drawn at random, so the expected achievement text is built from the item
    // actually shown.
    EXPECT_THAT(achievements_->sent, ElementsAre("UseAC " + presenter.shown[1].itemInfo["name"].get<std::string>()));
}

TEST_F(ArtifactTest, TheGoldGeneratorPaysOneGoldPerSixMinutes) {
    using Quarn::Item::Artifacts::GoldGenerator;
    const Json item = GoldGenerator::GenItemAsItemDict();
    EXPECT_EQ(item["type"], "gold_generator");
    // Nothing has been earned yet, so the detail is the bare description without the gold line
    // that appears further down.
    EXPECT_EQ(GoldGenerator::GenItemDetail(-1), Utility::Translate("ItemDesc/gold_generator"));
    GoldGenerator::Use(1);
    EXPECT_EQ(player_->Money(), 5000);
    // 300 seconds are less than the 360 that one gold takes, so the next use pays nothing and the
    // money stays at 5000.
    Engine::Clock::SetUnixTime(Engine::Clock::UnixTime() + 300);
    GoldGenerator::Use(1);
    EXPECT_EQ(player_->Money(), 5000);
    EXPECT_THAT(speaker_.sounds, ElementsAre(SpeakerPaths::registerSE, SpeakerPaths::ngSE1));
    // 600 seconds have now passed in all, which holds one full span of 360, so one gold is due.
    // Had the unpaid use at 300 seconds restarted the count, there would be nothing to pay here.
    Engine::Clock::SetUnixTime(Engine::Clock::UnixTime() + 300);
    EXPECT_EQ(GoldGenerator::GenItemDetail(1), Utility::Translate("ItemDesc/gold_generator") + "\n1G");
    GoldGenerator::Use(1);
    EXPECT_EQ(player_->Money(), 5001);
    GoldGenerator::GenItemAsItemDict();  // a second generator shares the first one's flag
    // The flag holds a time and not an amount: after the payout it equals the present second.
    EXPECT_EQ(Flag::GetValue("gold_generator"), Engine::Clock::UnixTime());
}

TEST_F(ArtifactTest, CoolTimesAndChancesGrowWithTheCopiesOwned) {
    using namespace Quarn::Item::Artifacts;
    EXPECT_FALSE(NoisyBird::CanTrigger());
    // The cool time is a day less one hour for each bird after the first, and never under an hour:
    // 23 birds give 86400 - 22 x 3600 = 7200, and 24 or 40 give 3600.
    for (auto [birds, sec] : {std::pair{1, 86400}, {2, 82800}, {23, 7200}, {24, 3600}, {40, 3600}}) {
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), "delete from storage");
        OwnArtifact("noisy_bird", birds);
        EXPECT_EQ(NoisyBird::GetCoolTime(), sec) << birds;
    }
    // Forty birds are left over from the last round, so the cool time from here on is 3600
    // seconds.
    EXPECT_TRUE(NoisyBird::CanTrigger());
    player_->SetStun(0);
    NoisyBird::OnTrigger();
    EXPECT_EQ(player_->Stun(), 1000);
    EXPECT_FALSE(NoisyBird::CanTrigger());
    // An empty gauge with the bird ready: no stun, the gauge is full again.
    Engine::Clock::SetUnixTime(Engine::Clock::UnixTime() + 3600);
    // The clock has just moved by exactly the cool time of forty birds, so the bird is ready when
    // the loss of 1000 empties the gauge. Filling it again starts a new cool time.
    player_->AddStun(-1000, true);
    EXPECT_EQ(player_->Stun(), 1000);
    EXPECT_FALSE(NoisyBird::CanTrigger());

    // Eight pots or more never give a ration; with one the threshold is 35.
    OwnArtifact("multidimensional_pot", 8);
    for (int d : {0, 34, 84}) {
        NextIntIs(d, 99);
        EXPECT_NE(MultidimensionalPot::GenMultidimensionalPotItemDict()["name"], "ration") << d;
    }
    // Only the pots go, because their number decides the threshold and has to fall from eight to
    // one.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "delete from storage where name = 'multidimensional_pot'");
    OwnArtifact("multidimensional_pot", 1);
    // The threshold itself is excluded: 34 still gives a ration, 35 no longer does.
    for (auto [d, ration] : {std::pair{34, true}, {35, false}}) {
        NextIntIs(d, 99);
        EXPECT_EQ(MultidimensionalPot::GenMultidimensionalPotItemDict()["name"] == "ration", ration) << d;
    }
    NextIntIs(85, 99);
    EXPECT_EQ(MultidimensionalPot::GenMultidimensionalPotItemDict()["name"], "dish_of_tatolaruka");

    // Four purses always protect; none never.
    EXPECT_FALSE(PurseOfKagasily::CanProtect());
    OwnArtifact("purse_of_kogasily", 4);
    // One success could be luck, so the certain protection is asked for twenty times.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(PurseOfKagasily::CanProtect());
}

TEST_F(ArtifactTest, TheWhetstoneRaisesAWeaponBelowThePlayersLevel) {
    using Quarn::Item::Artifacts::Whetstone;
    SetPlayerLevel(9);
    const auto stone = Storage::AddItem2Inventory("whetstone_of_kugamikibu", "");
    // No weapon is held yet, so there is nothing to raise and the stone has to survive the
    // attempt.
    Whetstone::Use(stone);
    EXPECT_EQ(Storage::CountItemByID(stone), 1) << "no weapon";
    // The item's numbers are kept as text, which is why the level is compared with a string and
    // the attack is parsed further down.
    Json weapon = {{"name", "Blade"},
                   {"type", "weapon"},
                   {"rarity", "3"},
                   {"level", "9"},
                   {"attack", "40"},
                   {"weapon-type", "sword"},
                   {"attribute_list", Json::array()}};
    const auto id = Storage::AddItem2Inventory("Blade", weapon.dump());
    // The new repository starts with empty slots; the weapon is then put into slot 0 by its
    // storage id.
    Locator::ProvideWeaponEquipSlotRepo(std::make_unique<Quarn::Item::Weapons::infra::InMemoryEquipSlotSetRepo>());
    Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(static_cast<int>(id), 0);
    Whetstone::Use(stone);
    EXPECT_EQ(Storage::CountItemByID(stone), 1) << "a level-9 weapon of a level-9 player";
    // The player's level is the ceiling, so at 12 the same stone and the same level-9 weapon now
    // work.
    SetPlayerLevel(12);
    Whetstone::Use(stone);
    EXPECT_EQ(Storage::CountItemByID(stone), 0);
    // The weapon is changed in its own row, so the old id still finds it, one level higher and not
    // at the player's 12.
    const Json grown = Json::parse(Storage::GetSQLDataByID(id)->Json);
    EXPECT_EQ(grown["level"], "10");
    // Level 10, rarity 3: 6.5 x 8 x factor 0.7 to 1.5 gives 36 to 78; below the old 40 it becomes 41.
    const int attack = std::stoi(grown["attack"].get<std::string>());
    // The attack grows by at least one, so the lower bound is 40 + 1; the upper one is 52 x 1.5 =
    // 78.
    EXPECT_GE(attack, 41);
    EXPECT_LE(attack, 78);
}

}  // namespace
