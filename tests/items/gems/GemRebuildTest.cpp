/*
 * Follows gems from stored gear to active effects. Tests add items with socket keys, put them into
 * weapon slots or equip them as rings, and then look at the effect components on the hook's owner.
 * Slot changes and gem removal are expected to refresh the effects by themselves, while other
 * cases call `Gem::UpdateGemHook` directly. The remaining tests cover random gem items and the
 * cold and hunger values that depend on gems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "items/gems/GearFixture.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffectHook.h"
#include "items/gems/GemEffects.h"
#include "items/weapons/GemRemoveService.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "ui/itemlist/SimpleItemListLikeUI.h"

using Quarn::Item::Gems::Gem;
using Quarn::Item::Weapons::usecase::WeaponSlotAccess;
using Json = nlohmann::ordered_json;

namespace {

class GemRebuildTest : public GearFixture {
  protected:
    // Matches derived types too, so `Count<GemEffect>()` gives the number of all active effects,
    // while a concrete type counts only its own kind.
    template <class T>
    static int Count() {
        return static_cast<int>(GemEffectHook::Instance().Owner().GetComponents<T>().size());
    }
};

TEST_F(GemRebuildTest, EveryFilledSlotAndRingGivesItsGems) {
    const int current = AddGear({{"socket0", "damage_up"}, {"socket1", "empty"}});
    // The item in slot 1 counts as well as the one in slot 0. It has no `socket2`, so its
    // `socket3` is never reached.
    const int spare = AddGear({{"socket0", "specific_killer"},
                               {"socket0_target", "slime"},
                               {"socket1", "snowmountain_protection"},
                               {"socket3", "death"}});
    const int ring = AddGear({{"socket0", "snowmountain_protection"}, {"socket1", "scouter"}}, "ring");
    WeaponSlotAccess().SetItem(current, 0);
    WeaponSlotAccess().SetItem(spare, 1);
    Storage::EquipRing(ring);

    Gem::UpdateGemHook();
    EXPECT_TRUE(Gem::HasGemEfefct<GemDamageUP>());
    ASSERT_TRUE(Gem::HasGemEfefct<GemKiller>());
    EXPECT_EQ(Gem::GetGemEffect<GemKiller>()->EnemyType(), G::EnemyType::slime);
    EXPECT_EQ(Count<GemSnowmountainProtection>(), 2);
    EXPECT_TRUE(Gem::HasGemEfefct<GemScouter>());
    // Sockets stop at the first missing key.
    EXPECT_FALSE(Gem::HasGemEfefct<GemDeath>());
    // The five are damage_up, specific_killer, scouter and two snowmountain_protection. The
    // "empty" socket adds no component.
    EXPECT_EQ(Count<GemEffect>(), 5);

    // A rebuild starts afresh.
    Storage::UnequipRing(ring);
    // If the old effects were kept, the protection count would grow here. Instead it drops from 2
    // to 1, the one left in the spare weapon.
    Gem::UpdateGemHook();
    EXPECT_EQ(Count<GemSnowmountainProtection>(), 1);
    EXPECT_FALSE(Gem::HasGemEfefct<GemScouter>());
}

TEST_F(GemRebuildTest, AGoneOrDamagedItemIsSkippedAndTheRestStillCount) {
    const int gone = AddGear({{"socket0", "drain_hp"}});
    // One unreadable socket costs the whole item: "sharpness" is not accepted, so the valid
    // anti_heal beside it gives no effect either.
    const int damaged = AddGear({{"socket0", "sharpness"}, {"socket1", "anti_heal"}});
    const int kept = AddGear({{"socket0", "critical_rate_up"}});
    const int ring = AddGear({{"socket0", "full_stomach"}}, "ring");
    WeaponSlotAccess().SetItem(gone, 0);
    WeaponSlotAccess().SetItem(damaged, 1);
    WeaponSlotAccess().SetItem(kept, 2);
    Storage::EquipRing(ring);
    // Removed only after it was slotted, so slot 0 still holds an id that storage no longer knows.
    ASSERT_TRUE(Storage::SubItemByID(gone));

    // Drops messages from the setup, so that the checks below concern the rebuild alone.
    warnings_.clear();
    Gem::UpdateGemHook();
    EXPECT_FALSE(Gem::HasGemEfefct<GemHPDrain>());
    EXPECT_FALSE(Gem::HasGemEfefct<GemAntiHeal>());
    EXPECT_TRUE(Gem::HasGemEfefct<GemCriticalRateUP>());
    EXPECT_TRUE(Gem::HasGemEfefct<GemFullStomach>());
    EXPECT_TRUE(Logged("装備品情報の取得に失敗しました。装備情報が過去のアイテムを参照している可能性があります (item " +
                       std::to_string(gone) + ")"));
    EXPECT_TRUE(Logged("item " + std::to_string(damaged)));
}

TEST_F(GemRebuildTest, ChangingTheSlotsReadsTheGemsAgain) {
    const int a = AddGear({{"socket0", "anti_faint"}});
    const int b = AddGear({{"socket0", "silent_move"}});
    WeaponSlotAccess().SetItem(a, 0);
    // No `UpdateGemHook` call comes before this check or the later ones, so each slot change has
    // to reread the gems itself.
    EXPECT_TRUE(Gem::HasGemEfefct<GemAntiFaint>());
    WeaponSlotAccess().SetItem(b, 1);
    EXPECT_TRUE(Gem::HasGemEfefct<GemSilentMove>());
    // Only the first item leaves its slot; the second stays in slot 1 and keeps its effect.
    WeaponSlotAccess().UnSlotAndEquipOther(a);
    EXPECT_FALSE(Gem::HasGemEfefct<GemAntiFaint>());
    EXPECT_TRUE(Gem::HasGemEfefct<GemSilentMove>());
    WeaponSlotAccess().UnSlot(b);
    EXPECT_FALSE(Gem::HasGemEfefct<GemSilentMove>());
}

TEST_F(GemRebuildTest, TakingOutAGemEndsItsEffectAtOnce) {
    Quarn::UI::ItemList::SimpleItemListLikeUI::RegisterTemplate();
    const int weapon = AddGear({{"socket0", "empty"}, {"socket1", "damage_up"}, {"socket2", "death"}});
    WeaponSlotAccess().SetItem(weapon, 0);
    ASSERT_TRUE(Gem::HasGemEfefct<GemDamageUP>());

    int used = 0;
    {
        // The service is destroyed at the end of this block, before any row is chosen. The list
        // must therefore still be able to remove the gem and report the use without it. `used` is
        // captured by reference and outlives the block.
        Quarn::Item::Weapons::GemRemoveService service(weapon);
        service.OnUsedAction().Add([&] { ++used; });
        service.ShowGemRemoveUI();
    }
    auto* list = Engine::World::Get().FindObjectOfType<Quarn::UI::AbstractItemListLikeUI>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isSingleSelect);
    EXPECT_EQ(list->NodeSelectColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list->Title(), "UI/remove_gem");
    // The item has three sockets but gets two nodes, since the empty one is left out. Nodes keep
    // their socket numbers, so they are numbered 1 and 2 and not 0 and 1.
    ASSERT_EQ(list->Model().NumNode(), 2);
    EXPECT_EQ(list->RowOf(1)->Text(), "Gem/damage_up");
    EXPECT_EQ(list->RowOf(2)->Text(), "Gem/death");

    // Two at once is no choice: nothing happens.
    list->HandleSelectedNodeAction({list->Model().GetNode(1), list->Model().GetNode(2)});
    EXPECT_EQ(used, 0);
    // Node 1 stands for `socket1`. Choosing it writes "empty" there, ends the effect without a
    // separate rebuild and leaves the item's other keys as they were.
    list->HandleSelectedNodeAction({list->Model().GetNode(1)});
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(Gem::HasGemEfefct<GemDamageUP>());
    EXPECT_TRUE(Gem::HasGemEfefct<GemDeath>());
    const Json stored = Stored(weapon);
    EXPECT_EQ(stored["socket1"], "empty");
    EXPECT_EQ(stored["socket2"], "death");
    EXPECT_EQ(stored["attack"], "20");
}

}  // namespace

namespace {

TEST_F(GemRebuildTest, ARandomGemItemIsAWeaponGemsManastone) {
    std::set<std::string> names;
    Engine::Random::Global().InitState(5);
    // With a fixed seed the 300 draws are the same on each run, and they are enough for all seven
    // names to turn up.
    for (int i = 0; i < 300; ++i) {
        const Json gem = Gem::GenRandomGemItemDict();
        EXPECT_EQ(gem["type"], "manastone");
        EXPECT_EQ(gem["icon"], "Icons/" + gem["name"].get<std::string>());
        names.insert(gem["name"].get<std::string>());
    }
    // `ElementsAre` compares in order and a `std::set` iterates sorted, so a new name must be
    // inserted at its alphabetical place. Gems drawn for rings, such as silent_move, must not
    // appear.
    EXPECT_THAT(names, testing::ElementsAre("gem_anti_heal", "gem_critical_damage_up", "gem_critical_rate_up",
                                            "gem_damage_up", "gem_death", "gem_drain_hp", "gem_specific_killer"));
}

}  // namespace

namespace {

TEST_F(GemRebuildTest, ColdAndHungerReadTheRingGems) {
    const int first = AddGear({{"socket0", "snowmountain_protection"}, {"socket1", "full_stomach"}}, "ring");
    const int second = AddGear({{"socket0", "snowmountain_protection"}});
    Storage::EquipRing(first);
    // Slotting rereads all gems, so the ring equipped just before is counted too. The resistance
    // of 200 comes from two protections, one in each item.
    WeaponSlotAccess().SetItem(second, 0);
    EXPECT_EQ(AbstractPlayerIceEffect::GetColdResistance(), 200);

    auto& manager = Engine::Object::Create("Manager").AddComponent<PlayerManager>();
    manager.SetHunger(500);
    // The full_stomach gem halves a loss and drops the fraction: -9 becomes -4, so 500 falls to
    // 496. Passing true takes the full 9, and a gain of 20 is not reduced.
    manager.AddHunger(-9);
    EXPECT_EQ(manager.Hunger(), 496);
    manager.AddHunger(-9, true);
    EXPECT_EQ(manager.Hunger(), 487);
    manager.AddHunger(20);
    EXPECT_EQ(manager.Hunger(), 507);
}

}  // namespace
