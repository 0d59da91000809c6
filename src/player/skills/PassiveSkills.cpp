/*
 * Turns learned levels and class ranks into the effects of the passive skills, mostly as numbers,
 * maps or yes-or-no answers that other code asks for. Where a level is looked up, a missing skill
 * manager counts as level 0. Skills whose values are kept elsewhere push a new level there in
 * OnLearn. Fortitude changes the player directly and remembers in a shared flag that it has done
 * so.
 */
#include "app/random/MyRandom.h"
#include "app/random/RandomFunctions.h"
#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "items/Storage.h"
#include "platform/core/Random.h"
#include "player/PlayerManager.h"
#include "player/resistance/PlayerAttributeResistance.h"
#include "player/skills/ISkillManager.h"
#include "player/skills/SkillClasses.h"
#include "player/skills/SkillManager.h"
#include "worldmap/EnemyDisturbRingSizer.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Skill {

namespace {

using T = AbstractSkill::SkillType;
using Attr = G::AttributeType;

int LevelOf(ISkillManager* skills, T type) {
    return skills ? skills->GetSkillLevel(type) : 0;
}

int RegisteredLevel(T type) {
    return LevelOf(Locator::GetSkillManager(), type);
}

int ThiefRank() {
    ISkillManager* skills = Locator::GetSkillManager();
    return skills ? skills->GetClassRank(SkillClass::SkillClassType::thief)
                  : static_cast<int>(Engine::EnumCount<SkillClass::SkillClassType>());
}

// The lock-picking rolls: a private stream of this frame and second, six draws skipped, one value in [0, 1].
bool Roll(float chance) {
    // Rolls made with the same seed get the same value, so two of them within one frame and second
    // are not independent. A chance of 1 always succeeds, since the value never exceeds it.
    MyRandom random(Utility::TimeAndFrameSeed());
    random.Skip(6);
    return random.Value() <= chance;
}

std::map<Attr, int> EachAt(std::initializer_list<Attr> attributes, int level) {
    std::map<Attr, int> map;
    // A skill that is not learned yields no entries at all, rather than entries of 0.
    if (level == 0) return map;
    for (Attr a : attributes) map[a] = level;
    return map;
}

}  // namespace

float DungeonRunner::GetSpeedRate() {
    SkillManager* skills = SkillManager::Instance();
    return GetSpeedRate(skills ? skills->GetSkillLevel(T::dungeon_runner) : 0);
}

bool ThiefSaving::CanSave() const {
    return Roll(0.05f * static_cast<float>(Level().value_or(0)));
}

void ThiefSaving::ReturnLockpick(int num) {
    if (num < 1) return;
    Storage::AddItem2Inventory("lockpick", "", num);
}

int UnlockTrick::GetInbokableNum(int classRank) {
    if (classRank == 1) return 3;
    if (classRank == 2) return 2;
    return 1;
}

bool UnlockTrick::TryCancelUnlockFail() {
    // The allowance is fixed by the rank at the first wrong answer and then counts down in this
    // object. At rank 2 it starts at 2: two calls return true, and the third finds 0 and returns
    // false. The skill's level plays no part here.
    if (!remainCount_) remainCount_ = GetInbokableNum(ThiefRank());
    if (*remainCount_ <= 0) return false;
    --*remainCount_;
    return true;
}

float CarefulUnlock::Chance(int level, int classRank) {
    // At level 4 the chance is 0.4 at rank 1, 0.28 at rank 2 and 0.2 below that.
    const float perLevel = classRank == 1 ? 0.1f : classRank == 2 ? 0.07f : 0.05f;
    return static_cast<float>(level) * perLevel;
}

bool CarefulUnlock::IsSuccess() const {
    return Roll(Chance(Level().value_or(0), ThiefRank()));
}

std::map<G::AttributeType, int> SteelBody::GetAttribute(ISkillManager* skillManager) {
    return EachAt({Attr::blow, Attr::slash, Attr::thrust}, LevelOf(skillManager, T::steel_body));
}

void SteelBody::OnLearn() {
    // The resistance table keeps its own copy of the skill values, so it must be rebuilt after the
    // manager holds the new level. Passing true brings the total up to date as well.
    PlayerAttributeResistance::UpdateSkill(true);
}

std::map<G::AttributeType, int> ElementalProtection::GetAttribute(ISkillManager* skillManager) {
    return EachAt({Attr::fire, Attr::water, Attr::ground, Attr::wind, Attr::electro, Attr::ice},
                  LevelOf(skillManager, T::elemental_protection));
}

void ElementalProtection::OnLearn() {
    PlayerAttributeResistance::UpdateSkill(true);
}

bool Fortitude::ClassRankCheck(int skillRank) {
    if (skillRank == 1) return true;
    if (skillRank == 2) return Engine::Random::Global().Range(0.0f, 100.0f) <= 70.0f;
    return false;
}

// The HP is not examined here, so this may be called only when the player has fallen; otherwise it
// would cut a healthy player to 1 HP. A failed draw leaves the flag unset, and a later call can
// draw again.
void Fortitude::CheckTrigger() {
    if (SkillTriggered) return;
    ISkillManager* skills = Locator::GetSkillManager();
    if (LevelOf(skills, T::fortitude) <= 0) return;
    // The manager cannot be null at this point, because a null one gives level 0 and has already
    // returned above.
    if (!ClassRankCheck(skills->GetClassRank(SkillClass::SkillClassType::warrior))) return;
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player) return;
    player->SetHP(1);
    SkillTriggered = true;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::statusUPSE, 0.4f);
    Locator::GetToast().AddText(Utility::Translate("etc/triggered_fortitude", true));
    player->Signals().allStatus();
}

float WithShadow::GetCorrectionValue(ISkillManager* skillManager) {
    const int level = LevelOf(skillManager, T::with_shadow);
    // Level 5 gives -2 * 5 = -10, which shrinks the ring when it is added to the base size.
    return level == 0 ? 0.0f : -CorrectionValueRate * static_cast<float>(level);
}

void WithShadow::OnLearn() {
    Quarn::WorldMap::EnemyDisturbRingSizer::UpdateSkillCorrectionValue();
}

bool IndomitableSpirit::IsValidEnemy(const EnemyMapObject& enemy) {
    return enemy.rarity == 0 && !(enemy.enemyType == G::EnemyType::slime && enemy.level == 15);
}

int IndomitableSpirit::GetContinueRSCost(int baseCost, BattleManager* battleManager) {
    EnemyMapObject* enemy = battleManager ? battleManager->Enemy() : nullptr;
    // The division drops the remainder: a cost of 100 becomes 6, and a cost below 15 becomes 0.
    if (enemy && IsValidEnemy(*enemy) && RegisteredLevel(T::indomitable_spirit) > 0) return baseCost / 15;
    return baseCost;
}

float FireSaving::GetCorrectionValue(ISkillManager* skillManager) {
    // At the maximum level of 4 the factor is 1 + 0.5 * 4 = 3.
    return 1.0f + CorrectionValueRate * static_cast<float>(LevelOf(skillManager, T::fire_saving));
}

}  // namespace Quarn::Skill
