/*
 * Keeps the learned skills in memory as a copy of the skill table, and handles using, learning and
 * forgetting them. Start collects the fixed data of each type and loads the table. LearnSkill
 * writes the new level to the table first, then reloads the copy, and only then informs the
 * status, the field and the passive effects. The level map and the order list are cleared and
 * filled together, so code that changes the table must reload or clear both. Class levels and
 * ranks are worked out from the copy alone and do not load it themselves.
 */
#include "player/skills/SkillManager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/text/RichText.h"
#include "player/PlayerManager.h"
#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/StatusEffect.h"
#include "player/effects/skill/SkillEffects.h"
#include "player/resistance/PlayerAttributeResistance.h"
#include "player/skills/SkillDBAccess.h"
#include "player/skills/SkillFactory.h"
#include "worldmap/EnemyDisturbRingSizer.h"

namespace Quarn::Skill {

using Quarn::DB::SkillDBAccess;

namespace {

constexpr float kSoundVolume = 0.4f;

Engine::Handle<SkillManager>& CachedInstance() {
    static Engine::Handle<SkillManager> instance;
    return instance;
}

void Refuse(std::string_view term) {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, kSoundVolume);
    Locator::GetToast().AddText(Utility::Translate(term, true));
}

// The whole text must be a number that fits an int: "3" gives 3, while "3a", " 3", an empty text
// and an overflowing number throw. A minus sign is accepted.
int ParseLevel(const std::string& text) {
    int level = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("the skill table holds a level that is no whole number: \"" + text + "\"");
    return level;
}

}  // namespace

SkillManager* SkillManager::Instance() {
    auto& cached = CachedInstance();
    // The search through the world runs only while the cached handle is empty, so a manager found
    // once is reused. ForgetAllSkill tests the result for null.
    if (!cached) cached = Engine::Handle<SkillManager>(Engine::World::Get().FindObjectOfType<SkillManager>());
    return cached.Get();
}

void SkillManager::Awake() {
    Locator::ProvideSkillManager(this);
}

void SkillManager::Start() {
    BuildSkillInfoDict();
    playerManager_ = Engine::Handle<PlayerManager>(Owner().GetComponent<PlayerManager>());
    LoadUnlockedSkill();
}

// Prefers the component found on the manager's own object in Start and falls back to the Locator.
// The result can still be null, which UseSkill and LearnSkill both check.
PlayerManager* SkillManager::Player() {
    if (playerManager_) return playerManager_.Get();
    return Locator::GetPlayerManager();
}

void SkillManager::UseSkill(AbstractSkill& skill) {
    PlayerManager* player = Player();
    if (!player) {
        Engine::Log::Warning("a skill cannot be used in a scene without the player's status");
        return;
    }
    // Having exactly the cost is enough: 5 WP pays for a skill of cost 5. Nothing is deducted
    // here.
    if (player->WP() < skill.MyCost()) {
        Refuse("NotEnoughWP");
        return;
    }
    if (BattleManager* battle = Locator::GetBattleManager(); battle && battle->BattleMode()) {
        // Outside the player's turn a skill does nothing, and says nothing.
        if (!battle->CanPlayerOperation()) return;
    }
    skill.UseSkill();
}

// Rebuilds both the level map and the order list from the table, so a skill whose row is gone
// disappears from them too.
void SkillManager::LoadUnlockedSkill() {
    unlockSkillDict_.clear();
    unlockOrder_.clear();
    if (!SkillDBAccess::HasTable()) {
        Engine::Log::Warning("the skill table is missing; it is made now, with no skill learned");
        SkillDBAccess::CreatePlayerSkillTable();
        return;
    }
    for (const auto& [name, levelText] : SkillDBAccess::ReadRows()) {
        std::optional<AbstractSkill::SkillType> type = Engine::ParseEnum<AbstractSkill::SkillType>(name);
        if (!type || *type == AbstractSkill::SkillType::none) {
            // Left in its row: a later version of the game may know it.
            Engine::Log::Warning("the skill table names a skill the game does not know: \"{}\"", name);
            continue;
        }
        unlockSkillDict_[*type] = ParseLevel(levelText);
        // If a name occurs in two rows, the later one wins for the level and the place in the
        // order, and the type is listed once.
        std::erase(unlockOrder_, *type);
        unlockOrder_.push_back(*type);
    }
}

// Reads the table on each call and returns a copy of the list, in row order, so a skill raised
// last comes last.
std::vector<AbstractSkill::SkillType> SkillManager::GetUnlockSkillList() {
    LoadUnlockedSkill();
    return unlockOrder_;
}

