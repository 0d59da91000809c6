/*
 * Checks how long effects last and what they change while they do: by time, by number of hits, or
 * until they are taken away. One table-driven case runs the timed effects past their ends on the
 * virtual clock, and the others look at replacement, prices, reach, damage and flags. Effects are
 * added through the fixture and must then be given their Init, where they receive their end,
 * length or level. Where an effect replaces another, a frame is run before counting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "items/ItemPriceCalculator.h"
#include "items/Storage.h"
#include "player/effects/EffectTestSupport.h"
#include "player/effects/battle/AntiHeal.h"
#include "player/effects/food/DishEffects.h"
#include "player/effects/food/HungryEffect.h"
#include "player/effects/skill/SkillEffects.h"
#include "player/effects/timed/EventEffects.h"
#include "player/effects/timed/PotionEffects.h"
#include "ui/EntityHUD.h"

using namespace Quarn::PlayerEffect;
using Quarn::PlayerEffect::Testing::EffectTest;
using Tag = PlayerEffectHook::Tag;
using CropType = CropPriceRise::CropType;

namespace {

class TimedEffectsTest : public EffectTest {
  public:
    // Turns a length into an end on the virtual clock. At the start In(600) is 1,800,000,600,
    // which still fits an int.
    int In(int seconds) { return static_cast<int>(Now() + seconds); }
    // Sums the access-range effects as the player status does, in the order they were added.
    float AccessRange(float base) {
        // Each effect receives the result of the one before it, so the order can matter; with no
        // effect the base comes back unchanged.
        for (auto* buff : hook->MySceneObject().GetComponents<IAccessRangeBuff>()) base = buff->CalcAccessRange(base);
        return base;
    }
    int WarpCost(int base) {
        for (auto* buff : hook->MySceneObject().GetComponents<IWarpMMECostBuff>()) base = buff->CalcMMECost(base);
        return base;
    }
};

// Each timed effect is there one second before its end and gone at the first tick at or after it.
TEST_F(TimedEffectsTest, EveryTimedEffectEndsAtTheFirstTickAtOrAfterItsEnd) {
    // The two functions hide the effect's type, so that effects with different Init arguments can
    // share one table. The length is in seconds.
    struct Case {
        const char* name;
        int lasts;
        std::function<void(TimedEffectsTest&)> start;
        std::function<std::size_t(TimedEffectsTest&)> count;
    };
    // The pointer only carries the type to the template and is never followed, so null will do.
    // The result is a function that counts effects of that type.
    auto count = []<class T>(T*) { return [](TimedEffectsTest& t) { return t.Count<T>(); }; };
    // Some rows pass an end through In and others a length, while the elixir and the curse set
    // their own. The word template is needed after t because t is an auto parameter, so the
    // compiler cannot know that Add is a template.
    const Case cases[] = {
        {"soup", 3600,
         [](auto& t) { t.template Add<::PlayerEffect::Food::SoupOfPatienceEffect>().Init(t.In(3600), 1); },
         count((::PlayerEffect::Food::SoupOfPatienceEffect*)nullptr)},
        {"tatolarka dish", 7200,
         [](auto& t) { t.template Add<::PlayerEffect::Food::DishOfTatolarkaEffect>().Init(t.In(7200), 1); },
         count((::PlayerEffect::Food::DishOfTatolarkaEffect*)nullptr)},
        {"crop price rise", 600, [](auto& t) { t.template Add<CropPriceRise>().Init(CropType::corn, 600); },
         count((CropPriceRise*)nullptr)},
        {"extra experience", 600, [](auto& t) { t.template Add<ExtraEXPEffect>().Init(100, t.In(600)); },
         count((ExtraEXPEffect*)nullptr)},
        {"extra inventory", 600,
         [](auto& t) {
             t.template Add<InventoryLimitUP>().Init(50, InventoryLimitUP::How::event_cart_of_peddler, 600);
         },
         count((InventoryLimitUP*)nullptr)},
        {"perception", 600, [](auto& t) { t.template Add<PerceptionEffect>().Init(100, t.In(600)); },
         count((PerceptionEffect*)nullptr)},
        {"elixir", 60, [](auto&) { PaddlerElixirEffect::AddEffect(); }, count((PaddlerElixirEffect*)nullptr)},
        {"warp potion", 180, [](auto& t) { t.template Add<WarpPotionEffect>().Init(180); },
         count((WarpPotionEffect*)nullptr)},
        {"long sight", 120, [](auto& t) { t.template Add<LongSight>().Init(t.In(120), {Tag::active_skill}); },
         count((LongSight*)nullptr)},
        {"curse", 66, [](auto& t) { t.template Add<Quarn::QuarnPrevious::PlayerEffect::AntiHeal>().Init(); },
         count((Quarn::QuarnPrevious::PlayerEffect::AntiHeal*)nullptr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene and the clock runs on between them, so In is called here, at
        // the start of each case, and not when the table is built.
        c.start(*this);
        EXPECT_EQ(c.count(*this), 1u);
        // The soup, for example, is checked at 3599 seconds and again at 3600.1, which leaves room
        // for the tick that ends it.
        Run(c.lasts - 1);
        EXPECT_EQ(c.count(*this), 1u);
        Run(1.1);
        EXPECT_EQ(c.count(*this), 0u);
    }
}

TEST_F(TimedEffectsTest, HungerFollowsFullnessAndWeakensBlows) {
    // The limit lies between 51 and 50, and an empty stomach still gives level 2.
    for (auto [fullness, level] : {std::pair{250, 1}, {51, 1}, {50, 2}, {0, 2}})
        EXPECT_EQ(::PlayerEffect::HungryEffect::LevelAt(fullness), level) << "fullness " << fullness;
    auto& hunger = Add<::PlayerEffect::HungryEffect>();
    // Level 3 is set by hand, as fullness alone did not reach it above. The null target shows that
    // the blow is weakened without looking at the enemy.
    for (auto [level, damage] : {std::pair{1, 33}, {2, 10}, {3, 0}}) {
        hunger.SetLevel(level);
        EXPECT_EQ(hunger.Calc(nullptr, 100), damage) << "level " << level;
    }
    EXPECT_EQ(hunger.Tags(), (PlayerEffectHook::TagSet{Tag::bad_status}));
}

TEST_F(TimedEffectsTest, ANewPotionOrRiseReplacesTheOldButWarpPotionsRunSideBySide) {
    Add<ExtraEXPEffect>().Init(100, In(600));
    Run(100);
    auto& training = Add<ExtraEXPEffect>();
    // The older effect had 500 seconds left, so only replacement can explain a count of one.
    training.Init(100, In(600));
    Frame();
    EXPECT_EQ(Count<ExtraEXPEffect>(), 1u);
    EXPECT_EQ(training.Calc(40, {}), 80);

    Add<CropPriceRise>().Init(CropType::carrot, 600);
    auto& rise = Add<CropPriceRise>();
    // A rise for another crop replaces the old one as well: the limit is one rise, not one for
    // each crop.
    rise.Init(CropType::pumpkin, 600);
    Frame();
    EXPECT_EQ(Count<CropPriceRise>(), 1u);
    EXPECT_EQ(rise.Crop(), CropType::pumpkin);
    EXPECT_FLOAT_EQ(rise.Rate(), 1.5f);
    EXPECT_FALSE(rise.Level().has_value());

    Add<PerceptionEffect>().Init(100, In(600));
    Add<PerceptionEffect>().Init(100, In(600));
    Frame();
    EXPECT_EQ(Count<PerceptionEffect>(), 1u);
    // One effect takes 100 to 175; if both had stayed, the reach would be higher.
    EXPECT_FLOAT_EQ(AccessRange(100.0f), 175.0f);

    EXPECT_EQ(WarpCost(30), 30);
    // The first potion ends at 180 seconds and the second, begun at 60, at 240. At 210 only the
    // second is left and warping is still free, and at 245 the full cost is back.
    Add<WarpPotionEffect>().Init(180);
    Run(60);
    Add<WarpPotionEffect>().Init(180);
    EXPECT_EQ(Count<WarpPotionEffect>(), 2u);
    Run(150);
    EXPECT_EQ(Count<WarpPotionEffect>(), 1u);
    EXPECT_EQ(WarpCost(30), 0);
    Run(35);
    EXPECT_EQ(WarpCost(30), 30);
}

TEST_F(TimedEffectsTest, EventRewardsRaiseOneCropsPriceAndTheInventoryForAWhile) {
    using Trade = ItemPriceCalculator::TradeType;
    auto sell = [](const char* crop) {
        // Only the crop's name varies, so a difference in price between two calls comes from the
        // effects.
        auto dict =
            Quarn::Item::ItemDict::parse(std::string(R"({"type":"crop","rarity":"1","level":"1","quality":"100",)") +
                                         R"("name":")" + crop + R"("})");
        return ItemPriceCalculator::CalcPrice(dict, Trade::sell, 1.0f);
    };
    const int carrot = sell("carrot"), corn = sell("corn");
    Add<CropPriceRise>().Init(CropType::carrot, 600);
    // Whole-number arithmetic rounds the half down, so a price of 15 would become 22.
    EXPECT_EQ(sell("carrot"), carrot * 3 / 2);
    EXPECT_EQ(sell("corn"), corn);

    const int extra = Storage::GetAdditionalInventory();
    Add<InventoryLimitUP>().Init(50, InventoryLimitUP::How::event_cart_of_peddler, 600);
    EXPECT_EQ(Storage::GetAdditionalInventory(), extra + 50);
    // Half a second more than the length lets the tick at the end run before the checks.
    Run(600.5);
    EXPECT_EQ(Storage::GetAdditionalInventory(), extra);
    EXPECT_EQ(sell("carrot"), carrot);
}

TEST_F(TimedEffectsTest, TheElixirCostsFullnessAndTheRumourIsOneOfAKind) {
    int full = player->Hunger();
    PaddlerElixirEffect::AddEffect();
    // The penalty is a signed change and is added as it stands.
    EXPECT_EQ(player->Hunger(), full + PaddlerElixirEffect::HungerPenalty);
    // The elixir adds 10 to the speed.
    EXPECT_FLOAT_EQ(Get<PaddlerElixirEffect>()->CalcSpeed(3.5f), 13.5f);

    Add<ArtifactRumor>().Init();
    auto& rumour = Add<ArtifactRumor>();
    rumour.Init();
    Frame();
    EXPECT_EQ(Count<ArtifactRumor>(), 1u);
    EXPECT_FALSE(rumour.Level().has_value());
    EXPECT_EQ(rumour.GetLocalizedRemainTime(), "");
    // Without an end the rumour must outlast an hour, unlike the timed effects above.
    Run(3600);
    EXPECT_EQ(Count<ArtifactRumor>(), 1u);
}

TEST_F(TimedEffectsTest, DishBonusesStopCountingAsTheyGo) {
    auto& soup = Add<::PlayerEffect::Food::SoupOfPatienceEffect>();
    soup.Init(In(3600), 1);
    EXPECT_TRUE(soup.Available);
    EXPECT_TRUE(soup.HasTag(Tag::food));
    soup.RemoveAtFrameEnd();
    Frame();
    EXPECT_FALSE(soup.Available);  // read before its memory is freed with the frame's end
}

TEST_F(TimedEffectsTest, FightSpiritAndTheShieldLastTheirHits) {
    auto& spirit = Add<IncreaseFightSpirit>();
    spirit.Init(5, 3);
    // Each of the five hits must still get the full bonus, including the last one, which uses the
    // effect up.
    for (int hit = 0; hit < 5; ++hit) EXPECT_EQ(spirit.Calc(nullptr, 100), 130) << "hit " << hit;
    Frame();
    EXPECT_EQ(Count<IncreaseFightSpirit>(), 0u);
    EXPECT_EQ(spirit.Level(), 1);
    EXPECT_EQ(spirit.FightSpiritLevel(), 3);

    // The damage let through begins at 50 and falls by 5 a level: level 10 gives 50 - 9 * 5 = 5.
    // Level 11 reaches 0 and level 15 stays there, so a blow never heals.
    for (auto [level, damage] : {std::pair{1, 50}, {2, 45}, {10, 5}, {11, 0}, {15, 0}}) {
        auto& shield = Add<SaintShield>();
        shield.Init(3, level);
        EXPECT_EQ(shield.Calc(100, {}), damage) << "level " << level;
        // Taken off at once, so the next level is measured with no other shield on the holder.
        shield.RemoveNow();
    }
    auto& shield = Add<SaintShield>();
    shield.Init(3, 1);
    for (int hit = 0; hit < 3; ++hit) shield.Calc(100, {});
    Frame();
    EXPECT_EQ(Count<SaintShield>(), 0u);

    Add<IncreaseFightSpirit>().Init(5, 1);
    Add<SaintShield>().Init(3, 1);
    // Neither effect has used up a hit, so only the end of the battle can remove them.
    PlayerEffectHook::NotifyBattleEnd();
    Frame();
    EXPECT_EQ(Count<IncreaseFightSpirit>() + Count<SaintShield>(), 0u);
}

TEST_F(TimedEffectsTest, LongSightEndsWithItsTimeAndWhenTakenAway) {
    Add<LongSight>().Init(In(120), {Tag::active_skill});
    // The flag is static and outlives the effect, so each way of ending must clear it: by time
    // first, then by removal.
    EXPECT_TRUE(EntityHUD::isLongSight);
    Run(121);
    EXPECT_FALSE(EntityHUD::isLongSight);

    // Forgetting every skill takes the effect away before its time: the labels must not stay far-sighted.
    Add<LongSight>().Init(In(120), {Tag::active_skill});
    EXPECT_TRUE(EntityHUD::isLongSight);
    hook->RemoveAllActiveSkillEffect();
    EXPECT_FALSE(EntityHUD::isLongSight);
}

TEST_F(TimedEffectsTest, ToughnessRaisesTheMaxima) {
    auto& mind = Add<MindToughnessEffect>();
    mind.Init(3, {Tag::passive_skill, Tag::buff});
    auto& body = Add<PhysicalToughnessEffect>();
    body.Init(3, {Tag::passive_skill, Tag::buff});
    // At level 3 these come to 2 and 20 for each level.
    EXPECT_EQ(mind.Value(), 6);
    EXPECT_EQ(body.Value(), 60);
    // Passive skills have no end, so an hour must leave both in place.
    Run(3600);
    EXPECT_EQ(Count<MindToughnessEffect>() + Count<PhysicalToughnessEffect>(), 2u);
}

}  // namespace
