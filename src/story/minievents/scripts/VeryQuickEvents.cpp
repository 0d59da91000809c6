/*
 * Plays the talks whose outcome does not depend on an answer from the chart. Gold and rest are
 * worked out in Run, shown through chart variables and applied when the controller is destroyed.
 * The rumour and the lookout attach their effect at that same point, while the crop's price rise
 * begins at once. The rest draws from the shared generator as it stands, so it follows the seed
 * set before; the gold seeds it anew first.
 */
#include "story/minievents/scripts/VeryQuickEvents.h"

#include "app/random/RandomFunctions.h"
#include "app/registry/Locator.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "items/artifacts/PurseOfKagasily.h"
#include "items/crops/CropTable.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "platform/core/Random.h"
#include "platform/dialogue/Flowchart.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/timed/EventEffects.h"
#include "player/effects/timed/PotionEffects.h"
#include "story/minievents/MiniEventFlowChartController.h"

namespace MiniEvent {

namespace {

Engine::Dialogue::Flowchart* ChartOf(MiniEventFlowChartController& controller) {
    return controller.GetFlowchart();
}

}  // namespace

// At level 10, v 0.3 with r 1.5 loses 750, while v 0.5 with r 1.25 gains 1250. The sign is put on
// after the cut to a whole number, so 27.5 becomes -27.
int PickGold::CalcGold(float v, int level, float r) {
    if (v < 0.5f) return -static_cast<int>(r * static_cast<float>(level) * 50.0f);
    return static_cast<int>(r * static_cast<float>(level) * 100.0f);
}

void PickGold::Run() {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(static_cast<std::int32_t>(UnixTime::Now()));
    PlayerManager* player = Locator::GetPlayerManager();
    const float v = random.Value();
    const int level = player ? player->PlayerLevel() : 1;
    const float r = random.Range(0.5f, 1.5f);
    gold_ = CalcGold(v, level, r);
    if (auto* chart = ChartOf(Controller())) chart->SetIntegerVariable("gold", gold_);
    Controller().SetOnDestroyFunc([this] {
        // The purse is asked only now, so the chart still names the loss that the purse then
        // cancels. The copy leaves gold_ as drawn.
        int gold = gold_;
        if (gold < 0 && Quarn::Item::Artifacts::PurseOfKagasily::CanProtect()) {
            gold = 0;
            Quarn::Item::Artifacts::PurseOfKagasily::ShowProtectMSG();
        }
        if (PlayerManager* pm = Locator::GetPlayerManager()) pm->AddMoney(gold, true);
    });
}

// A good rest returns what is missing: 70 of 100 HP gives +30. A bad one takes a quarter of the
// maximum, not of what is left, so it needs the caps: at 20 of 100 HP the loss of 25 becomes 19
// and leaves 1, and at 10 of 100 WP it becomes 10 and leaves 0.
RestArea::Change RestArea::CalcChange(bool goodRest, int hp, int maxHP, int wp, int maxWP) {
    if (goodRest) return {maxHP - hp, maxWP - wp};
    int hpLoss = maxHP / 4;
    int wpLoss = maxWP / 4;
    if (hpLoss >= hp) hpLoss = hp - 1;
    if (wpLoss >= wp) wpLoss = wp;
    return {-hpLoss, -wpLoss};
}

void RestArea::Run() {
    auto* chart = ChartOf(Controller());
    PlayerManager* player = Locator::GetPlayerManager();
    const float v = Engine::Random::Global().Value();
    const bool goodRest = v >= 0.5f;
    // The gem is asked about only after a bad draw, so blocked_ stays false for a good rest.
    if (!goodRest) {
        blocked_ = Quarn::Item::Gems::Gem::HasGemEfefct<GemEarSpiritEffect>();
        if (chart) chart->SetBooleanVariable("blocked", blocked_);
    }
    if (player) change_ = CalcChange(goodRest, player->HP(), player->MaxHP(), player->WP(), player->MaxWP());
    if (chart) {
        chart->SetIntegerVariable("HP", change_.hp);
        chart->SetIntegerVariable("WP", change_.wp);
        // This is read off the numbers, not off goodRest: a change of zero, as for a player at
        // full HP and WP or with no player manager, counts as healing.
        chart->SetBooleanVariable("heal", change_.heal());
        // The rest's chart is started here, before the manager asks: the manager then finds it running.
        chart->ExecuteBlock("Start");
    }
    Controller().SetOnDestroyFunc([this] {
        // The loss stays in change_ even when the gem wards it off, because the chart is given the
        // numbers; it is dropped here.
        if (blocked_ && !change_.heal()) return;
        PlayerManager* pm = Locator::GetPlayerManager();
        if (!pm) return;
        pm->AddHP(change_.hp);
        pm->AddWP(change_.wp);
    });
}

void ArtifactRumorEvent::Run() {
    Controller().SetOnDestroyFunc([] {
        if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
            hook->MySceneObject().AddComponent<Quarn::PlayerEffect::ArtifactRumor>().Init();
    });
}

void PickAroundMapEvent::Run() {
    Controller().SetOnDestroyFunc([] {
        if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
            hook->MySceneObject().AddComponent<PerceptionEffect>().Init(
                100, static_cast<int>(UnixTime::Now() + PerceptionEffect::DefaultRemainTime));
    });
}

void VegetablePriceRiseEvent::Run() {
    using CropType = Quarn::Field::CropTable::CropType;
    // The two excluded values name no actual crop, so they could be neither shown nor priced.
    const CropType crop = Utility::RandomEnumExclude<CropType>({CropType::none, CropType::random});
    if (auto* chart = ChartOf(Controller()))
        chart->SetStringVariable("vegetable_name",
                                 Utility::Translate("Item/" + std::string(Engine::EnumName(crop)), true));
    // Attached here and not at the end, so the dearer price already runs during the talk.
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
        hook->MySceneObject().AddComponent<CropPriceRise>().Init(crop, Duration);
}

}  // namespace MiniEvent
