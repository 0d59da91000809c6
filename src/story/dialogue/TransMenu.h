#pragma once

#include <string>

#include "platform/dialogue/Flowchart.h"

namespace Engine::Dialogue {
class CommandFields;
}

// The game's menu option: its text is a translation term, and it may be hidden or shut by a chart variable.
//
//     - TransMenu: {text: {en: "Help them", ja: "助ける"}, targetBlock: help, interactable: {variable: havePotion}}
class TransMenu : public Engine::Dialogue::Command {
  public:
    std::string text = "Option Text";  // the term of the option
    std::string description;
    std::string targetBlock;
    bool hideIfVisited = false;
    Engine::Dialogue::BooleanInput interactable{true, {}};
    std::string setMenuDialog;  // the name of an object with the menu dialog to make active first
    Engine::Dialogue::BooleanInput hideThisOption{false, {}};

    static std::unique_ptr<Engine::Dialogue::Command> Read(const Engine::Dialogue::CommandFields& fields);

    std::string_view Name() const override { return "TransMenu"; }
    void OnEnter() override;
    std::string Summary() const override;
    glm::vec4 ButtonColor() const override;
    std::vector<std::string> ConnectedBlocks() const override;
    std::vector<std::string> ReferencedVariables() const override;
    std::vector<std::string> ReferencedTerms() const override { return {text}; }

    const std::string& GetStandardText() const { return text; }
    void SetStandardText(std::string t) { text = std::move(t); }
    const std::string& GetDescription() const { return description; }
    std::string GetStringId() const;
    // The option's words as last shown.
    const std::string& ShownText() const { return shownText_; }

  private:
    std::string shownText_;
};
