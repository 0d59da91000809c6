/*
 * Turns beaten enemies into experience, experience into a level, and a new level into a notice, a
 * fanfare and a push achievement. A gain runs through AddEXP: the gates cut it down, the rest is
 * added and saved, and the levels before and after decide whether a level-up is announced. At the
 * top level the whole amount goes to the extra experience instead. Both totals and the level are
 * cached in the object and read from the status store on first use, so changes must go through the
 * setters here to keep the cached level in step.
 */
#include "player/PlayerEXP.h"

#include <algorithm>
#include <cmath>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/status/IDataAccessManager.h"
#include "app/util/Utility.h"
#include "battle/enemies/EnemyRewardCorrection.h"
#include "dialogs/ModalNotifyUI.h"
#include "online/IPushAchieve.h"
#include "online/help/WebViewManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "player/PlayerSkillPoint.h"
#include "player/PlayerStatusSignals.h"
#include "player/SaturatingAdd.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/timed/PotionEffects.h"
#include "story/quests/QuestManager.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Player {

namespace {
// These names are the keys of the saved records; with another name the stored totals would no
// longer be found and would read as 0.
constexpr const char* kExpName = "exp";
constexpr const char* kExExpName = "ex_exp";
// A notice lists at most this many recipes of a level that brings more than kRecipeListLimit.
constexpr int kRecipeLinesShown = 4;
constexpr std::size_t kRecipeListLimit = 5;

Interface::IDataAccessManager& Store() {
    return Locator::GetDataAccessManager();
}
}  // namespace

// A negative value means not read yet. The store is asked once, with 0 for a player who has no
// record, and later calls answer from memory.
int PlayerEXP::EXP() {
    if (exp_ < 0) exp_ = Store().GetIntPlayerStatus(kExpName, 0);
    return exp_;
}

int PlayerEXP::ExEXP() {
    if (exEXP_ < 0) exEXP_ = Store().GetIntPlayerStatus(kExExpName, 0);
    return exEXP_;
}

void PlayerEXP::SetExEXP(int value) {
    ExEXP();
    exEXP_ = value;
}

// The level is recomputed with the experience, because Level() trusts its cache and would
// otherwise go on returning the old level. Nothing is saved here; AddEXP calls UpdateEXPRecord
// afterwards.
void PlayerEXP::SetEXP(int value) {
    EXP();
    exp_ = value;
    cacheLevel_ = CalcPlayerLevel();
}

int PlayerEXP::Level() {
    if (cacheLevel_ < 0) cacheLevel_ = CalcPlayerLevel();
    return cacheLevel_;
}

int PlayerEXP::CalcPlayerLevel() {
    return LevelOf(EXP());
}

// The first table entry that is not below exp gives the level, so an entry itself still belongs to
// the lower level: 9 is level 1, 10 is level 2. 19250 is level 23, and anything above it falls out
// of the loop as level 24.
int PlayerEXP::LevelOf(int exp) {
    for (std::size_t i = 0; i < nextLeveEXPArray.size(); ++i)
        if (nextLeveEXPArray[i] >= exp) return static_cast<int>(i) + 1;
    return MaxLevel;
}

// With 30 experience at level 3 the total is 36 and the remainder 6. Levels below 1 count as 1. At
// the top level the current experience stands in for the missing table entry, so the remainder is
// 0.
int PlayerEXP::CalcNextEXP(int level, bool isRetTotal) {
    const int top = level < MaxLevel ? nextLeveEXPArray[static_cast<std::size_t>(std::max(level, 1) - 1)] : EXP();
    return isRetTotal ? top : top - EXP();
}

// Without a break-through a gain stops at the level's top: at level 1 with 7 experience, a gain of
// 5 becomes 2. The clamp on level keeps the table index valid for every input.
int PlayerEXP::GatedAmount(int amount, int enemyLevel, int enemyRarity, int level, int exp) {
    const int top = nextLeveEXPArray[static_cast<std::size_t>(std::clamp(level, 1, MaxLevel - 1) - 1)];
    // Levels 4, 9, 14 and 19 open only for a unique boss, whatever its level and even before the
    // top is reached. The other levels need a crown or dungeon master enemy of at least the
    // player's level, and experience exactly at the top.
    const bool gateLevel = (level + 1) % 5 == 0;
    const bool strongEnemy = enemyRarity == RarityCrown || enemyRarity == RarityDungeonMaster;
    const bool breakThrough =
        gateLevel ? enemyRarity == RarityUniqueBoss : strongEnemy && enemyLevel >= level && exp == top;
    if (!breakThrough) return std::clamp(amount, 0, std::max(top - exp, 0));
    // One level at a time: a break-through stops one short of the next level's top.
    if (level < MaxLevel - 1) {
        // For example, from 9 experience at level 1 a break-through worth 20 is cut to 21 - 1 - 9
        // = 11, giving 20. The top of level 2 must then still be filled before another strong
        // enemy can open it.
        const int nextTop = nextLeveEXPArray[static_cast<std::size_t>(level)];
        return std::min(amount, std::max(nextTop - 1 - exp, 0));
    }
    // Reached from level 23 upwards, where no next top exists to stop at, so the whole amount
    // passes.
    return amount;
}

