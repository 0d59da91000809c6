/*
 * Keeps the log as one string in static state and mirrors it on the open scene's label. AddMessage
 * puts a line in front and calls UpdateLogUI, which finds the label and view when their handles
 * are empty, sets the text and scrolls up.
 */
#include "dialogs/GameLog.h"

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace {

struct LogState {
    std::string logBuilder;
    Engine::Handle<Engine::Ui::Label> logText;
    // The log view stands for its scroll bar: its vertical position 1 is the top.
    Engine::Handle<Engine::Ui::ScrollView> logScroll;
};

// Created at first use and kept until the program exits.
LogState& State() {
    static LogState state;
    return state;
}

template <class T>
T* FindActive(std::string_view name) {
    Engine::Object* o = Engine::World::Get().Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void GameLog::AddMessage(const std::string& msg) {
    std::string line = msg;
    // The empty test comes first because back() needs at least one character; an empty message
    // becomes a blank line.
    if (line.empty() || line.back() != '\n') line += '\n';
    // Inserted in front: "a" and then "b" give "b\na\n".
    State().logBuilder.insert(0, line);
    UpdateLogUI();
}

void GameLog::UpdateLogUI() {
    LogState& s = State();
    if (!s.logText) s.logText = Engine::Handle<Engine::Ui::Label>(FindActive<Engine::Ui::Label>("LogText"));
    if (s.logText) s.logText->SetText(s.logBuilder);
    if (!s.logScroll)
        s.logScroll = Engine::Handle<Engine::Ui::ScrollView>(FindActive<Engine::Ui::ScrollView>("LogScrollView"));
    if (s.logScroll) s.logScroll->SetVerticalNormalizedPosition(1);
}

// The label given here also serves later messages; null makes the next call look up "LogText"
// again.
void GameLog::UpdateLogUI(Engine::Ui::Label* argLogText) {
    State().logText = Engine::Handle<Engine::Ui::Label>(argLogText);
    UpdateLogUI();
}

void GameLog::SetLogUIYPos(float ypos, Engine::Ui::Widget* rectTrans) {
    if (!rectTrans) {
        Engine::Object* view = Engine::World::Get().Find("LogScrollView");
        if (!view) return;
        rectTrans = view->GetComponent<Engine::Ui::Widget>();
        if (!rectTrans) return;
    }
    rectTrans->SetAnchoredPosition({rectTrans->AnchoredPosition().x, ypos});
}

const std::string& GameLog::Text() {
    return State().logBuilder;
}

void GameLog::Clear() {
    // Only the string is emptied; a label keeps its old text until the next UpdateLogUI.
    State().logBuilder.clear();
}
