#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/Speaker.h"
#include "app/status/IntStatusTable.h"
#include "app/status/RepositoryLocator.h"
#include "app/status/SQLiteIntStatusRepository.h"
#include "items/Storage.h"
#include "items/generation/GenerationTest.h"
#include "items/loot/LootConfirmSkipper.h"
#include "items/loot/LootManager.h"
#include "online/IPushAchieve.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "player/PlayerEXP.h"
#include "player/PlayerManager.h"

// Remembers what the game played, toasted and sent.
struct LootTestSpeaker final : ISpeaker {
    std::vector<std::string> sounds;
    std::vector<int> jingles;
    int chestOpened = 0;
    void SetMute(std::optional<bool>, bool) override {}
    void PlayGetItem(int rarity) override { jingles.push_back(rarity); }
    void PlayChestOpenSound(float) override { ++chestOpened; }
    void PlaySound(std::string_view path, float) override { sounds.emplace_back(path); }
    void PlaySound(const std::shared_ptr<Engine::AudioClip>&, float) override {}
    void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType) override {}
    void PlayBGM(std::string_view, bool, bool, float) override {}
    void PlayBGM(std::string_view, std::uint64_t, float) override {}
    void PlayPreBGM(float) override {}
    void StopBGM() override {}
    void PlayDefaultBGM(std::optional<float>) override {}
    Engine::Object* MySceneObject() override { return nullptr; }
    void PlayItemFilterSE() override {}
};

struct LootTestToast final : Engine::Component, IToast {
    std::vector<std::string> texts;
    void AddText(const std::string& text) override { texts.push_back(text); }
    void AddText(const std::string& text, float) override { texts.push_back(text); }
};

struct LootTestAchievements final : Engine::Component, IPushAchieve {
    std::vector<std::string> sent;
    void StartPushAchieve(const std::string& message, std::function<void(const std::string&)>,
                          std::function<void()>) override {
        sent.push_back(message);
    }
};

// A presenter that keeps each got item on view until the test closes it.
struct HoldingPresenter final : Quarn::Item::Loot::ILootPresenter {
    std::vector<Quarn::Item::Loot::GotItemLootInfo> shown;
    bool viewing = false;
    void Show(const Quarn::Item::Loot::GotItemLootInfo& info) override {
        shown.push_back(info);
        viewing = true;
    }
    bool IsViewingItem() const override { return viewing; }
};

// The game's built content (catalogue, terms, word lists) in a fresh data folder with the storage, flag and status
// tables, a player of a fixed level on the scene's "Manager" object with its loot manager, and a recording speaker,
// toast panel and achievement sender.
class LootTest : public GenerationTest {
  protected:
    using Json = nlohmann::ordered_json;
    using LootManager = Quarn::Item::Loot::LootManager;
    using HowGot = Quarn::Item::Loot::HowGot;

    static std::filesystem::path BuiltCatalogue() { return BuiltGameContent() / "item_catalog.sqlite"; }

    void SetUp() override {
        GenerationTest::SetUp();
        ASSERT_TRUE(std::filesystem::exists(BuiltCatalogue())) << "the content step builds the catalogue";
        std::filesystem::copy_file(BuiltCatalogue(), data_ / "item_catalog.sqlite");
        Locator::Reset();
        Speaker::SetTestInstance(&speaker_);
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Quarn::ServiceLocator::RepositoryLocator::RegisterIntStatusRepository(
            std::make_unique<Quarn::Models::IntStatus::SQLiteIntStatusRepository>());
        Quarn::ServiceLocator::RepositoryLocator::GetIntStatusRepository().PrepareForFirstUse();
        Storage::CreateStorageTable();
        Storage::AdditionalHouseStorage = 0;
        Engine::Object& services = Engine::Object::Create("Services");
        toast_ = &services.AddComponent<LootTestToast>();
        achievements_ = &services.AddComponent<LootTestAchievements>();
        Locator::ProvideItoast(toast_);
        Locator::ProvideIPushAchieve(achievements_);
        // A player who has had the first kit, so that the inventory holds only what a test gives.
        IntStatusTable::Insert("init_game", 1);
        Engine::Object& manager = Engine::Object::Create("Manager");
        player_ = &manager.AddComponent<PlayerManager>();
        SetPlayerLevel(10);
        loot_ = &manager.AddComponent<LootManager>();
    }
    void TearDown() override {
        LootManager::SetPresenter(nullptr);
        Engine::World::Get().Reset();
        Speaker::SetTestInstance(nullptr);
        Locator::Reset();
        GenerationTest::TearDown();
    }

    void SetPlayerLevel(int level) {
        struct FixedLevel : Quarn::Player::PlayerEXP {
            explicit FixedLevel(int l) : level(l) {}
            int Level() override { return level; }
            int CalcPlayerLevel() override { return level; }
            int level;
        };
        player_->SetTestPlayerEXP(std::make_unique<FixedLevel>(level));
    }

    // Runs the frames of that many seconds.
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Engine::World::Get().Frame(1.0 / 30.0);
    }

    // The first seed from `from` on whose sequence, after `skip` draws, passes the test.
    static std::int32_t SeedWhere(const std::function<bool(Engine::Random&)>& test, int skip = 0,
                                  std::int32_t from = 1) {
        for (std::int32_t seed = from; seed < from + 2'000'000; ++seed) {
            Engine::Random r(seed);
            for (int i = 0; i < skip; ++i) r.NextU32();
            if (test(r)) return seed;
        }
        ADD_FAILURE() << "no seed found";
        return 0;
    }
    // Seeds the shared generator so that its next integer draw from 0 to max is d.
    static void NextIntIs(int d, int max) {
        Engine::Random::Global().InitState(SeedWhere([&](Engine::Random& r) { return r.Range(0, max + 1) == d; }));
    }

    // Rows of a place: name and count.
    static std::vector<std::pair<std::string, int>> Place(std::string_view place, const std::string& db = {}) {
        std::vector<std::pair<std::string, int>> rows;
        for (const auto& row : DBHelper::Read(db.empty() ? DBHelper::StorageDBPath() : db,
                                              "select name, num from storage where place = ? order by id", {place}, 2))
            rows.emplace_back(row[0], std::stoi(row[1]));
        return rows;
    }

    LootTestSpeaker speaker_;
    LootTestToast* toast_ = nullptr;
    LootTestAchievements* achievements_ = nullptr;
    PlayerManager* player_ = nullptr;
    LootManager* loot_ = nullptr;
};
