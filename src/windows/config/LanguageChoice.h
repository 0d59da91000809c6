#pragma once

namespace Engine {
class Object;
}

namespace Quarn::UI {

// Marks, among the buttons "English" and "Japanese" under `panel`, the language the game shows now: in gold on dark
// gold, the other plain. The mark follows every later change of language for as long as the panel lives.
void MarkLanguageChoice(Engine::Object& panel);

}  // namespace Quarn::UI
