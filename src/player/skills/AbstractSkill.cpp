/*
 * Gives the skills their common behaviour: paying WP, limiting the level and comparing class
 * levels. What differs between skills comes in through the virtual getters, while the player and
 * the skill manager are looked up at each call. Without them nothing is paid and the class level
 * counts as 0.
 */
#include "player/skills/AbstractSkill.h"

#include <stdexcept>

#include "app/registry/Locator.h"
#include "platform/text/RichText.h"
#include "player/PlayerManager.h"
#include "player/skills/ISkillManager.h"

namespace Quarn::Skill {

void AbstractSkill::ConsumeCost() {
    if (MyCostType() != CostType::wp)
        throw std::logic_error("a skill without a WP cost has nothing to pay: " +
                               std::string(Engine::EnumName(MySkillType())));
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddWP(-MyCost());
}

std::optional<Engine::Sprite> AbstractSkill::GetIcon() const {
    return Engine::FindInlineSprite(MyIconPath());
}

// The limit comes from a virtual call, so constructors may set a level only where MaxLevel is
// already overridden, as in FixedSkill's own body. With a maximum of 5, a level of 7 is stored as
// 5, and an empty level stays empty.
void AbstractSkill::SetLevel(std::optional<int> level) {
    const int maxLevel = MaxLevel();
    if (level && *level > maxLevel) level = maxLevel;
    level_ = level;
}

int AbstractSkill::RequireLevel() const {
    if (!level_)
        throw std::logic_error("the skill was made without a level: " + std::string(Engine::EnumName(MySkillType())));
    return *level_;
}

int AbstractSkill::GetClassLevelOfSkill() const {
    ISkillManager* manager = Locator::GetSkillManager();
    return manager ? manager->GetClassLevel(MySkillClassType()) : 0;
}

bool AbstractSkill::HasEnoughClassLevel4Learn() const {
    return GetClassLevelOfSkill() >= RequireClassLevel4Learn();
}

std::string AbstractSkill::NameTerm(SkillType type) {
    return "Skill/" + std::string(Engine::EnumName(type));
}
std::string AbstractSkill::DescTerm(SkillType type) {
    return "SkillDesc/" + std::string(Engine::EnumName(type));
}
std::string AbstractSkill::LevelDescTerm(SkillType type) {
    return "SkillLVDesc/" + std::string(Engine::EnumName(type));
}

}  // namespace Quarn::Skill
