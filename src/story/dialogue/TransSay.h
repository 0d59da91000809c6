#pragma once

#include <string>

#include "platform/dialogue/Flowchart.h"

namespace Engine::Dialogue {
struct Character;
class CommandFields;
class SayDialog;
}  // namespace Engine::Dialogue

// The game's say: its text and the talker's name are translation terms, and a talker named once stays on the
// later says of any chart until a say clears it ("none") or a mini event ends.
//
//     - TransSay: {transTalkerName: Talker/peddler, storyText: {en: "Fine day!", ja: "いい天気だね！"}}
class TransSay : public Engine::Dialogue::Command {
  public:
    std::string storyText;  // the term of the spoken text
    std::string description;
    std::string transTalkerName;  // a term; "none" or "NONE" clears the name
    const Engine::Dialogue::Character* character = nullptr;
    std::string portrait;
    std::string voiceOverClip;
    bool showAlways = true;
    int showCount = 1;
    bool extendPrevious = false;
    bool fadeWhenDone = true;
    bool waitForClick = true;
    bool stopVoiceover = true;
    bool waitForVO = false;
    std::string setSayDialog;  // the name of an object with the say dialog to make active first
    int executionCount = 0;

    static std::string lastTalkerName;
    static void ClearLastTalkerName() { lastTalkerName.clear(); }

    static std::unique_ptr<Engine::Dialogue::Command> Read(const Engine::Dialogue::CommandFields& fields);

    std::string_view Name() const override { return "TransSay"; }
    void OnEnter() override;
    void OnStopExecuting() override;
    void OnReset() override { executionCount = 0; }
    std::string Summary() const override;
    glm::vec4 ButtonColor() const override;
    std::vector<std::string> ReferencedTerms() const override;

    const std::string& GetStandardText() const { return storyText; }
    void SetStandardText(std::string text) { storyText = std::move(text); }
    const std::string& GetDescription() const { return description; }
    std::string GetStringId() const;
};
