#pragma once

#include <string>

#include "platform/ui/Builder.h"

// The look the skill list and the learning window share: their rows, their tabs and their scrolled lists.
namespace SkillWindowLooks {

// A row: the object `name` holding the button "SkillButton" with the image "SkillIcon" and the rich label
// "SkillText", two lines or more.
Engine::Build::GroupNode<Engine::Ui::Column> Node(std::string name);

// A button of a row of tabs, calling `method` of the window's component T.
template <class T>
Engine::Build::ButtonNode Tab(std::string name, std::string term, void (T::*method)()) {
    return Engine::Build::SecondaryButton(std::move(name), "")
        .Term(std::move(term))
        .OnClick(method)
        .Flexible(1, 0)
        .PreferredWidth(0);
}
// The shown tab stands out in gold.
void MarkTab(Engine::Object* tab, bool shown);

// A scrolled column of rows of that height, with the label "EmptyText" of `emptyTerm` over it for when it has none.
Engine::Build::GroupNode<Engine::Ui::Column> List(std::string name, float height, std::string emptyTerm);
// The column under which a list's rows go.
Engine::Object* Grid(Engine::Object& window, std::string_view listName);

}  // namespace SkillWindowLooks
