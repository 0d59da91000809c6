/*
 * Checks what happens when food, potions and conquest items are used, and the arithmetic of the
 * MME provider. The item tests store an item, use it by row id, and compare the count left, the
 * player's values, the effects on hook_ and the last toast. closed_ counts how often the item
 * window was closed. The provider test stands apart from the fixture and sets the clock itself.
 * Several tests build on the state left by their earlier steps, so the order of the uses matters.
 */
#include <gmock/gmock.h>

#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "field/FieldManager.h"
#include "items/CoolTimeUtil.h"
#include "items/kinds/ConquestItemService.h"
#include "items/kinds/ItemUseWindow.h"
#include "items/kinds/MMEProvider.h"
#include "items/kinds/Potion.h"
#include "items/loot/LootTest.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/StatusEffect.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/food/DishEffects.h"

namespace {

using testing::ElementsAre;
using CoolTimeUtil = Quarn::Item::CoolTimeUtil;

class ItemUseTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        // The effect table is created before the hook exists and before an effect can start.
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), StatusEffect::CreateTableQuery);
        Engine::Object& holder = Engine::Object::Create("PlayerEffectHook");
        // The tag goes on before the component, so the hook can be looked up by it from the start.
        holder.SetTag(PlayerEffectHook::kTag);
        hook_ = &holder.AddComponent<PlayerEffectHook>();
        // Captures this through a static hook, which TearDown therefore clears.
        Quarn::Item::ItemUseWindow::closeItemWindow = [this] { ++closed_; };
    }
    void TearDown() override {
        Quarn::Item::ItemUseWindow::closeItemWindow = nullptr;
        LootTest::TearDown();
    }
    std::int64_t Own(std::string_view name, int num = 1) { return Storage::AddItem2Inventory(name, "", num); }
    int Count(std::int64_t id) { return Storage::CountItemByID(id); }
    // Starts in the think phase, so that a turn ended by an item shows as a change to the end
    // phase. The object belongs to the world; callers just hold a reference.
    BattleManager& Battle() {
        auto& battle = Engine::Object::Create("Battle").AddComponent<BattleManager>();
        battle.SetBattleMode(true);
        battle.SetPhase(BattleTurn::Phase::think);
        return battle;
    }

    PlayerEffectHook* hook_ = nullptr;
    int closed_ = 0;
};

TEST_F(ItemUseTest, ARationFillsUnitByUnitAndOneMoreAtAnExactMultiple) {
    struct Case {
        int fullness, held, eaten;
    };
    // Rations eaten are the smaller of the number held and (1000 - fullness) / 100 + 1 in whole
    // numbers. At 850 that is 1 + 1 = 2, which just fills the player; at 900 it is also 1 + 1 = 2,
    // though one would do. From 0 it would be 11, but with 4 held it stops at 4.
    for (auto c : {Case{999, 20, 1}, Case{900, 20, 2}, Case{0, 20, 11}, Case{0, 4, 4}, Case{850, 20, 2}}) {
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), "delete from storage");
        player_->SetHunger(c.fullness);
        const auto ration = Own("ration", c.held);
        Food::UseFood(ration);
        EXPECT_EQ(c.held - Count(ration), c.eaten) << c.fullness << " " << c.held;
        // Fullness is capped: 850 plus two rations would be 1050 and ends at 1000.
        EXPECT_EQ(player_->Hunger(), std::min(1000, c.fullness + 100 * c.eaten));
    }
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "delete from storage");
    player_->SetHunger(1000);
    // The cases above may have closed the window already, so the check compares with the count
    // from just before this use.
    const int closedBefore = closed_;
    const auto ration = Own("ration", 3);
    Food::UseFood(ration);
    EXPECT_EQ(Count(ration), 3);
    EXPECT_EQ(closed_, closedBefore) << "the window stays open";
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("etc/full_stomach", true));
}

