#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "player/skills/AbstractSkill.h"
#include "player/skills/SkillClass.h"

namespace Engine::Ui {
class Image;
class Label;
}  // namespace Engine::Ui
namespace Quarn::Skill {
class SkillManager;
}

// The learning window: one skill class a page, the skills of that class that can still grow, and a detail panel
// that tells what the next level gives and learns it. It is reached from the skill list between battles, made once
// per scene and kept; the class it shows stays while the scene lives.
class SkillGetUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SkillGetCanvas";
    static constexpr const char* kNodePath = "Prefabs/UI/SkillGetNode";
    static constexpr std::string_view ClassIconBasePath = "ClassIcons";

    using SkillType = Quarn::Skill::AbstractSkill::SkillType;
    using SkillClassType = Quarn::Skill::SkillClass::SkillClassType;

    // The icon file of each class, under ClassIconBasePath.
    static const std::map<SkillClassType, std::string>& ClassIconDict();

    Engine::Handle<Engine::Object> skillGrid;
    Engine::Handle<Engine::Ui::Label> classText;
    Engine::Handle<Engine::Ui::Label> remainSkillPointText;
    Engine::Handle<Engine::Object> skillDetailWindow;
    Engine::Handle<Engine::Ui::Label> skillDetailText;
    Engine::Handle<Engine::Object> lockPanel;
    Engine::Handle<Engine::Ui::Label> lockText;
    Engine::Handle<Engine::Ui::Image> classIcon;
    Engine::Handle<Engine::Ui::Label> classLevelText;
    Engine::Handle<Engine::Ui::Label> pageSymbolText;

    SkillClassType SelectedClass() const { return selectedClassType_; }
    SkillType SelectedSkill() const { return selectedSkillType_; }
    Engine::Object* NodeOf(SkillType type) const;
    std::size_t NodeCount() const { return skillNodeDict_.size(); }

    void NextClass() { ChangeSkillClass(1); }
    void BackClass() { ChangeSkillClass(-1); }
    void LearnSelectedSkill() { LearnSkill(); }
    void CloseDetailWindow();
    void OnCloseButton();

    void ShowSkillDetailWindow(SkillType skillType);
    void LearnSkill();
    // Pages `step` classes on, round the six.
    void ChangeSkillClass(int step);
    // The learned level plus one, or 1 for a skill not learned.
    int GetNextSkillLevel(SkillType skillType);

    // One "◆" for the current page and "◇" for the others, an ideographic space between two.
    static std::string GenSymbolText(int currentPage, int maxPage);
    // The class index `step` pages from `index` among `count`, round the ends.
    static int StepClassIndex(int index, int step, int count);
    // A row's words: "{name} LV.{level}/{max} (WP{cost})<br>{description}".
    static std::string NodeText(SkillType type, int learnedLevel, int cost, int maxLevel);
    // The detail panel's words for the next level; the class level decides whether the requirement shows in red.
    static std::string DetailText(SkillType type, int nextLevel, int cost, int requiredClassLevel, int classLevel);

  protected:
    void OnEnable() override;

  private:
    void UpdateNode();
    void AddSkillNode(SkillType type, int cost, int maxLevel);
    void UpdateRemainSkillPointText();
    void UpdateClassLevelText();
    void UpdatePageSymbolText(int currentPage, int maxPage);
    Quarn::Skill::SkillManager* Skills();

    Engine::Handle<Quarn::Skill::SkillManager> skillManager_;
    std::map<SkillType, Engine::Handle<Engine::Object>> skillNodeDict_;
    SkillClassType selectedClassType_ = SkillClassType::adventure;
    SkillType selectedSkillType_ = SkillType::none;
};

// A row of the learning window; pressed, it opens the detail panel of its skill.
class SkillGetNode final : public Engine::Component {
  public:
    void SetSkillType(SkillGetUI::SkillType type) { skillType_ = type; }
    SkillGetUI::SkillType SkillType() const { return skillType_; }
    void OnSkillButton();

  private:
    SkillGetUI::SkillType skillType_ = SkillGetUI::SkillType::none;
};

// Registers the learning window and its row.
void RegisterSkillGetWindow();
