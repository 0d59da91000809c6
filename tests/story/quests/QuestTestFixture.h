/*
 * Supplies the ground that quest tests stand on: a set-up that clears process-wide state and makes
 * the tables, and a toast that records messages. The world, clock, locator and quest manager are
 * reached through static calls, so what one test leaves in them would reach the next without the
 * resets. The static helpers then store a quest, read it back from the quest database by name and
 * set the player's experience.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/status/IDataAccessManager.h"
#include "app/status/RepositoryLocator.h"
#include "items/Storage.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "story/quests/QuestManager.h"

struct QuestTestToast final : Engine::Component, IToast {
    std::vector<std::string> texts;
    void AddText(const std::string& text) override { texts.push_back(text); }
    void AddText(const std::string& text, float) override { texts.push_back(text); }
};

// A fresh data folder with the tables the start makes, the game's own content and terms, and an empty quest service.
class QuestTest : public TempDataFolderTest {
  protected:
    using QM = Quarn::Quest::QuestManager;
    using Quest = Quarn::Quest::Quest;

    void SetUp() override {
        TempDataFolderTest::SetUp();
        // The resets come before the rest because the toast is created and handed to the locator
        // last; a reset after that would undo it.
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Locator::Reset();
        Engine::Paths::SetContentRoot(std::filesystem::path(HM_SOURCE_DIR) / "content");
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Storage::CreateStorageTable();
        Quarn::ServiceLocator::RepositoryLocator::GetIntStatusRepository().PrepareForFirstUse();
        QM::TryCreateDB();
        QM::Reset();
        toast_ = &Engine::Object::Create("Services").AddComponent<QuestTestToast>();
        Locator::ProvideItoast(toast_);
    }
    void TearDown() override {
        QM::Reset();
        Engine::World::Get().Reset();
    }

    // Stores a started quest as a merchant's would be.
    static void AddQuest(const std::string& name, Quest::ConditionType type, Quarn::Quest::QuestDict condition,
                         Quarn::Quest::QuestDict reward = {{"num", "100"}}) {
        // The reward type is fixed to gold, so a test that passes no reward gets gold with num
        // 100. The name is what Row and StatusOf look the quest up by.
        Quest::GenGeneralQuest(name, type, condition, Quest::RewardType::gold, reward, {});
    }
    // The column becomes part of the SQL text, since a column name cannot be a bound parameter, so
    // pass a plain column name; the quest name is bound. No matching quest gives an empty vector.
    static std::vector<std::string> Row(const std::string& name, const char* column) {
        return DBHelper::Read(DBHelper::QuestDBPath(), std::string("select ") + column + " from quest where name = ?",
                              {name});
    }
    // An empty string means that no quest has this name; if several do, the first row returned
    // counts.
    static std::string StatusOf(const std::string& name) {
        auto cells = Row(name, "status");
        return cells.empty() ? "" : cells[0];
    }
    static void SetExp(int exp) {
        auto& store = Locator::GetDataAccessManager();
        store.GetIntPlayerStatus("exp", 0);
        store.UpdateIntPlayerStatus("exp", exp);
    }

    QuestTestToast* toast_ = nullptr;
};
