/*
 * Rebuilds the world, clock, locator and status tables for each test, with doubles that record
 * sounds, toasts and achievement messages in lists instead of acting on them. No player exists
 * after SetUp: a test calls NewManager for one, and its components start only when NextFrame runs.
 * Store and Stored go straight to the status database, past the objects under test. A test can
 * therefore seed a value before the manager reads it, and can tell a value held in memory from one
 * that was saved.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/Speaker.h"
#include "app/status/RepositoryLocator.h"
#include "items/Storage.h"
#include "online/IPushAchieve.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/StatusEffect.h"
#include "player/skills/SkillDBAccess.h"
#include "player/skills/SkillManager.h"
#include "story/quests/QuestManager.h"

// Remembers what the game played, toasted and sent.
struct PlayerTestSpeaker final : ISpeaker {
    std::vector<std::string> sounds;
    // Paths from both PlayBGM overloads in call order; area and default music leave no trace here.
    std::vector<std::string> music;
    void SetMute(std::optional<bool>, bool) override {}
    void PlayGetItem(int) override {}
    void PlayChestOpenSound(float) override {}
    void PlaySound(std::string_view path, float) override { sounds.emplace_back(path); }
    void PlaySound(const std::shared_ptr<Engine::AudioClip>&, float) override {}
    void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType) override {}
    void PlayBGM(std::string_view path, bool, bool, float) override { music.emplace_back(path); }
    void PlayBGM(std::string_view path, std::uint64_t, float) override { music.emplace_back(path); }
    void PlayPreBGM(float) override {}
    void StopBGM() override {}
    void PlayDefaultBGM(std::optional<float>) override {}
    Engine::Object* MySceneObject() override { return nullptr; }
    void PlayItemFilterSE() override {}
};

struct PlayerTestToast final : Engine::Component, IToast {
    std::vector<std::string> texts;
    void AddText(const std::string& text) override { texts.push_back(text); }
    // The float is dropped, so both overloads look the same in the list.
    void AddText(const std::string& text, float) override { texts.push_back(text); }
};

struct PlayerTestAchievements final : Engine::Component, IPushAchieve {
    std::vector<std::string> sent;
    // Neither callback is kept or called, so code waiting for an answer from this sender gets
    // none.
    void StartPushAchieve(const std::string& message, std::function<void(const std::string&)>,
                          std::function<void()>) override {
        sent.push_back(message);
    }
};

// A fresh world and data folder with the status tables made as the start makes them, a recording speaker, toast
// panel and achievement sender, and no effect holder, status panel or map screen.
class PlayerTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Templates::Clear();
        Locator::Reset();
        // The speaker is a member of the fixture, so the pointer handed over here must be
        // withdrawn before the fixture dies, which TearDown does.
        Speaker::SetTestInstance(&speaker_);
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Storage::CreateStorageTable();
        Quarn::DB::SkillDBAccess::CreatePlayerSkillTable();
        StatusEffect::MakeTable();
        // Experience gains look again at which quests the player's level opens.
        Quarn::Quest::QuestManager::TryCreateDB();
        Quarn::Quest::QuestManager::Reset();
        // Store and Stored need the intstatus table, so the repository is prepared before any test
        // body runs.
        Quarn::ServiceLocator::RepositoryLocator::GetIntStatusRepository().PrepareForFirstUse();
        Engine::Object& services = Engine::Object::Create("Services");
        toast_ = &services.AddComponent<PlayerTestToast>();
        achievements_ = &services.AddComponent<PlayerTestAchievements>();
        Locator::ProvideItoast(toast_);
        Locator::ProvideIPushAchieve(achievements_);
    }
    // The world goes first, so components destroyed with it still find the recording speaker in
    // place.
    void TearDown() override {
        Engine::World::Get().Reset();
        Speaker::SetTestInstance(nullptr);
    }

    // A "Manager" object as the scenes have it, not yet started.
    PlayerManager& NewManager() {
        // Each call creates another object and points skills_ at the newest one, so a test should
        // keep the reference it gets back.
        Engine::Object& manager = Engine::Object::Create("Manager");
        skills_ = &manager.AddComponent<Quarn::Skill::SkillManager>();
        return manager.AddComponent<PlayerManager>();
    }
    // The persistent holder of the player's effects.
    PlayerEffectHook& AddEffectHolder() {
        // SetUp leaves this out, so a test that needs effects has to ask for the holder itself.
        Engine::Object& holder = Engine::Object::Create("PlayerEffectHook");
        holder.SetTag(PlayerEffectHook::kTag);
        return holder.AddComponent<PlayerEffectHook>();
    }
    // Runs the frame in which new components start.
    static void NextFrame() { Engine::World::Get().Frame(1.0 / 30.0); }

    // A plain insert, not an update: use it to seed a name that has no row yet, before the code
    // under test reads it.
    static void Store(const char* name, int value) {
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into intstatus (name, value) values (?, ?)",
                           {name, value});
    }
    // Every stored value of the name, in row order.
    static std::vector<std::string> Stored(const char* name) {
        // An empty list means the name was never saved, and more than one entry shows a duplicate
        // row.
        return DBHelper::Read(DBHelper::StatusDBPath(), "select value from intstatus where name = ? order by id",
                              {name});
    }
    static std::vector<std::string> SkillRows() {
        return DBHelper::Read(DBHelper::StatusDBPath(), "select name, level from skill order by id");
    }

    PlayerTestSpeaker speaker_;
    PlayerTestToast* toast_ = nullptr;
    PlayerTestAchievements* achievements_ = nullptr;
    // Null until NewManager runs. The world owns the component, so the pointer is dead once the
    // world is reset.
    Quarn::Skill::SkillManager* skills_ = nullptr;
};
