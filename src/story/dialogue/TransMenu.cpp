/*
 * Adds one option to the active menu dialog and goes on at once without waiting for a choice, so
 * that several of these in a row fill one menu. Read builds the command from a chart's fields;
 * OnEnter translates the text and weighs the conditions afresh each time the talk comes by.
 */
#include "story/dialogue/TransMenu.h"

#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Commands.h"
#include "platform/dialogue/MenuDialog.h"
#include "story/dialogue/DialogByName.h"

namespace Dialogue = Engine::Dialogue;

std::unique_ptr<Dialogue::Command> TransMenu::Read(const Dialogue::CommandFields& f) {
    auto menu = std::make_unique<TransMenu>();
    menu->text = f.Term("text", "Option Text");
    menu->description = f.String("description");
    menu->targetBlock = f.String("targetBlock");
    // The target block is the one field a chart must give; the others fall back to defaults.
    if (menu->targetBlock.empty()) f.Fail("'targetBlock' is missing");
    menu->hideIfVisited = f.Boolean("hideIfVisited", false);
    menu->interactable = f.BooleanOrVariable("interactable", true);
    menu->setMenuDialog = f.String("setMenuDialog");
    menu->hideThisOption = f.BooleanOrVariable("hideThisOption", false);
    return menu;
}

void TransMenu::OnEnter() {
    Dialogue::Flowchart& chart = GetFlowchart();
    // The term stays the command's: translating it afresh each time follows the language, and never looks up the
    // words of one run as a term in the next.
    shownText_ = Dialogue::PrepareSayText(chart, text);

    Quarn::Story::UseDialogNamed<Dialogue::MenuDialog>(setMenuDialog, "menu");
    Dialogue::Block* target = chart.FindBlock(targetBlock);
    // With hideIfVisited the option shows while its block has run 0 times and is hidden from the
    // first run on. The chart's variable can hide it regardless of that. A hidden option is still
    // handed to the dialog, with the flag set.
    bool hidden = (hideIfVisited && target && target->ExecutionCount() > 0) || hideThisOption.Get(chart);
    if (Dialogue::MenuDialog* dialog = Dialogue::MenuDialog::Active()) {
        dialog->Show(true);
        dialog->AddOption(shownText_, interactable.Get(chart), hidden, target);
    }
    Continue();
}

std::string TransMenu::Summary() const {
    if (targetBlock.empty()) return "Error: No target block selected";
    if (text.empty()) return "Error: No button text selected";
    return text + " : " + targetBlock;
}

glm::vec4 TransMenu::ButtonColor() const {
    return {184 / 255.0f, 210 / 255.0f, 235 / 255.0f, 1};
}

std::vector<std::string> TransMenu::ConnectedBlocks() const {
    return {targetBlock};
}

std::vector<std::string> TransMenu::ReferencedVariables() const {
    std::vector<std::string> out;
    // An input with a fixed value has an empty variable name and refers to nothing.
    if (!interactable.variable.empty()) out.push_back(interactable.variable);
    if (!hideThisOption.variable.empty()) out.push_back(hideThisOption.variable);
    return out;
}

// Item 7 of a chart with the localization id "Intro" gives "MENU.Intro.7".
std::string TransMenu::GetStringId() const {
    return "MENU." + GetFlowchart().LocalizationId() + "." + std::to_string(ItemId());
}
