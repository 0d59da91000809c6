/*
 * Validates the master quest list in the source tree rather than the behaviour of the manager.
 * Entries are loaded from the JSON file and checked against what they refer to: enum names, terms
 * in both languages, bosses and their levels. The unlocking rules are checked against the same
 * list, so a quest added to or renamed on one side only shows up here. The last test covers the
 * lookup of a name that the list does not have.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/config/G.h"
#include "platform/core/Enum.h"
#include "platform/core/Paths.h"
#include "platform/text/Localization.h"
#include "story/quests/MainQuestList.h"
#include "story/quests/Quest.h"
#include "story/quests/QuestManager.h"
#include "worldmap/enemies/EnemyParam.h"

namespace {

using Quarn::Quest::MainQuestEntry;
using Quarn::Quest::MainQuestList;
using Quarn::Quest::Quest;
using Quarn::Quest::QuestDict;

// Reads the file afresh on each call, from the source tree given by HM_SOURCE_DIR and not through
// the configured content root.
std::vector<MainQuestEntry> Shipped() {
    return MainQuestList::LoadFile(std::filesystem::path(HM_SOURCE_DIR) / "content" / "Quest" / "MainQuest.json");
}

// Every master quest can be read, is told in both languages and asks for something that exists.
TEST(MainQuestContent, EveryEntryIsWellFormedAndToldInBothLanguages) {
    Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
    std::set<std::string> names;
    for (const MainQuestEntry& q : Shipped()) {
        SCOPED_TRACE(q.name);
        // insert reports false in second when the name is already there, which is how a duplicate
        // is caught.
        EXPECT_TRUE(names.insert(q.name).second) << "named twice";
        const auto cond = Engine::ParseEnum<Quest::ConditionType>(q.conditionType, true);
        // The pointer-like use of cond below needs a value, so an unknown type ends the test here
        // instead of being dereferenced.
        ASSERT_TRUE(cond);
        ASSERT_TRUE(Engine::ParseEnum<Quest::RewardType>(q.rewardType, true));
        const auto condition = QuestDict::FromJson(q.conditionJson);
        ASSERT_TRUE(condition) << q.conditionJson;
        ASSERT_TRUE(QuestDict::FromJson(q.rewardJson)) << q.rewardJson;
        if (*cond == Quest::ConditionType::win_enemy) {
            EXPECT_TRUE(Engine::ParseEnum<G::EnemyType>(condition->Get("enemy_type").value_or("")));
            EXPECT_GE(condition->Number("num"), 1);
        }
        for (const char* suffix : {"_main_title", "_quest_title", "_desc"}) {
            const std::string term = "Quest/" + q.name + suffix;
            // The language is passed in, so a term present in just one of the two is caught
            // whatever language is current.
            for (auto language : {Engine::Language::English, Engine::Language::Japanese})
                EXPECT_TRUE(Engine::Localization::Find(term, language)) << term;
        }
        // The entry holds term keys, not text. They have to follow from the name, as the terms
        // looked up above are built from it in the same way.
        EXPECT_EQ(q.mainTitle, "Quest/" + q.name + "_main_title");
        EXPECT_EQ(q.questTitle, "Quest/" + q.name + "_quest_title");
        EXPECT_EQ(q.description, "Quest/" + q.name + "_desc");
    }
    // Every name the service may open is in the list.
    for (int level : {1, 4, 9, 10, 14, 19})
        for (const std::string& name : Quarn::Quest::QuestManager::UnlockableMainQuestNames({level, 0, true, true}))
            EXPECT_TRUE(names.contains(name)) << name;
}

// A unique boss lifts a level gate, so only the gate quests may ask for one, each a boss of its gate's level whose
// kind the quest counts.
TEST(MainQuestContent, OnlyTheGateQuestsCallUniqueBossesOfTheirLevels) {
    // Maps each gate quest to the level its boss must have; a new gate quest needs a line here, or
    // the membership check below rejects it.
    const std::map<std::string, int> gates{
        {"main_l5_quest", 5}, {"main_l10_quest", 10}, {"main_l15_quest", 15}, {"main_l20_quest", 20}};
    std::set<std::string> bossQuests;
    for (const MainQuestEntry& q : Shipped()) {
        const QuestDict condition = QuestDict::FromJson(q.conditionJson).value_or(QuestDict{});
        // Rarity "0" is what marks a boss quest. Any other value, or none, makes it an ordinary
        // quest, which must not name a unique boss.
        if (condition.Get("rarity") != "0") {
            EXPECT_FALSE(condition.Has("uniq_name")) << q.name;
            continue;
        }
        bossQuests.insert(q.name);
        SCOPED_TRACE(q.name);
        ASSERT_TRUE(gates.contains(q.name));
        const auto boss = Engine::ParseEnum<G::UniqBoss>(condition.Get("uniq_name").value_or(""));
        ASSERT_TRUE(boss);
        EnemyParam param;
        // The boss is generated as the game would have it, so level and kind are compared with
        // real data and not with a second table.
        param.GenerateBoss(*boss);
        EXPECT_EQ(param.Level(), gates.at(q.name));
        // Kills are counted by kind, so a quest whose enemy_type differs from its boss's could
        // never be cleared by defeating it.
        EXPECT_EQ(condition.Get("enemy_type"), Engine::EnumName(param.Type()));
        EXPECT_EQ(condition.Number("num"), 1);
    }
    // Every name collected is one of the gates, so equal sizes mean that none of the four lacks
    // its boss.
    EXPECT_EQ(bossQuests.size(), gates.size());
}

TEST(MainQuestContent, AMissingNameIsADataError) {
    // FindOrThrow takes only a name, so the content root has to be set for it to find the list.
    Engine::Paths::SetContentRoot(std::filesystem::path(HM_SOURCE_DIR) / "content");
    try {
        MainQuestList::FindOrThrow("no_such_quest");
        // Reached only if nothing was thrown; without it a silent return would pass.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "There is no quest 'no_such_quest' in JSON");
    }
}

}  // namespace
