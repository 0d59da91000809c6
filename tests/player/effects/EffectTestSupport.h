/*
 * Gives each effect test a fresh world, its own database tables and a virtual clock, with short
 * calls to add, count and find effects on one holder. SetUp clears shared state before it makes
 * the tables, and adds the player and the holder last. Time then moves only when a test asks for
 * it through Frame or Run.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/status/SQLiteIntStatusRepository.h"
#include "items/Storage.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "player/PlayerManager.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/StatusEffect.h"
#include "player/skills/SkillManager.h"

namespace Quarn::PlayerEffect::Testing {

// A scene with the player status on its "Manager" object and the effect holder, on the virtual clock.
class EffectTest : public TempDataFolderTest {
  protected:
    static constexpr std::int64_t kT0 = 1'800'000'000;

    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Engine::Templates::Clear();
        Locator::Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(kT0);
        // A fixed seed makes random draws repeat from run to run.
        Engine::Random::Global().InitState(7);
        // The tables the start makes.
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Models::IntStatus::SQLiteIntStatusRepository::CreateTableQuery);
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Storage::CreateStorageTable();
        Quarn::Skill::SkillManager::CreatePlayerSkillTable();
        StatusEffect::MakeTable();
        player = &Engine::Object::Create("Manager").AddComponent<PlayerManager>();
        Engine::Object& holder = Engine::Object::Create("PlayerEffectHook");
        holder.SetTag(PlayerEffectHook::kTag);
        hook = &holder.AddComponent<PlayerEffectHook>();
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        Locator::Reset();
    }

  public:
    // A new effect on the holder, not yet initialised.
    template <class T>
    T& Add() {
        // The caller must still call Init, whose arguments differ between effects.
        return hook->MySceneObject().AddComponent<T>();
    }
    template <class T>
    std::size_t Count() {
        return hook->CountEffect<T>();
    }
    template <class T>
    T* Get() {
        return hook->GetEffect<T>();
    }
    static void Frame() { Engine::World::Get().Frame(1.0 / 30); }
    // The frames of that many seconds of game time.
    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 1.1 seconds gives 33 frames.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Frame();
    }
    static std::int64_t Now() { return Engine::Clock::UnixTime(); }

    // Both pointers refer to components owned by the scene. A test that resets the world must set
    // them again before it uses the helpers.
    PlayerManager* player = nullptr;
    PlayerEffectHook* hook = nullptr;
};

}  // namespace Quarn::PlayerEffect::Testing
