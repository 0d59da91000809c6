// The general quests that world-map merchants hand out: everything is drawn from the merchant's seed, so every player
// gets the same quest from the same merchant.
#include <stdexcept>

#include "app/random/RandomFunctions.h"
#include "app/util/Utility.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/text/TextFormat.h"
#include "player/PlayerEXP.h"
#include "story/quests/QuestManager.h"
#include "worldmap/enemies/EnemyParam.h"

namespace Quarn::Quest {

namespace {

using Cond = Quest::ConditionType;
using Reward = Quest::RewardType;

constexpr int kNameLength = 10;
// Tries for a name no row has, each from a neighbouring seed, before giving up.
constexpr int kNameTries = 1000;

// Range leaves out its upper bound, so the added one makes both ends possible: Draw(1, 3) gives 1,
// 2 or 3. Each call moves the global generator on, so adding, dropping or reordering draws changes
// the quest that a given seed leads to.
int Draw(int min, int maxInclusive) {
    return Engine::Random::Global().Range(min, maxInclusive + 1);
}

// The tests run in order, so each one only sees what the earlier ones left. For a draw from 1 to
// 100 that makes 34 values stone, 35 wood, 10 mana_crystal, 10 strange_mushroom, 6 strong_ivy (95
// to 100) and 5 slime_jelly (90 to 94).
std::string SubmitItemOf(int d) {
    if (d < 35) return "stone";
    if (d < 70) return "wood";
    if (d < 80) return "mana_crystal";
    if (d < 90) return "strange_mushroom";
    if (d > 94) return "strong_ivy";
    return "slime_jelly";
}

}  // namespace

// Of the draws 0 to 99, 33 give win_enemy, 33 give submit_item (33 to 65) and 34 give
// walk_distance. The other condition types are never chosen here.
Quest::ConditionType QuestManager::CondTypeOf(int draw) {
    if (draw <= 32) return Cond::win_enemy;
    if (draw <= 65) return Cond::submit_item;
    return Cond::walk_distance;
}

// Of the draws 0 to 99, 20 give item, 30 give seed, 10 give rare_stone and 40 give gold.
Quest::RewardType QuestManager::RewardTypeOf(int draw) {
    if (draw <= 19) return Reward::item;
    if (draw <= 49) return Reward::seed;
    if (draw <= 59) return Reward::rare_stone;
    return Reward::gold;
}

// Takes one number from wherever the global generator stands. AddGeneralQuest does not come
// through here: it draws its numbers itself and maps them with CondTypeOf.
Quest::ConditionType QuestManager::SelectQuestCondType() {
    return CondTypeOf(Draw(0, 99));
}

Quest::RewardType QuestManager::SelectQuestRewardType() {
    return RewardTypeOf(Draw(0, 99));
}

// Writes the keys that QuestManager reads back later, all as text. How many numbers are drawn
// depends on the type, so whatever must not depend on the type has to be drawn before this call.
QuestDict QuestManager::GenGeneralCondDict(Quest::ConditionType conditionType) {
    QuestDict dict;
    switch (conditionType) {
        case Cond::win_enemy: {
            // NotifyDefeatEnemy compares this text with the decimal text of the enemy's rarity, so
            // only enemies of rarity 1 count for these quests.
            dict.Set("rarity", "1");
            dict.Set("num", std::to_string(Draw(1, 3)));
            // The slime stands when choosing a type for the player's level throws, so the quest is
            // still made.
            G::EnemyType type = G::EnemyType::slime;
            try {
                type = EnemyParam::ChooseEnemyType(Player::PlayerEXP().Level());
            } catch (const std::exception& e) {
                Engine::Log::Error("Error:{0}", e.what());
            }
            dict.Set("enemy_type", std::string(Engine::EnumName(type)));
            break;
        }
        case Cond::walk_distance:
            dict.Set("num", std::to_string(Draw(500, 1000)));
            break;
        case Cond::submit_item: {
            // The item is drawn before the amount; swapping the two would change what a seed
            // gives.
            const int d = Draw(1, 100);
            dict.Set("item", SubmitItemOf(d));
            dict.Set("num", std::to_string(Draw(1, 5)));
            break;
        }
        default:
            throw std::logic_error("想定しない分岐です");
    }
    return dict;
}

// Gold pays 100 to 500 and rare stones 1 to 10. The word "random" is not resolved here but handed
// to the loot manager by GetReward when the quest is paid.
QuestDict QuestManager::GenGeneralRewardDict(Quest::RewardType rewardType) {
    QuestDict dict;
    switch (rewardType) {
        case Reward::gold:
            dict.Set("num", std::to_string(Draw(100, 500)));
            break;
        case Reward::rare_stone:
            dict.Set("num", std::to_string(Draw(1, 10)));
            break;
        case Reward::item:
            dict.Set("item", "random");
            dict.Set("num", "1");
            break;
        // The dict stays empty because GetReward rolls the seed itself at payout, from the
        // player's level at that time.
        case Reward::seed:
            break;
        default:
            throw std::logic_error("想定しない分岐です");
    }
    return dict;
}

// Builds finished, translated texts rather than translation keys, and GenGeneralQuest stores them
// in the row as they are. It draws no random numbers, so its wording can change without changing
// what a seed leads to.
QuestDict QuestManager::GenGeneralDocDict(Quest::ConditionType conditionType, const QuestDict& condition) {
    QuestDict dict;
    switch (conditionType) {
        case Cond::win_enemy: {
            // An enemy_type of slime is looked up as "NPC/slime".
            const std::string enemy = Utility::Translate("NPC/" + condition.Get("enemy_type").value_or(""));
            dict.Set("main_title", Engine::FormatText(Utility::Translate("Quest/win_enemy_quest_main_title"), enemy));
            dict.Set("quest_title", Engine::FormatText(Utility::Translate("Quest/win_enemy_quest_title"), enemy));
            dict.Set("description", Engine::FormatText(Utility::Translate("Quest/win_enemy_quest_desc"), enemy,
                                                       condition.Get("num").value_or("1")));
            break;
        }
        case Cond::walk_distance:
            dict.Set("main_title", Utility::Translate("Quest/walk_quest_main_title"));
            dict.Set("quest_title", Engine::FormatText(Utility::Translate("Quest/walk_quest_title"),
                                                       condition.Get("num").value_or("0")));
            dict.Set("description", Utility::Translate("Quest/walk_quest_desc"));
            break;
        case Cond::submit_item: {
            const std::string item = Utility::Translate("Item/" + condition.Get("item").value_or(""), true);
            dict.Set("main_title", Utility::Translate("Quest/delivery_quest_main_title"));
            dict.Set("quest_title", Engine::FormatText(Utility::Translate("Quest/delivery_quest_title"),
                                                       condition.Get("num").value_or("1"), item));
            dict.Set("description", Utility::Translate("Quest/delivery_quest_desc"));
            break;
        }
        default:
            throw std::logic_error("想定しない分岐です");
    }
    return dict;
}

// The seed comes from the frame count and the clock, for a quest that need not be repeatable.
std::string QuestManager::AddGeneralQuest() {
    return AddGeneralQuest(Utility::SeedOf(Engine::Clock::FrameCount(), Engine::Clock::UnixTime()));
}

// Turns the seed into a name, a condition, a reward and texts, stores them as a row, and only then
// adds the quest to the running ones. The name it returns is the key for finding the quest
// afterwards.
std::string QuestManager::AddGeneralQuest(std::int32_t seed) {
    Utility::DryRand(5, seed);
    std::string name = Quest::GenRandomString(seed, kNameLength);
    // Every later write finds a quest by its name, so two quests never share one: a taken name is drawn again from
    // the neighbouring seeds, and the quest's own draws go on from where the first name left them.
    const Engine::Random::State afterName = Engine::Random::Global().GetState();
    // With seed 100 and its name taken, the seeds 101, 102 and so on up to 1100 are tried; if that
    // last name is taken too, it throws before anything is stored.
    for (int k = 1; Quest::NameExists(name); ++k) {
        if (k > kNameTries) throw std::runtime_error("1000回重複したクエスト名が生成されました");
        Engine::Log::Info("Dupilicated Name: {0}", name);
        // Adding as unsigned lets the seed wrap: 2147483647 plus 1 becomes the lowest int32 value,
        // where a signed sum would be undefined.
        auto next = static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(k);
        name = Quest::GenRandomString(static_cast<std::int32_t>(next), kNameLength);
    }
    // Each retry reseeds the global generator. Going back to the saved state keeps condition and
    // reward the same for a seed, however many names were taken.
    Engine::Random::Global().SetState(afterName);

    // Both type numbers are drawn before the dicts, whose number of draws varies, so the reward
    // type does not hang on the condition type.
    const int c = Draw(0, 99);
    const int r = Draw(0, 99);
    const Quest::ConditionType conditionType = CondTypeOf(c);
    const Quest::RewardType rewardType = RewardTypeOf(r);
    const QuestDict condition = GenGeneralCondDict(conditionType);
    const QuestDict reward = GenGeneralRewardDict(rewardType);
    const QuestDict texts = GenGeneralDocDict(conditionType, condition);
    Quest quest = Quest::GenGeneralQuest(name, conditionType, condition, rewardType, reward, texts);
    // Monitor has to read the quest before it is moved into the list. Of the types made here, only
    // a walking quest gets an entry from it.
    Monitor(quest);
    activeQuestList.push_back(std::move(quest));
    TryUpdateQuestCountUI();
    return name;
}

}  // namespace Quarn::Quest
