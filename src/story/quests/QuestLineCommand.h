#pragma once

#include <memory>
#include <string>

#include "platform/dialogue/Flowchart.h"

namespace Engine::Dialogue {
class CommandFields;
}

// A dialogue command that opens a quest line: it creates the flag that the master quest of that line waits for, and
// the quest service opens the quest at once, so the notebook shows it before the talk is over. A flag that exists
// already is left as it is.
//
//     - OpenQuestLine: {flag: MonsterHunterQuestStart}
class OpenQuestLine : public Engine::Dialogue::Command {
  public:
    std::string flag;

    static std::unique_ptr<Engine::Dialogue::Command> Read(const Engine::Dialogue::CommandFields& fields);
    std::string_view Name() const override { return "OpenQuestLine"; }
    void OnEnter() override;
    std::string Summary() const override { return "Open the quest line " + flag; }
};

void RegisterQuestLineCommand();