TEST_F(ItemUseTest, ADishReplacesTheLastAndLastsLongerWithTheSpoon) {
    using namespace PlayerEffect::Food;
    // Read once and compared exactly below, so the clock has to stand still during the test.
    const std::int64_t now = Engine::Clock::UnixTime();
    player_->SetHunger(100);
    Food::UseFood(Own("soup_of_patience"));
    EXPECT_EQ(player_->Hunger(), 1000);
    ASSERT_NE(hook_->GetEffect<SoupOfPatienceEffect>(), nullptr);
    EXPECT_EQ(hook_->GetEffect<SoupOfPatienceEffect>()->EndTime(), now + 3600);
    Storage::AddArtifact("spoon_of_full", "");
    // The player is already at 1000 here, which stops a ration but not a dish.
    Food::UseFood(Own("pie_of_wise_man"));
    EXPECT_EQ(hook_->GetEffect<SoupOfPatienceEffect>(), nullptr);
    ASSERT_NE(hook_->GetEffect<PieOfWiseManEffect>(), nullptr);
    // With the spoon owned the hour of 3600 seconds doubles to 7200.
    EXPECT_EQ(hook_->GetEffect<PieOfWiseManEffect>()->EndTime(), now + 7200);
}

TEST_F(ItemUseTest, PotionsActAndAreTakenOnlyWhenTheyDid) {
    // The grimoire stays, and its cool time shortens with every grimoire owned.
    for (auto [owned, sec] : {std::pair{1, 259200}, {5, 86400}, {6, 43200}, {9, 43200}}) {
        // Both tables are emptied, so that neither the count nor the cool time of the step before
        // carries over.
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), "delete from storage");
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from flag");
        const auto grimoire = Storage::AddArtifact("grimoire_of_oblivion", "", owned);
        Potion::Use(grimoire);
        EXPECT_EQ(Count(grimoire), owned);
        // The values fit 72 hours less 12 for each further copy, with a floor of 12: one copy
        // gives 259200 seconds, five give 72 - 48 = 24 hours or 86400, six reach 43200, and nine
        // stay there.
        EXPECT_EQ(CoolTimeUtil::GetRemainSec("grimoire_of_oblivion", CoolTimeUtil::Type::item), sec) << owned;
    }

    const auto warp = Own("warp_potion", 2);
    Potion::Use(warp);
    EXPECT_EQ(Count(warp), 1);
    // A second one while the first acts is refused, and in battle the turn ends all the same.
    BattleManager& battle = Battle();
    Potion::Use(warp);
    EXPECT_EQ(Count(warp), 1);
    EXPECT_EQ(battle.Phase(), BattleTurn::Phase::end);
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("Item/cannot_use_now", true));

    // The high polish potion without rot: refused, and the turn goes on.
    battle.SetPhase(BattleTurn::Phase::think);
    const auto polish = Own("high_polish_potion");
    Potion::Use(polish);
    EXPECT_EQ(Count(polish), 1);
    EXPECT_EQ(battle.Phase(), BattleTurn::Phase::think);

    // A stimulant adds potion resistance only in battle.
    battle.SetBattleMode(false);
    // The use outside battle comes first, since an effect gained in battle would still be present
    // and hide the difference.
    Potion::Use(Own("stimulant"));
    EXPECT_FALSE(hook_->HasEffect<PotionResistanceEffect>());
    battle.SetBattleMode(true);
    Potion::Use(Own("stimulant"));
    EXPECT_TRUE(hook_->HasEffect<PotionResistanceEffect>());

    const auto revive = Own("alternative_revive_potion", 2);
    // Starting from 1 HP makes the full heal visible.
    player_->SetHP(1);
    Potion::Use(revive);
    EXPECT_EQ(player_->HP(), player_->MaxHP());
    Potion::Use(revive);
    EXPECT_EQ(Count(revive), 1) << "in cool time";

    EXPECT_EQ(Potion::GetHPHealAmount("hp_potion"), 25);
    EXPECT_EQ(Potion::GetHPHealAmount("hp_potion_lv2"), 50);
    // A name without a heal amount yields 0, whereas using such an item as a potion throws.
    EXPECT_EQ(Potion::GetHPHealAmount("ration"), 0);
    EXPECT_EQ(Potion::GetPotionResistanceValue("hp_potion_lv2"), 2.0f);
    EXPECT_THROW(Potion::Use(Own("ration")), std::logic_error);
}

