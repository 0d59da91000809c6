/*
 * Checks the weather at a fixed interval and keeps one particle effect on show that fits it. Start
 * chooses between two paths: on the world map the climate comes from the area under the player's
 * location and can be overridden, in a field it comes from the season and the field. Both paths
 * end in ShowEffect, which swaps the effect, and both remember the last weather applied, so that a
 * failed attempt is repeated at the next check. The fireflies run a loop of their own and share
 * the table of looks.
 */
#include "worldmap/environment/EnvironmentEffectManager.h"

#include <exception>

#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "field/FieldManager.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/location/LocationManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerManager.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/light/MapLightManager.h"

namespace Quarn::EnvironmentEffect {
namespace {

using Climate = ClimateManager::Climate;
using Season = GameTime::Season;
using Quarn::Field::FieldType;

EnvironmentEffectManager* gInstance = nullptr;

// Snow and forest dungeons count as outdoors here, so their weather goes on being checked.
bool IsIndoor(FieldType type) {
    return type == FieldType::castle_dungeon || type == FieldType::cave_dungeon;
}

void WarnNotApplied(Climate climate) {
    Engine::Log::Warning("天候に関するエフェクトの変更に失敗しました current={}", Engine::EnumName(climate));
}

}  // namespace

// The first unforced call wins: it locks the value, and further unforced calls are ignored until
// Clear. A forced call replaces the value and leaves it locked too. The map check picks the value
// up in its next round.
void MapEffectOverwriter::Set(ClimateManager::Climate climate, bool force) {
    if (locked_ && !force) return;
    climate_ = climate;
    locked_ = true;
}

void MapEffectOverwriter::Clear() {
    climate_.reset();
    locked_ = false;
}

EnvironmentEffectManager* EnvironmentEffectManager::Instance() {
    if (!gInstance) gInstance = Engine::World::Get().FindObjectOfType<EnvironmentEffectManager>();
    return gInstance;
}

// Read once, at first use. Catching the exception lets the static finish as an empty map, so an
// unreadable file is logged once and not tried again; effects asked for later are then reported as
// missing.
const std::map<std::string, Engine::ParticleLook, std::less<>>& EnvironmentEffectManager::Looks() {
    static const auto looks = [] {
        const auto path = Engine::Paths::ContentRoot() / "map" / "weather.yaml";
        try {
            return Engine::ReadParticleLooks("weather.yaml", Engine::Files::Read(path));
        } catch (const std::exception& e) {
            Engine::Log::Warning("the weather effects could not be read: {}", e.what());
            return std::map<std::string, Engine::ParticleLook, std::less<>>{};
        }
    }();
    return looks;
}

Engine::Object& MakeParticleEffect(const std::string& name, const Engine::ParticleLook& look, Engine::Object* parent) {
    Engine::Object& effect = Engine::Object::Create(name, parent);
    effect.SetLocalPosition(look.boxCenter);
    auto& particles = effect.AddComponent<Engine::ParticleSystem>();
    // The settings go in before Play, so that the system starts with this look.
    particles.Settings() = look.settings;
    particles.Play();
    return effect;
}

void EnvironmentEffectManager::Start() {
    const std::string& scene = Engine::World::Get().ActiveScene().Name();
    isWorldMap = scene == G::MapSceneName || scene == "DevBattle";
    if (!isWorldMap) {
        auto* field = Locator::GetFieldManager();
        // In a castle, in a cave or without a field manager no loop is started, so this object
        // shows no weather for as long as the scene lasts.
        if (!field || IsIndoor(field->CurrentFieldType())) return;
    } else {
        location_ = Engine::Handle<Engine::LocationManager>(Engine::LocationManager::Find());
    }
    StartRoutine(CheckLoop());
}

void EnvironmentEffectManager::OnDestroy() {
    // The pointer may belong to another manager, and that one has to stay reachable when this one
    // goes.
    if (gInstance == this) gInstance = nullptr;
}

Engine::Routine EnvironmentEffectManager::CheckLoop() {
    for (;;) {
        if (isWorldMap)
            CheckMapClimate();
        else
            CheckClimateAndSetEffect();
        co_await Engine::Seconds(kCheckSec);
    }
}

void EnvironmentEffectManager::CheckMapClimate() {
    Climate climate = Climate::none;
    // Before the first fix the player stands nowhere, and nowhere has no weather.
    if (auto* location = location_.Get(); location && location->HasLocation()) {
        const auto& at = location->CurrentLocation();
        const auto area = WorldMap::Areas::MapAreaQueryService::Instance().GetAreaType(at.latitude, at.longitude);
        climate = ClimateManager::GetMapClimate(GameTime::GetDateInfo(), area);
    }
    if (overwriter_.CurrentClimate()) climate = *overwriter_.CurrentClimate();
    // Two memories are kept apart: currentClimate drives the sky, preClimate is the last weather
    // whose effect was shown. If snow begins while there is no avatar, the sky is told once,
    // preClimate stays as it was, and each later check tries the effect again. The applied_ flag
    // forces a first attempt even if preClimate's starting value happens to match.
    const bool changed = climate != currentClimate;
    currentClimate = climate;
    // The sky follows the weather even while the effect cannot be shown.
    if (changed) MapLightManager::OnClimateChanged();
    if (applied_ && climate == preClimate) return;
    if (SetEffectByClimate4Map(climate)) {
        preClimate = currentClimate;
        applied_ = true;
    } else {
        WarnNotApplied(climate);
    }
}

bool EnvironmentEffectManager::SetEffectByClimate4Map(Climate climate) {
    PlayerManager* player = Locator::GetPlayerManager();
    Engine::Object* avatar = player ? player->AvatarTransform() : nullptr;
    // Weather other than snow and snowstorm gives an empty name, which makes ShowEffect remove
    // what is there. The conditional yields a temporary string, and the reference keeps it alive
    // until the function returns.
    const std::string& name = climate == Climate::snowstorm ? snowstormTemplate
                              : climate == Climate::snow    ? snowTemplate
                                                            : std::string();
    // Weather belongs to the player's figure: until there is one, the change waits for a later check.
    if (!avatar) return false;
    ShowEffect(name, avatar);
    AbstractPlayerIceEffect::SetEffectOnMapClimateChanged();
    return true;
}

void EnvironmentEffectManager::CheckClimateAndSetEffect() {
    auto* field = Locator::GetFieldManager();
    // Start looked at the type once; this covers a type that changes while the loop runs.
    if (field && IsIndoor(field->CurrentFieldType())) return;
    const GameTime::DateInfo date = GameTime::GetDateInfo();
    const Climate climate = ClimateManager::GetClimate(date.seaon, date.day, field, Locator::GetFieldPlayer());
    currentClimate = climate;
    currentSeason = date.seaon;
    // The season counts too, because clear weather looks different by season: from a clear spring
    // day to a clear summer day the climate stays equal, yet the blossoms have to go.
    if (applied_ && climate == preClimate && currentSeason == preSeason) return;
    if (SetEffectByClimate(climate, date.seaon)) {
        preClimate = climate;
        preSeason = currentSeason;
        applied_ = true;
    } else {
        WarnNotApplied(climate);
    }
}

bool EnvironmentEffectManager::SetEffectByClimate(Climate climate, GameTime::Season season) {
    auto* fieldPlayer = Locator::GetFieldPlayer();
    if (!fieldPlayer) return false;
    auto* field = Locator::GetFieldManager();
    Engine::Camera* camera = Engine::Camera::Main();
    Engine::Object* onCamera = camera ? &camera->Owner() : nullptr;
    std::string name;
    // Snow and rain hang on the field player, while blossoms and leaves are moved to the main
    // camera below.
    Engine::Object* parent = &fieldPlayer->Owner();
    switch (climate) {
        case Climate::clear:
            if (season == Season::spring) {
                name = blossomTemplate;
                parent = onCamera;
            } else if (season == Season::fall && !(field && field->CurrentFieldType() == FieldType::forest_dungeon)) {
                name = leavesTemplate;
                parent = onCamera;
            }
            break;
        case Climate::snow:
            name = snowTemplate;
            break;
        case Climate::rain:
            name = rainTemplate;
            break;
        case Climate::snowstorm:
            name = snowstormTemplate;
            break;
        default:
            break;
    }
    ShowEffect(name, parent);
    AbstractPlayerIceEffect::SetEffectOnMapClimateChanged();
    return true;
}

void EnvironmentEffectManager::ShowEffect(const std::string& name, Engine::Object* parent) {
    // An equal name is skipped while its effect exists, so the particles do not restart; the
    // effect then also keeps its old parent. If the effect is gone, or its look was not found last
    // time, the same name is tried again.
    if (name == shownTemplate_ && (name.empty() || wholeEffectInstance)) return;
    if (auto* shown = wholeEffectInstance.Get()) Engine::Object::Destroy(*shown);
    wholeEffectInstance = nullptr;
    shownTemplate_ = name;
    if (name.empty()) return;
    const auto& looks = Looks();
    auto it = looks.find(name);
    if (it == looks.end()) {
        Engine::ReportMissing("weather effect", name);
        return;
    }
    wholeEffectInstance = Engine::Handle<Engine::Object>(&MakeParticleEffect(name, it->second, parent));
}

// ---- fireflies ----

bool HotaruEffect::IsFireflyTime(GameTime::Season season, ClimateManager::Climate fieldClimate,
                                 GameTime::TimePeriod period) {
    // Day 4 of summer is clear and has fireflies at night; day 6 is a rain day and has none.
    return season == Season::summer && fieldClimate == Climate::clear && period == GameTime::TimePeriod::night;
}

void HotaruEffect::Start() {
    StartRoutine(CheckLoop());
}

Engine::Routine HotaruEffect::CheckLoop() {
    for (;;) {
        Check();
        co_await Engine::Seconds(kCheckSec);
    }
}

void HotaruEffect::Check() {
    bool show = isAlways;
    if (!show) {
        const GameTime::DateInfo date = GameTime::GetDateInfoIfOld(5.0f);
        // The indoor flag keeps its default of false and the Christmas snow is left out. A snow
        // dungeon still comes out as snow or snowstorm, so without isAlways it has no fireflies.
        ClimateManager::FieldPlace place;
        place.xmasEvent = false;
        if (auto* field = Locator::GetFieldManager()) place.fieldType = field->CurrentFieldType();
        place.week = date.week;
        show = IsFireflyTime(date.seaon, ClimateManager::FieldClimate(date.seaon, date.day, place),
                             GameTime::GetTimePeriod());
    }
    // Built at the first check even when it is to stay hidden, then switched on and off, so the
    // rounds share one particle object. While the look is missing, each check reports it and stops
    // here.
    if (!hotaruParticle) {
        const auto& looks = EnvironmentEffectManager::Looks();
        auto it = looks.find("fireflies");
        if (it == looks.end()) {
            Engine::ReportMissing("weather effect", "fireflies");
            return;
        }
        Engine::Object& particle = MakeParticleEffect("Fireflies", it->second, &Owner());
        hotaruParticle = Engine::Handle<Engine::Object>(&particle);
    }
    hotaruParticle->SetActive(show);
}

}  // namespace Quarn::EnvironmentEffect