// Runs its body once per manager; later calls return at once, so callers may ask for it freely.
void SkillManager::BuildSkillInfoDict() {
    if (skillInfoDict_) return;
    skillInfoDict_.emplace();
    for (AbstractSkill::SkillType type : Engine::EnumValues<AbstractSkill::SkillType>()) {
        if (type == AbstractSkill::SkillType::none) continue;
        // Made without a level, so the stored cost and the other values are those the class
        // reports when no level is given.
        std::unique_ptr<AbstractSkill> skill = SkillFactory::Generate(type);
        // A skill that reports none is left out, so GetSkillInfo throws for a type that has no
        // entry.
        if (skill->MySkillType() == AbstractSkill::SkillType::none) continue;
        skillInfoDict_->emplace(skill->MySkillType(),
                                SkillInfo(skill->MySkillType(), skill->MySkillClassType(), skill->MyCostType(),
                                          skill->GetIcon(), skill->MyCost(), skill->MaxLevel(), skill->MyActivateType(),
                                          skill->RequireClassLevel4Learn(), skill->MyIconPath()));
    }
}

const std::map<AbstractSkill::SkillType, SkillInfo>& SkillManager::SkillInfoDict() {
    BuildSkillInfoDict();
    return *skillInfoDict_;
}

SkillInfo SkillManager::GetSkillInfo(AbstractSkill::SkillType type) {
    const auto& dict = SkillInfoDict();
    auto it = dict.find(type);
    if (it == dict.end())
        throw std::out_of_range("no skill of the type \"" + std::string(Engine::EnumName(type)) + "\"");
    return it->second;
}

// Only dungeon_runner needs an immediate step: the walking player's speed is worked out again, and
// only inside a dungeon. Other types return at once.
void SkillManager::StartSkillEffect(AbstractSkill::SkillType type) {
    if (type != AbstractSkill::SkillType::dungeon_runner) return;
    Field::FieldManager* field = Locator::GetFieldManager();
    if (!field || !field->IsDungeon()) return;
    if (Field::FieldPlayer* player = Locator::GetFieldPlayer()) player->UpdateSpeed();
}

namespace {
std::optional<Engine::Sprite> CachedIcon(const std::string& path) {
    // The first result for a path is kept until the program ends, an empty one included, so a
    // missing icon is not searched for again.
    static std::map<std::string, std::optional<Engine::Sprite>> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, Engine::FindInlineSprite(path)).first;
    return it->second;
}
}  // namespace

std::optional<Engine::Sprite> SkillManager::FireRingSprite() {
    return CachedIcon("Icons/FireRingIcon");
}
std::optional<Engine::Sprite> SkillManager::DungeonRunnerSprite() {
    return CachedIcon("Icons/DungeonRunnerIcon");
}
std::optional<Engine::Sprite> SkillManager::DungeonRichmanSprite() {
    return CachedIcon("Icons/DungeonRichmanIcon");
}
std::optional<Engine::Sprite> SkillManager::DungeonCombatSprite() {
    return CachedIcon("Icons/DungeonCombatIcon");
}
std::optional<Engine::Sprite> SkillManager::ArtifactSeekerSprite() {
    return CachedIcon("Icons/ArtifactSeekerIcon");
}
std::optional<Engine::Sprite> SkillManager::HeavyImpactSprite() {
    return CachedIcon("Icons/HeavyImpactIcon");
}
std::optional<Engine::Sprite> SkillManager::SharpEdgeSprite() {
    return CachedIcon("Icons/ShapeEdgeIcon");
}
std::optional<Engine::Sprite> SkillManager::ElementMasterSprite() {
    return CachedIcon("Icons/ElementMasterIcon");
}

// Sums the learned levels of the class: two of its skills at levels 3 and 2 give 5. A class with
// nothing learned gives 0.
int SkillManager::GetClassLevel(SkillClass::SkillClassType type) {
    const auto& dict = SkillInfoDict();
    int level = 0;
    for (const auto& [skill, learned] : unlockSkillDict_) {
        auto it = dict.find(skill);
        if (it != dict.end() && it->second.SClassType == type) level += learned;
    }
    return level;
}

// Counts the levels not below the chosen one, itself included, so 1 is the top rank. Ties share
// the lower place: among 4, 7 and 4, the 7 ranks 1 and both 4s rank 3. An index outside the list
// throws.
int SkillManager::RankAmong(const std::vector<int>& classLevels, int index) {
    const int mine = classLevels.at(static_cast<std::size_t>(index));
    return static_cast<int>(std::count_if(classLevels.begin(), classLevels.end(), [&](int l) { return l >= mine; }));
}

int SkillManager::GetClassRank(SkillClass::SkillClassType type) {
    std::vector<int> levels;
    int index = 0;
    for (SkillClass::SkillClassType c : Engine::EnumValues<SkillClass::SkillClassType>()) {
        // Remembers where the asked class will land, just before its level is added at that
        // position.
        if (c == type) index = static_cast<int>(levels.size());
        levels.push_back(GetClassLevel(c));
    }
    return RankAmong(levels, index);
}