void PlayerEXP::AddEXP(int amount, int enemyLevel, int enemyRarity, PlayerStatusSignals* signals) {
    const int before = Level();
    if (IsLevelMax(before)) {
        AddExEXP(amount);
        if (signals) signals->expGained(amount, true);
        return;
    }
    // The gates judge the level from before the gain. A result of 0, as at a closed gate, saves
    // and signals nothing, but the tutorial and quest checks below still run.
    const int gained = GatedAmount(amount, enemyLevel, enemyRarity, before, EXP());
    if (gained != 0) {
        SetEXP(SaturatingAdd(EXP(), gained));
        UpdateEXPRecord();
        CheckLevelUP(before, Level(), signals);
        if (signals) signals->expGained(gained, false);
    }
    // The gates are explained while the player stands at the top of a gated level.
    const int now = Level();
    if (now == 1 && EXP() == CalcNextEXP(now, true)) WebViewManager::ShowHTMLWithLangPrefix("tutorial/levelup.html");
    if (now == 4 && EXP() == CalcNextEXP(now, true)) WebViewManager::ShowHTMLWithLangPrefix("tutorial/levelup2.html");
    InitQuestManager();
}

void PlayerEXP::AddExEXP(int amount) {
    SetExEXP(SaturatingAdd(ExEXP(), amount));
    UpdateExEXPRecord();
}

void PlayerEXP::UpdateEXPRecord() {
    Store().UpdateIntPlayerStatus(kExpName, EXP());
}

void PlayerEXP::UpdateExEXPRecord() {
    Store().UpdateIntPlayerStatus(kExExpName, ExEXP());
}

// The result is rounded up, so a small positive product still gives 1. An enemy one level above
// the player has base 4, and as a crown at rate 1 gives 4 * 1.5 = 6; a unique boss of equal level
// gives 3 * 2.5 = 7.5, hence 8.
int PlayerEXP::CalcEXPAmount(int enemyLevel, int enemyRarity, int playerLevel, float rate) {
    const int d = enemyLevel - playerLevel;
    const int base = d <= -3 ? 1 : d <= -1 ? 2 : d == 0 ? 3 : d <= 2 ? 4 : 5;
    float factor = 1.0f;
    if (enemyRarity == RarityUniqueBoss) factor = 2.5f;
    if (enemyRarity == RarityCrown) factor = 1.5f;
    if (enemyRarity == RarityDungeonMaster) factor = 2.0f;
    const float product = static_cast<float>(base) * factor * rate;
    return static_cast<int>(std::ceil(product));
}

// The potion's rate and the enemy's own correction multiply, and both enter before the rounding.
int PlayerEXP::CalcEXPAmountByEnemy(const EnemyMapObject& emo) {
    float rate = 1.0f;
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook(); hook && hook->HasEffect<ExtraEXPEffect>())
        rate = ExtraEXPEffect::EXPRate;
    if (auto* correction = emo.Owner().GetComponent<EnemyRewardCorrection>()) rate *= correction->EXPRate;
    return CalcEXPAmount(emo.level, emo.rarity, Level(), rate);
}

void PlayerEXP::CheckLevelUP(int beforeLevel, int curerntLevel, PlayerStatusSignals* signals) {
    if (beforeLevel == curerntLevel) return;
    if (signals) {
        signals->level();
        signals->skillCount();
    }
    Locator::GetSpeaker().PlayBGM(SpeakerPaths::pathFanfareBGM1, false, true, 0.05f);
    std::vector<NewRecipe> recipes;
    // The hook is empty until it is installed, and calling an empty std::function throws, hence
    // the test. Only the level reached is asked for; a gain through AddEXP cannot skip one.
    if (newRecipesAtLevel) recipes = newRecipesAtLevel(curerntLevel);
    if (Engine::Object* notice = Engine::Templates::Instantiate(ModalNotifyUI::kTemplatePath)) {
        if (auto* ui = notice->GetComponent<ModalNotifyUI>()) {
            if (ui->ModalText()) ui->ModalText()->SetText(GenLevelUPMSG(curerntLevel, beforeLevel, recipes));
            ui->SetButtonEvent(ModalNotifyUI::btnEvent::play_context_bgm);
        }
    }
    Locator::GetPushAchieve().StartPushAchieve("levelup" + std::to_string(curerntLevel), nullptr, nullptr);
}

std::string PlayerEXP::GenLevelUPMSG(int newLevel, int oldLevel, const std::vector<NewRecipe>& recipes) {
    std::string msg = Engine::FormatText("<br>LEVEL UP<br>{0} → {1}<br><br>", oldLevel, newLevel);
    msg += Engine::FormatText(Utility::Translate("etc/you_got_n_skill_point", true),
                              std::to_string(PlayerSkillPoint::SkillPointPerLevel));
    if (recipes.empty()) return msg;
    msg += "\n\n" + Utility::Translate("etc/you_got_new_recipe", true);
    msg += "\n<size=40><color=#ffffff>";
    int written = 0;
    for (const NewRecipe& recipe : recipes) {
        if (recipe.skip) continue;
        // Six listable recipes show four and the closing line, while five are all shown. Skipped
        // ones count towards the size but not towards the written lines, and they are passed over
        // before this test, so a skipped recipe at the end does not bring the closing line on its
        // own.
        if (recipes.size() > kRecipeListLimit && written == kRecipeLinesShown) {
            msg += "\n" + Utility::Translate("etc/and_so_on", true);
            break;
        }
        const std::string method = recipe.method.empty() ? "craft" : recipe.method;
        msg += "\n" + recipe.localizedName + " (" + Utility::Translate("Craft/" + method, true) + ")";
        ++written;
    }
    msg += "\n</color></size>";
    return msg;
}

void PlayerEXP::InitQuestManager() {
    // The new experience may open a gate's quest.
    Quarn::Quest::QuestManager::Init();
}

}  // namespace Quarn::Player
