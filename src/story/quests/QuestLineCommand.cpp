/*
 * Defines the dialogue command that opens a quest line, and registers its reader with the chart
 * loader under the name used in charts.
 */
#include "story/quests/QuestLineCommand.h"

#include "app/flags/Flag.h"
#include "platform/core/Log.h"
#include "platform/dialogue/ChartLoader.h"
#include "story/quests/QuestManager.h"

std::unique_ptr<Engine::Dialogue::Command> OpenQuestLine::Read(const Engine::Dialogue::CommandFields& fields) {
    auto command = std::make_unique<OpenQuestLine>();
    command->flag = fields.String("flag");
    if (command->flag.empty()) fields.Fail("'flag' names the quest line's flag");
    return command;
}

void OpenQuestLine::OnEnter() {
    try {
        // The flag must exist before Init runs, because Init reads the flags to decide which
        // master quests to open.
        if (!Flag::Check(flag)) {
            Flag::CreateFlag(flag, 1);
            Quarn::Quest::QuestManager::Init();
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("OpenQuestLine {}: {}", flag, e.what());
    }
    // Outside the try, so the talk goes on even when opening the quest line failed.
    Continue();
}

void RegisterQuestLineCommand() {
    Engine::Dialogue::ChartLoader::RegisterCommand("OpenQuestLine", OpenQuestLine::Read);
}
