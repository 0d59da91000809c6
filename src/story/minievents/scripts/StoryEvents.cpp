/*
 * Ties a talk to progress that outlives the event: a flag for the pharmacist, the raid's own state
 * for the soldier. Run reads that progress into progress_ and tells the chart. When the controller
 * is destroyed, the registered function weighs the chart's answers against the value from the
 * start and stores the next step. The outcome thus belongs to the step the talk began with, even
 * if the chart has moved its own number on.
 */
#include "story/minievents/scripts/StoryEvents.h"

#include <algorithm>
#include <array>

#include "app/flags/Flag.h"
#include "app/random/RandomFunctions.h"
#include "app/registry/Locator.h"
#include "app/time/UnixTime.h"
#include "items/ItemGen.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/dialogue/Flowchart.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/timed/PotionEffects.h"
#include "player/features/FeatureEffects.h"
#include "player/features/FeatureUtil.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "story/minievents/MiniEventFlowChartController.h"
#include "story/minievents/MiniEventManager.h"
// The pharmacist's bad potion shows its harm on the status panel, as a trap's does.
#include "ui/hud/PlayerStatusUI.h"

namespace MiniEvent {

// The key comes from the enumerator's name, so renaming mad_pharmacist would cut the story off
// from progress already stored.
std::string MadPharmacistEvent::EvnetProgressFlag() {
    return std::string(Engine::EnumName(MiniEventManager::Scenario::mad_pharmacist)) + "_progress";
}

void MadPharmacistEvent::Run() {
    // A flag not yet stored reads as 0, the first meeting.
    progress_ = Flag::TryGetValue(EvnetProgressFlag(), 0);
    if (auto* chart = Controller().GetFlowchart()) chart->SetIntegerVariable("progress", progress_);
    Controller().SetOnDestroyFunc([this] {
        auto* chart = Controller().GetFlowchart();
        if (!chart) return;
        // The chart decides the next step. It is stored without success too; only the potion's
        // effect is then left out.
        const int next = chart->GetIntegerVariable("progress");
        if (chart->GetBooleanVariable("success")) {
            if (progress_ == 5 && !GiveFinalPotion()) {
                // The last gift could not be handed over: the pharmacist waits to give it again.
                return;
            }
            // After the gift of step 5 this does nothing, as Apply has no case for it.
            Apply(progress_, *chart);
        }
        Flag::UpdateOrInsertValue(EvnetProgressFlag(), next);
    });
}

// The result matters to the caller: false, for a missing loot manager or a refused item, keeps the
// flag at 5.
bool MadPharmacistEvent::GiveFinalPotion() {
    static constexpr std::array<const char*, 3> kPotions{"hp_potion_lv2", "warp_potion", "paddler_elixir"};
    const char* name = Utility::RandomChoice(kPotions);
    Quarn::Item::Loot::LootManager* loot = Locator::GetLootManager();
    return loot && loot->GetSpecificItem(ItemGen::GenItemDictByName(name), Quarn::Item::Loot::HowGot::quest_reward);
}

void MadPharmacistEvent::GetFeature(Engine::Dialogue::Flowchart& flowchart) {
    const std::string_view feature = flowchart.GetBooleanVariable("red_potion")
                                         ? Quarn::Feature::ExtendedPerceptionFeatureEffect::Name
                                         : Quarn::Feature::SpaceAffinityFeatureEffect::Name;
    // The feature is stored before the reload, which could not pick it up the other way round.
    Quarn::Feature::FeatureUtil::SetFeature2DB(feature, 1, false);
    Quarn::Feature::FeatureUtil::ReLoadFeatures();
}

void MadPharmacistEvent::Apply(int progress, Engine::Dialogue::Flowchart& flowchart) {
    switch (progress) {
        case 0:
        case 2: {
            auto* status = Engine::World::Get().FindObjectOfType<PlayerStatusUI>();
            PlayerManager* pm = Locator::GetPlayerManager();
            if (!status || !pm) return;
            // Takes all HP but one: 80 HP gives 79 damage and leaves 1. At 1 HP or less the damage
            // is 0, so the potion never kills.
            const int damage = std::max(0, pm->HP() - 1);
            pm->SetHP(pm->HP() - damage);
            status->ShowPlayerDamage(damage, G::AttributeType::normal);
            return;
        }
        case 1:
            // The effect is given the moment it ends, the clock plus its default time, not a
            // length.
            if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
                hook->MySceneObject().AddComponent<PerceptionEffect>().Init(
                    100, static_cast<int>(UnixTime::Now() + PerceptionEffect::DefaultRemainTime));
            return;
        case 3: {
            IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
            if (!hook) {
                Engine::Log::Error("EffectHook was not found");
                return;
            }
            // A warp effect that is already running is neither doubled nor restarted.
            if (!hook->HasEffect<Quarn::PlayerEffect::WarpPotionEffect>())
                hook->MySceneObject().AddComponent<Quarn::PlayerEffect::WarpPotionEffect>().Init(
                    Quarn::PlayerEffect::WarpPotionEffect::DefaultTimeLimit);
            return;
        }
        case 4:
            GetFeature(flowchart);
            return;
        default:
            return;
    }
}

void DragonHuntersTalkSoldierEvent::Run() {
    using Raid = Quarn::GameEvent::DuvevaDerovaz2020;
    progress_ = static_cast<int>(Raid::GetProgress());
    if (auto* chart = Controller().GetFlowchart()) {
        chart->SetBooleanVariable("joined", progress_ != static_cast<int>(Raid::Progress::start));
        // Progress past the victory still counts as won, so the test is not for equality.
        chart->SetBooleanVariable("win", progress_ >= static_cast<int>(Raid::Progress::win));
    }
    Controller().SetOnDestroyFunc([this] {
        auto* chart = Controller().GetFlowchart();
        // The variable joined is both question and answer. At the raid's start Run sets it to
        // false, so true here means the talk changed it. At later stages it was true from the
        // beginning, and the check of progress_ keeps a won raid from being set back to join.
        if (!chart || !chart->GetBooleanVariable("joined") || progress_ != static_cast<int>(Raid::Progress::start))
            return;
        Raid::SetProgress(Raid::Progress::join);
    });
}

}  // namespace MiniEvent