// Gives 0 for a skill not learned, and looks only at the copy in memory.
int SkillManager::GetSkillLevel(AbstractSkill::SkillType type) {
    auto it = unlockSkillDict_.find(type);
    return it == unlockSkillDict_.end() ? 0 : it->second;
}

void SkillManager::ShowOnlyUseInBattle() {
    Refuse("OnlyUseInBattle");
}

// Loads only while the map is empty, so a player without skills causes a table read on each call.
// The reference shows later reloads, but iterators into the map do not survive them.
const std::map<AbstractSkill::SkillType, int>& SkillManager::UnlockSKillDict() {
    if (unlockSkillDict_.empty()) LoadUnlockedSkill();
    return unlockSkillDict_;
}

// The checks run in the order class level, skill points, highest level, and the first that fails
// decides the result; until they pass, nothing is stored. A type without fixed data throws in
// GetSkillInfo.
SkillManager::LearnResult SkillManager::LearnSkill(AbstractSkill::SkillType type) {
    const SkillInfo info = GetSkillInfo(type);
    if (GetClassLevel(info.SClassType) < info.requierdClassLevel) {
        Refuse("etc/not_enough_classlevel");
        return LearnResult::not_enough_classlevel;
    }
    PlayerManager* player = Player();
    if (!player || player->GetRemainSkillPoint() < 1) {
        Quarn::Sound::SEPlayer::PlayCannotSound();
        Locator::GetToast().AddText(Utility::Translate("etc/not_enough_skill_point"));
        return LearnResult::not_enough_skill_point;
    }
    const auto& learned = UnlockSKillDict();
    auto it = learned.find(type);
    // An unlearned skill starts at 1. The level is kept as a plain number because the reload below
    // clears the map that learned and it refer to.
    const int level = it == learned.end() ? 1 : it->second + 1;
    if (level > info.maxLevel) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, kSoundVolume);
        return LearnResult::at_max_level;
    }
    Quarn::DB::SkillDBAccess::StoreSkillLevel(type, level);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::learnSkillSE, kSoundVolume);
    // The reload must follow the store and come before the signal and the effects, so that
    // whatever asks for the level then gets the new one.
    LoadUnlockedSkill();
    player->Signals().skillCount();
    StartSkillEffect(type);
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook()) hook->ReloadPassiveSkillEffect();
    // A temporary skill at the new level, made only for this call and destroyed right after it.
    SkillFactory::Generate(type, level)->OnLearn();
    return LearnResult::learned;
}

// Empties the table first, then the copy in memory, then removes the effects, and recalculates the
// dependent values last, when no learned skill is left to count.
void SkillManager::ForgetAllSkill() {
    // Deleting from a missing table would fail, so it is created first.
    SkillDBAccess::CreatePlayerSkillTable();
    SkillDBAccess::DeleteSkillTable();
    if (SkillManager* manager = Instance()) {
        manager->unlockSkillDict_.clear();
        manager->unlockOrder_.clear();
    }
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook()) {
        hook->RemoveAllPassiveSkillEffect();
        hook->RemoveAllActiveSkillEffect();
    }
    StatusEffect::DelEffectByNameList({"long_sight"});
    if (PlayerManager* player = Locator::GetPlayerManager()) player->UpdateStatusEffect(true);
    PlayerAttributeResistance::UpdateSkill(true);
    Quarn::WorldMap::EnemyDisturbRingSizer::UpdateSkillCorrectionValue();
}

// Restores the effects of the two toughness skills straight from the rows, without needing a
// loaded manager. Rows of other skills are passed over and their level text is not parsed, so a
// malformed level there does not throw here.
void SkillManager::GenPassiveSkillStatusEffectFromDB() {
    if (!SkillDBAccess::HasTable()) return;
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) return;
    const AbstractPlayerEffect2::TagSet tags{AbstractPlayerEffect2::Tag::passive_skill,
                                             AbstractPlayerEffect2::Tag::buff};
    for (const auto& [name, levelText] : SkillDBAccess::ReadRows()) {
        if (name == Engine::EnumName(AbstractSkill::SkillType::mind_toughness))
            hook->MySceneObject().AddComponent<PlayerEffect::MindToughnessEffect>().Init(ParseLevel(levelText), tags);
        else if (name == Engine::EnumName(AbstractSkill::SkillType::physical_toughness))
            hook->MySceneObject().AddComponent<PlayerEffect::PhysicalToughnessEffect>().Init(ParseLevel(levelText),
                                                                                             tags);
    }
}

void SkillManager::LearnFirstSkillSet() {
    SkillDBAccess::LearnFirstSkillSet();
}

void SkillManager::CreatePlayerSkillTable() {
    SkillDBAccess::CreatePlayerSkillTable();
}

bool SkillManager::HasTable() {
    return SkillDBAccess::HasTable();
}

}  // namespace Quarn::Skill
