/*
 * Keeps the player's cold as one effect with a level, which slows the field player, tints an
 * overlay and drains hunger. Init derives the level from a degree less the resistance, then either
 * gives way to a stronger cold or replaces the others. The degree comes from the caller or, on a
 * climate change and at battle end, from the weather. OnDestroy undoes the slowdown, and the last
 * cold to go takes the overlay with it.
 */
#include "player/effects/cold/AbstractPlayerIceEffect.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "field/FieldPlayer.h"
#include "items/gems/GemEffectHook.h"
#include "items/gems/GemEffects.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/effects/EffectDegree.h"
#include "player/effects/IconPaths.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/cold/IceCanvas.h"
#include "player/effects/food/DishEffects.h"
#include "worldmap/environment/EnvironmentEffectManager.h"

using Climate = Quarn::EnvironmentEffect::ClimateManager::Climate;

AbstractPlayerIceEffect::AbstractPlayerIceEffect() {
    SetTags({Tag::bad_status});
}

void AbstractPlayerIceEffect::Init(int degree, bool forceLevelUpdate) {
    SetTags({Tag::bad_status});
    int level = CalcLevel(degree - GetColdResistance());

    // The walk includes this effect, so its own current level counts toward the maximum too.
    int preMaxLevel = 0;
    for (auto* cold : Owner().GetComponents<AbstractPlayerIceEffect>())
        preMaxLevel = std::max(preMaxLevel, cold->Level().value_or(0));
    Engine::Log::Debug("preMaxLevel={}", preMaxLevel);

    // Against a held level 2, a new 1 or 2 is dropped unless forced; a level of 0 is dropped even
    // then.
    if (level == 0 || (level <= preMaxLevel && !forceLevelUpdate)) {
        RemoveNow();
        return;
    }
    SetLevel(level);
    // This effect is still on the holder while the others go, so their OnDestroy finds it and
    // leaves the overlay standing.
    for (auto* cold : Owner().GetComponents<AbstractPlayerIceEffect>())
        if (cold != this) cold->RemoveNow();

    if (IceCanvas* overlay = IceCanvas::FindOrCreate()) overlay->SetColor(TintAt(level));
    UpdateFieldPlayerSpeed();
}

void AbstractPlayerIceEffect::SetEffectOnMapClimateChanged() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) return;
    // Init decides whether the new component stays. As the update is not forced, milder weather
    // cannot lower a stronger cold.
    hook->MySceneObject().AddComponent<AbstractPlayerIceEffect>().Init(GetDegreeFromEnv(), false);
}

float AbstractPlayerIceEffect::SpeedDebuffRateAt(int level) {
    // Level 1 gives 0.75 and level 3 gives 0.25. From level 4 on the rate would be 0 or less, so
    // 0.1 keeps the player moving.
    float rate = 1.0f - 0.25f * static_cast<float>(level);
    return rate <= 0.0f ? 0.1f : rate;
}

float AbstractPlayerIceEffect::GetSpeedDebuffRate() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    auto* cold = hook ? hook->GetEffect<AbstractPlayerIceEffect>() : nullptr;
    if (!cold) return 1.0f;
    return SpeedDebuffRateAt(cold->Level().value_or(0));
}

int AbstractPlayerIceEffect::GetDegreeFromEnv() {
    auto* weather = Engine::World::Get().FindObjectOfType<Quarn::EnvironmentEffect::EnvironmentEffectManager>();
    if (!weather) return 0;
    switch (weather->currentClimate) {
        case Climate::snow:
            return 100;
        case Climate::snowstorm:
            return 200;
        default:
            return 0;
    }
}

int AbstractPlayerIceEffect::CalcLevel(int degree) {
    return PlayerEffectDegree::CalcLevel(degree);
}

int AbstractPlayerIceEffect::GetColdResistance() {
    int resistance = 0;
    // Every snow-mountain gem of the gear counts.
    const auto gems = GemEffectHook::Instance().Owner().GetComponents<GemSnowmountainProtection>();
    // Gems count once each, while the dish counts once however many of its effects there are.
    resistance += GemSnowmountainProtection::Reistance * static_cast<int>(gems.size());
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (hook && hook->HasEffect<PlayerEffect::Food::HotPotAuFeuEffect>())
        resistance += PlayerEffect::Food::HotPotAuFeuEffect::DefaultResistanceDegree;
    return resistance;
}

glm::vec4 AbstractPlayerIceEffect::TintAt(int level) {
    switch (level) {
        case 1:
            return {1.0f, 1.0f, 1.0f, 0.6f};
        case 2:
            return {0.51f, 0.82f, 1.0f, 1.0f};
        default:
            return {0.007f, 0.231f, 0.827f, 1.0f};
    }
}

void AbstractPlayerIceEffect::Start() {
    StartRoutine(Upkeep());
}

Engine::Routine AbstractPlayerIceEffect::Upkeep() {
    for (;;) {
        // Waits before counting, so the first hunger is charged after a full interval. The level
        // is read at each charge, so a level changed in between sets the cost.
        co_await Engine::Seconds(1);
        ++loopCount_;
        if (loopCount_ % kHungerIntervalSec != 0) continue;
        if (PlayerManager* player = Locator::GetPlayerManager())
            player->AddHunger(-kHungerPerLevel * Level().value_or(0), false);
    }
}

void AbstractPlayerIceEffect::OnBattleEnd() {
    // The cold a battle brought falls back to the weather's, or ends.
    SetLevel(0);
    // Init compares with this effect's own level, so that had to be zeroed first: a battle cold of
    // 3 would otherwise reject the weather's 1 and vanish.
    Init(GetDegreeFromEnv(), false);
}

void AbstractPlayerIceEffect::OnSceneLoaded(Engine::Scene& scene) {
    (void)scene;
    RemoveNow();
}

void AbstractPlayerIceEffect::OnDestroy() {
    // At level 0 the speed rate is 1, so the update restores full speed even if the lookup still
    // finds this effect.
    SetLevel(0);
    UpdateFieldPlayerSpeed();
    // Another cold on the holder still needs the overlay. Find is used below so that no canvas is
    // created just to be destroyed.
    for (auto* cold : Owner().GetComponents<AbstractPlayerIceEffect>())
        if (cold != this) return;
    if (IceCanvas* overlay = IceCanvas::Find()) Engine::Object::Destroy(overlay->Owner());
}

void AbstractPlayerIceEffect::UpdateFieldPlayerSpeed() {
    // Without a field player there is no speed to refresh, and the call does nothing.
    if (auto* fieldPlayer = Locator::GetFieldPlayer()) fieldPlayer->UpdateSpeed();
}

std::string AbstractPlayerIceEffect::IconPath() const {
    return Quarn::PlayerEffect::IconPaths::Freeze;
}

std::string AbstractPlayerIceEffect::GetLocalizedName() {
    return Utility::Translate("Status/ice", true);
}

std::string AbstractPlayerIceEffect::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/ice", true);
}
