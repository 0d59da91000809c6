#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "player/skills/AbstractSkill.h"

namespace Quarn::Skill {
class SkillManager;
}

// The skill list: the learned skills of one kind, active or passive, each a row that uses its skill when pressed.
// The HUD's skill button and the battle's open it through the screen registry; outside a battle it also leads to
// the learning window. It is made once per scene and only shown and hidden.
class SkillUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SkillCanvas";
    static constexpr const char* kNodePath = "Prefabs/UI/SkillNode";

    using SkillType = Quarn::Skill::AbstractSkill::SkillType;
    using ActivateType = Quarn::Skill::AbstractSkill::ActivateType;

    Engine::Handle<Engine::Object> skillGrid;
    Engine::Handle<Engine::Object> switchSkillGetButton;

    // Rebuilds the list with the learned skills of that kind, in the order each reached its level.
    void UpdateSkillNodes(ActivateType targetActivateType);
    ActivateType ShownType() const { return shown_; }
    // The row showing a type, or nothing.
    Engine::Object* NodeOf(SkillType type) const;
    std::size_t NodeCount() const { return skillNodeDict_.size(); }

    void OnActiveButton();
    void OnPassiveButton();
    void OnCloseButton();
    void Switch2SkillGet();

    // A row's words: "{name} LV.{level} (WP{cost})<br>{description}".
    static std::string NodeText(SkillType type, int level, int cost);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static bool IsOnBattle();
    void RestSkillNodes();
    void AddSkillNode(SkillType skillType, int skillCost);
    void ShowTabs();
    Quarn::Skill::SkillManager* Skills();

    Engine::Handle<Quarn::Skill::SkillManager> skillManager_;
    std::map<SkillType, Engine::Handle<Engine::Object>> skillNodeDict_;
    ActivateType shown_ = ActivateType::active;
};

// A row of the skill list; pressed, it uses its skill at the learned level.
class SkillButton final : public Engine::Component {
  public:
    void SetSkillType(SkillUI::SkillType type) { skillType_ = type; }
    SkillUI::SkillType SkillType() const { return skillType_; }
    void OnSkillButton();

  private:
    SkillUI::SkillType skillType_ = SkillUI::SkillType::none;
};

// Registers the skill list and the learning window with their rows.
void RegisterSkillWindows();
