#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/Speaker.h"
#include "app/status/SQLiteIntStatusRepository.h"
#include "battle/BattleManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/StatusEffect.h"
#include "player/resistance/PlayerAttributeResistance.h"
#include "player/skills/SkillDBAccess.h"
#include "player/skills/SkillManager.h"

namespace PlayerScene {

// Remembers the sounds the game played.
struct RecordingSpeaker final : ISpeaker {
    std::vector<std::string> sounds;
    void SetMute(std::optional<bool>, bool) override {}
    void PlayGetItem(int) override {}
    void PlayChestOpenSound(float) override {}
    void PlaySound(std::string_view path, float) override { sounds.emplace_back(path); }
    void PlaySound(const std::shared_ptr<Engine::AudioClip>&, float) override {}
    void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType type) override { areas.push_back(type); }
    void PlayBGM(std::string_view, bool, bool, float) override {}
    void PlayBGM(std::string_view, std::uint64_t, float) override {}
    void PlayPreBGM(float) override {}
    void StopBGM() override {}
    void PlayDefaultBGM(std::optional<float>) override {}
    Engine::Object* MySceneObject() override { return nullptr; }
    void PlayItemFilterSE() override {}
    bool Played(std::string_view path) const { return std::find(sounds.begin(), sounds.end(), path) != sounds.end(); }
    std::vector<Quarn::WorldMap::Areas::AreaType> areas;
};

struct Toast final : Engine::Component, IToast {
    std::vector<std::string> texts;
    void AddText(const std::string& text) override { texts.push_back(text); }
    void AddText(const std::string& text, float) override { texts.push_back(text); }
};

// The battle driver as the skills see it, counting what it was asked to reveal.
struct Battle final : BattleManager {
    int attributeOpenings = 0;
    int infoUpdates = 0;
    void OpenAllAttributeNames() override { ++attributeOpenings; }
    void UpdateOpenEnemyBattleInfo() override { ++infoUpdates; }
};

// A started scene: the player status, skill manager and battle driver on "Manager" (a known player, so no first
// kit), the effect holder, a recording speaker and toast panel, on the virtual clock with the status tables made as
// the start makes them.
class Test : public TempDataFolderTest {
  protected:
    static constexpr std::int64_t kT0 = 1'800'000'000;

    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        // A case table sets the scene up again for each case: each starts from an empty data folder.
        for (const auto& entry : std::filesystem::directory_iterator(Engine::Paths::DataDir()))
            std::filesystem::remove_all(entry.path());
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(kT0);
        Engine::Random::Global().InitState(11);
        Engine::Templates::Clear();
        Locator::Reset();
        PlayerAttributeResistance::Reset();
        speaker = {};
        ::Speaker::SetTestInstance(&speaker);
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Quarn::DB::SkillDBAccess::CreatePlayerSkillTable();
        StatusEffect::MakeTable();
        DBHelper::ExeQuery(DBHelper::StatusDBPath(),
                           Quarn::Models::IntStatus::SQLiteIntStatusRepository::CreateTableQuery);
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into intstatus (name, value) values ('init_game', 1)");
        toast = &Engine::Object::Create("Services").AddComponent<Toast>();
        Locator::ProvideItoast(toast);
        Engine::Object& holder = Engine::Object::Create("PlayerEffectHook");
        holder.SetTag(PlayerEffectHook::kTag);
        hook = &holder.AddComponent<PlayerEffectHook>();
        Arrange();
        Engine::Object& manager = Engine::Object::Create("Manager");
        skills = &manager.AddComponent<Quarn::Skill::SkillManager>();
        player = &manager.AddComponent<PlayerManager>();
        battle = &manager.AddComponent<Battle>();
        Frame();
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        ::Speaker::SetTestInstance(nullptr);
        Locator::Reset();
        PlayerAttributeResistance::Reset();
    }

    // What the store holds before the scene starts.
    virtual void Arrange() {}

  public:
    // Stores the learned level and lets the skill manager read it.
    void Learn(Quarn::Skill::AbstractSkill::SkillType type, int level) {
        Quarn::DB::SkillDBAccess::StoreSkillLevel(type, level);
        skills->LoadUnlockedSkill();
    }
    // The stored integer status, or nothing.
    static std::string Stored(const char* name) {
        auto rows = DBHelper::Read(DBHelper::StatusDBPath(), "select value from intstatus where name = ?", {name});
        return rows.empty() ? std::string() : rows.front();
    }
    static void Frame() { Engine::World::Get().Frame(1.0 / 30); }
    // The frames of that many seconds of game time.
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Frame();
    }
    static std::int64_t Now() { return Engine::Clock::UnixTime(); }
    template <class T>
    T* Effect() {
        for (T* effect : hook->MySceneObject().GetComponents<T>())
            if (!effect->IsRemoving()) return effect;
        return nullptr;
    }
    template <class T>
    T& AddEffect() {
        return hook->MySceneObject().AddComponent<T>();
    }

    RecordingSpeaker speaker;
    Toast* toast = nullptr;
    PlayerEffectHook* hook = nullptr;
    Quarn::Skill::SkillManager* skills = nullptr;
    PlayerManager* player = nullptr;
    Battle* battle = nullptr;
};

}  // namespace PlayerScene
