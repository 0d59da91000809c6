#pragma once

namespace Quarn::Story {

// The game's dialogue commands, the say and menu dialog templates, and every chart under content/dialogues as the
// template "Dialogue/" + its path there. Call once at start, after every other dialogue command is registered: the
// charts are read here, and a chart that names an unknown command is refused.
void RegisterDialogues();

// The two pieces alone (tests load charts of their own).
void RegisterDialogueCommands();
void RegisterDialogueTemplates();

}  // namespace Quarn::Story
