#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "player/skills/ISkillManager.h"

class PlayerManager;

namespace Quarn::Skill {

// The scene's skill manager, beside the player manager on "Manager": the learned levels as last loaded, the fixed
// data of every skill, the use of active skills and the class levels and ranks.
class SkillManager : public Engine::Component, public ISkillManager {
  public:
    using SkillInfo = Quarn::Skill::SkillInfo;

    // What learning one more level came to.
    ENGINE_NESTED_ENUM(LearnResult, int, learned, not_enough_classlevel, not_enough_skill_point, at_max_level)

    // The scene's skill manager, looked up again once the cached one has gone; nothing when the scene has none.
    static SkillManager* Instance();

    void UseSkill(AbstractSkill& skill) override;
    // Only a missing table reads as no skills (and is made); other failures reach the caller.
    void LoadUnlockedSkill() override;
    std::vector<AbstractSkill::SkillType> GetUnlockSkillList() override;
    SkillInfo GetSkillInfo(AbstractSkill::SkillType type) override;
    void StartSkillEffect(AbstractSkill::SkillType type) override;
    int GetClassLevel(SkillClass::SkillClassType type) override;
    int GetClassRank(SkillClass::SkillClassType type) override;
    int GetSkillLevel(AbstractSkill::SkillType type) override;
    void ShowOnlyUseInBattle() override;
    const std::map<AbstractSkill::SkillType, int>& UnlockSKillDict() override;
    const std::map<AbstractSkill::SkillType, SkillInfo>& SkillInfoDict();

    // One more level of the type, when its class level and a free skill point allow it: stored in one step, then
    // the learn sound, the reload, the immediate effect, the passive effects and the skill's own OnLearn.
    LearnResult LearnSkill(AbstractSkill::SkillType type);

    // Every skill forgotten, with what depended on them; heal is not given back.
    static void ForgetAllSkill();
    static void GenPassiveSkillStatusEffectFromDB();
    static void LearnFirstSkillSet();
    static void CreatePlayerSkillTable();
    static bool HasTable();

    // The icons of eight passive skills, looked up on first request and then reused.
    static std::optional<Engine::Sprite> FireRingSprite();
    static std::optional<Engine::Sprite> DungeonRunnerSprite();
    static std::optional<Engine::Sprite> DungeonRichmanSprite();
    static std::optional<Engine::Sprite> DungeonCombatSprite();
    static std::optional<Engine::Sprite> ArtifactSeekerSprite();
    static std::optional<Engine::Sprite> HeavyImpactSprite();
    static std::optional<Engine::Sprite> SharpEdgeSprite();
    static std::optional<Engine::Sprite> ElementMasterSprite();

    // The class ranks of six class levels in class order: 1 plus the number of other classes at least as high.
    static int RankAmong(const std::vector<int>& classLevels, int index);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void BuildSkillInfoDict();
    PlayerManager* Player();

    std::optional<std::map<AbstractSkill::SkillType, SkillInfo>> skillInfoDict_;
    std::map<AbstractSkill::SkillType, int> unlockSkillDict_;
    // The learned types in the order each reached its level.
    std::vector<AbstractSkill::SkillType> unlockOrder_;
    Engine::Handle<PlayerManager> playerManager_;
};

}  // namespace Quarn::Skill