TEST_F(ItemUseTest, ConquestItems) {
    for (auto [d, name] :
         {std::pair{81, "conquest_flag"}, {98, "conquest_flag"}, {80, "field_renamer"}, {0, "field_renamer"}}) {
        // Forces the next draw to d, where 98 is the largest possible value. Draws 0 to 80 give
        // the renamer and 81 to 98 the flag.
        NextIntIs(d, 98);
        EXPECT_EQ(Quarn::Item::ConquestItemService::GenRandomConquestItem()["name"], name) << d;
    }
    const auto flag = Own("conquest_flag", 2);
    // No field exists yet, so the flag is refused and both copies stay.
    Quarn::Item::ConquestItemService::Use(flag);
    EXPECT_EQ(Count(flag), 2);
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("etc/cannot_use_here", true));
    auto& field = Engine::Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
    field.SetCurrentFieldType(Quarn::Field::FieldManager::FieldType::dungeon);
    field.SetState(Quarn::Field::FieldManager::FieldState::share);
    // The shared dungeon becomes the player's own and one flag is spent; the next use meets an
    // owned dungeon and spends nothing.
    Quarn::Item::ConquestItemService::Use(flag);
    EXPECT_EQ(Count(flag), 1);
    EXPECT_TRUE(field.IsOwnDungeon());
    Quarn::Item::ConquestItemService::Use(flag);
    EXPECT_EQ(Count(flag), 1);
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("Field/cannot_conquer_or_already", true));
}

}  // namespace

namespace {

TEST(MMEProvider, CapacityCollectionAndConversionInSinglePrecision) {
    Engine::Clock::Reset();
    // With a virtual clock the hour below is exactly 3600 seconds.
    Engine::Clock::SetVirtual(true);
    Engine::Clock::SetUnixTime(1'700'000'000);
    // Capacity is 1000 x (level + 1) at both levels tested.
    EXPECT_EQ(MMEProvider::ClacMaxMME(0), 1000);
    EXPECT_EQ(MMEProvider::ClacMaxMME(3), 4000);
    const std::int64_t hourAgo = 1'700'000'000 - 3600;
    // Level 0 collects nothing. Level 1 yields 180 in an hour, or 0.05 a second, and level 3
    // yields 216, which is 1.2 times as much.
    EXPECT_EQ(MMEProvider::CalcAutoCollectedMME(hourAgo, 0), 0);
    EXPECT_EQ(MMEProvider::CalcAutoCollectedMME(hourAgo, 1), 180);
    EXPECT_EQ(MMEProvider::CalcAutoCollectedMME(hourAgo, 3), 216);
    Quarn::Item::Item::ItemInfo item;
    item.name = "stone";
    item.type = "material";
    Quarn::Item::Item::ItemInfo weapon;
    weapon.name = "Blade";
    weapon.type = "weapon";
    weapon.json = R"({"socket0":"empty"})";
    Quarn::Item::Item::ItemInfo gemmed = weapon;
    gemmed.json = R"({"socket0":"damage_up","socket1":"death","socket2":"empty"})";
    // (95 + 5 x level) / 100: 0.95, 1.0, 1.05. 0.95 x 20 rounds to 19 in single precision; wider arithmetic would
    // truncate it to 18.
    for (auto [level, plain, bare, two] : {std::tuple{0, 19, 1, 7}, {1, 20, 2, 8}, {2, 21, 2, 8}}) {
        // The results are cut to whole numbers. A bare weapon is worth 2, so level 0 gives 1.9,
        // cut to 1; two filled sockets raise it to 8, giving 7.6, cut to 7, at level 0 and 8.4,
        // cut to 8, at level 2.
        EXPECT_EQ(MMEProvider::CalcItemMME(item, level), plain) << level;
        EXPECT_EQ(MMEProvider::CalcItemMME(weapon, level), bare) << level;
        EXPECT_EQ(MMEProvider::CalcItemMME(gemmed, level), two) << level;
    }
    item.name = "1000_mme_capsule";
    // The capsule's worth ignores the level factor, which at level 2 would have made it 1050.
    EXPECT_EQ(MMEProvider::CalcItemMME(item, 2), 1000);
    EXPECT_EQ(MMEProvider::CalcAutoChargeMME(3, 250.0f), 6);
}

}  // namespace
