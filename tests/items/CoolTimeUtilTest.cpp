/*
 * Checks cool times kept as flags that hold the Unix time at which a name becomes usable again.
 * Setting a cool time writes now plus the seconds, and the remaining time is that stored moment
 * minus the clock, so moving the clock is enough to test the countdown. Items and skills use
 * separate flag prefixes, which keeps equal names apart.
 */
#include <gtest/gtest.h>

#include "app/util/Utility.h"
#include "items/CoolTimeUtil.h"
#include "items/ItemFixture.h"
#include "platform/text/Localization.h"

using Quarn::Item::CoolTimeUtil;
using Type = CoolTimeUtil::Type;

namespace {

class CoolTimeUtilTest : public ItemFixture {
  protected:
    // Localized words are global, so they are cleared here or they would reach other tests.
    void TearDown() override {
        Engine::Localization::Clear();
        ItemFixture::TearDown();
    }
    // Must equal the time that ItemFixture::SetUp gives the clock, since the expected end times
    // are reckoned from it.
    static constexpr std::int64_t kNow = 1'700'000'000;
};

TEST_F(CoolTimeUtilTest, ANameNeverUsedIsUsable) {
    EXPECT_TRUE(CoolTimeUtil::CanUse("noisy_bird", Type::item));
    EXPECT_EQ(CoolTimeUtil::GetCoolUnixTime("noisy_bird", Type::item), 0);
    // An unset flag reads as 0, so the remainder is 0 - 1,700,000,000. Callers must expect
    // negative values, which mean usable.
    EXPECT_EQ(CoolTimeUtil::GetRemainSec("noisy_bird", Type::item), -kNow);
    EXPECT_EQ(CoolTimeUtil::GenCoolTimeDetail("noisy_bird", Type::item), "");
}

TEST_F(CoolTimeUtilTest, ACoolTimeCountsDownToZeroAndThenAllowsUse) {
    CoolTimeUtil::SetCoolTime("alternative_revive_potion", 86400, Type::item);
    EXPECT_EQ(Flag::TryGetValue("_item_cooltime_alternative_revive_potion", 0), kNow + 86400);
    // The end is 1,700,086,400. One second before it the remainder is 1 and use is refused; at the
    // end itself it is 0 and use is allowed. Later the remainder goes on falling below zero.
    for (auto [passed, remain, usable] :
         {std::tuple{0, 86400, false}, {86399, 1, false}, {86400, 0, true}, {90000, -3600, true}}) {
        Engine::Clock::SetUnixTime(kNow + passed);
        EXPECT_EQ(CoolTimeUtil::GetRemainSec("alternative_revive_potion", Type::item), remain) << passed;
        EXPECT_EQ(CoolTimeUtil::CanUse("alternative_revive_potion", Type::item), usable) << passed;
    }
    EXPECT_TRUE(CoolTimeUtil::CanUse("alternative_revive_potion", Type::skill)) << "skills keep their own flags";
    // Unlike SetCoolTime, this takes the end itself, not a duration. It is passed as an int:
    // 1,700,099,999 still fits below 2,147,483,647.
    CoolTimeUtil::SetNextUnixTime("miracle_heal", static_cast<int>(kNow + 99999), Type::skill);
    EXPECT_TRUE(Flag::Check("_skill_cooltime_miracle_heal"));
    EXPECT_TRUE(CoolTimeUtil::CanUse("miracle_heal", Type::item));
}

TEST_F(CoolTimeUtilTest, TheDetailLineShowsTheTimeLeft) {
    Engine::Localization::Set(Engine::Language::English, "etc/for_recharge", "Recharge");
    CoolTimeUtil::SetCoolTime("grimoire_of_oblivion", 90, Type::item);
    EXPECT_EQ(CoolTimeUtil::GenCoolTimeDetail("grimoire_of_oblivion", Type::item),
              "\nRecharge: " + Utility::GenReadableSec(90));
}

TEST_F(CoolTimeUtilTest, FlagNamesAreThePrefixAndTheName) {
    EXPECT_EQ(CoolTimeUtil::GenFlagName("noisy_bird", Type::item), "_item_cooltime_noisy_bird");
    EXPECT_EQ(CoolTimeUtil::GenFlagName("noisy_bird", Type::skill), "_skill_cooltime_noisy_bird");
    // The reverse of GenFlagName: the type must match the one that made the flag, as it tells
    // which prefix to strip.
    EXPECT_EQ(CoolTimeUtil::GetItemNameFromDB("_item_cooltime_noisy_bird", Type::item), "noisy_bird");
    EXPECT_EQ(CoolTimeUtil::GetItemNameFromDB("_skill_cooltime_x", Type::skill), "x");
    for (auto name : {"noisy_bird", "alternative_revive_potion", "grimoire_of_oblivion"})
        EXPECT_TRUE(CoolTimeUtil::IsCoolTimeItem(name)) << name;
    EXPECT_FALSE(CoolTimeUtil::IsCoolTimeItem("multidimensional_pot"));
}

}  // namespace
