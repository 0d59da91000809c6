/*
 * Says one translated line in the active say dialog and goes on when the dialog reports the line
 * done. Read builds the command from a chart's fields, and OnEnter decides whether the line is
 * due, sets talker and portrait, and starts the text with its voice. The last talker's name is
 * shared by all says, so what one shows can depend on those before it.
 */
#include "story/dialogue/TransSay.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/dialogue/Character.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Commands.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/text/Localization.h"
#include "story/dialogue/DialogByName.h"

namespace Dialogue = Engine::Dialogue;

// Holds the term and not the translated name, so a talker carried over to a later say follows a
// change of language.
std::string TransSay::lastTalkerName;

namespace {

bool ClearsName(std::string_view term) {
    return term == "none" || term == "NONE";
}

}  // namespace

std::unique_ptr<Dialogue::Command> TransSay::Read(const Dialogue::CommandFields& f) {
    auto say = std::make_unique<TransSay>();
    say->storyText = f.Term("storyText");
    if (say->storyText.empty()) f.Fail("'storyText' is missing");
    say->description = f.String("description");
    say->transTalkerName = f.Term("transTalkerName");
    if (std::string name = f.String("character"); !name.empty()) {
        // Characters are looked up while the chart is read, so they have to be known before that;
        // a say without a character keeps null.
        say->character = Dialogue::Character::Find(name);
        if (!say->character) f.Fail("unknown character '" + name + "'");
    }
    say->portrait = f.String("portrait");
    say->voiceOverClip = f.String("voiceOverClip");
    say->showAlways = f.Boolean("showAlways", true);
    say->showCount = f.Integer("showCount", 1);
    say->extendPrevious = f.Boolean("extendPrevious", false);
    say->fadeWhenDone = f.Boolean("fadeWhenDone", true);
    say->waitForClick = f.Boolean("waitForClick", true);
    say->stopVoiceover = f.Boolean("stopVoiceover", true);
    say->waitForVO = f.Boolean("waitForVO", false);
    say->setSayDialog = f.String("setSayDialog");
    return say;
}

void TransSay::OnEnter() {
    // With showAlways off and showCount 2, the first two entries speak and the third goes straight
    // on. OnReset starts the count again.
    if (!showAlways && executionCount >= showCount) return Continue();
    ++executionCount;

    Quarn::Story::UseDialogNamed<Dialogue::SayDialog>(setSayDialog, "say");
    Dialogue::SayDialog* dialog = Dialogue::SayDialog::Active();
    // Without a dialog nothing would ever report the line done, so the talk goes on by itself.
    if (!dialog) return Continue();

    dialog->Show(true);
    // The character is set before portrait and name, so that the say's own values are applied
    // last.
    dialog->SetCharacter(character);
    if (!portrait.empty()) dialog->SetCharacterImage(portrait);

    // Example: a say with "Talker/peddler" shows and remembers the peddler, the next with no
    // talker shows the peddler again, and one with "none" blanks the name and forgets it. A say
    // without a talker after that leaves the name as SetCharacter left it.
    if (ClearsName(transTalkerName)) {
        lastTalkerName.clear();
        dialog->SetCharacterName({});
    } else if (!transTalkerName.empty()) {
        lastTalkerName = transTalkerName;
        dialog->SetCharacterName(
            Engine::Localization::Translate(transTalkerName, Engine::Localization::Fallback::Term));
    } else if (!lastTalkerName.empty()) {
        dialog->SetCharacterName(Engine::Localization::Translate(lastTalkerName, Engine::Localization::Fallback::Term));
    }

    // A voice that cannot be found is reported by the loader; the line is said without it.
    std::shared_ptr<Engine::AudioClip> voice =
        voiceOverClip.empty() ? nullptr : Engine::AudioClips::Load(voiceOverClip);
    // The dialog may finish the line after the chart has been destroyed or the command stopped.
    // The handle is tested first, because asking the command itself is only valid while its chart
    // lives; IsExecuting then keeps a stopped talk from going on.
    Engine::Handle<Dialogue::Flowchart> alive(GetFlowchart());
    dialog->Say(Dialogue::PrepareSayText(GetFlowchart(), storyText), !extendPrevious, waitForClick, fadeWhenDone,
                stopVoiceover, waitForVO, std::move(voice), [this, alive] {
                    if (alive && IsExecuting()) Continue();
                });
}

void TransSay::OnStopExecuting() {
    // A stopped dialogue leaves nothing on screen to cover what comes next (a battle).
    if (Dialogue::SayDialog* dialog = Dialogue::SayDialog::Active()) {
        dialog->Stop();
        dialog->Show(false);
    }
}

std::string TransSay::Summary() const {
    // The extend mark takes the place of the character's name, so a line that has both shows
    // "EXTEND: " alone.
    std::string head = extendPrevious ? "EXTEND: " : (character ? character->name + ": " : "");
    return head + "\"" + storyText + "\"";
}

glm::vec4 TransSay::ButtonColor() const {
    return {184 / 255.0f, 210 / 255.0f, 235 / 255.0f, 1};
}

std::vector<std::string> TransSay::ReferencedTerms() const {
    std::vector<std::string> terms{storyText};
    // "none" is an instruction and not a term, so it is kept out of the list of terms.
    if (!transTalkerName.empty() && !ClearsName(transTalkerName)) terms.push_back(transTalkerName);
    return terms;
}

// Item 7 of a chart with the localization id "Intro" gives "SAY.Intro.7." and, with a character
// named "peddler", "SAY.Intro.7.peddler"; the last dot stays in both cases.
std::string TransSay::GetStringId() const {
    std::string id = "SAY." + GetFlowchart().LocalizationId() + "." + std::to_string(ItemId()) + ".";
    if (character) id += character->name;
    return id;
}
