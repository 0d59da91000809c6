#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace Engine {
class AudioClip;
class AudioSource;
namespace Ui {
class Label;
}  // namespace Ui
}  // namespace Engine

namespace Engine::Dialogue {

struct Character;

// The panel that says a chart's lines: a talker's name, the text written out letter by letter, a portrait, and a
// mark that asks for a tap. Its object is built by a template (the game's look); the dialog finds its parts by the
// child names below.
class SayDialog : public Component {
  public:
    static constexpr const char* kNameText = "NameText";
    static constexpr const char* kStoryText = "StoryText";
    static constexpr const char* kContinueMark = "ContinueMark";
    static constexpr const char* kPortrait = "Portrait";
    // A button over the whole dialog (or the screen): a tap there goes on. Without one, a button on the dialog's
    // own object does.
    static constexpr const char* kClickArea = "ClickArea";
    // The template may name its portrait picture otherwise, and give it a box (frame, background) that shows only
    // while a portrait does; without one the picture itself shows and hides.
    std::string portraitPart = kPortrait;
    std::string portraitBox;

    // Letters written out a second.
    static constexpr double kWritingSpeed = 60;

    // The dialog that say commands use; null when none has been made or the active one has gone.
    static SayDialog* Active();
    static void SetActive(SayDialog* dialog);

    void Show(bool visible);
    void SetCharacter(const Character* character);
    void SetCharacterImage(const std::string& portrait);
    void SetCharacterName(const std::string& name, const glm::vec4& color = {1, 1, 1, 1});
    Ui::Label* NameText() const;

    // Says `text`. `onComplete` runs once the text has been written out and, with `waitForClick`, tapped. A tap
    // while the text is being written shows it whole at once. A voice plays from the start of the line; with
    // `waitForVoiceOver` the line is done only once the voice has ended too, and with `stopVoiceover` a voice still
    // sounding stops when the line is done.
    void Say(std::string text, bool clearPrevious, bool waitForClick, bool fadeWhenDone, bool stopVoiceover,
             bool waitForVoiceOver, std::shared_ptr<AudioClip> voiceOver, std::function<void()> onComplete);
    // Stops saying, and the voice; the pending completion is dropped.
    void Stop();
    void Clear();
    bool IsSaying() const;
    // A line's voice is sounding.
    bool IsVoicePlaying() const;
    // Whether the whole text is out and the dialog waits for a tap.
    bool IsWaitingForClick() const { return waitingForClick_; }
    // The text being said, whole.
    const std::string& Text() const { return text_; }
    // What a tap on the dialog does: shows the whole text, or goes on when it is out.
    void Tap();

  protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void ShowWritten();
    void Complete();
    AudioSource& Voice();
    void StopVoice();

    std::string text_;
    std::string prefix_;       // text kept from before, with extend
    std::size_t written_ = 0;  // bytes of text_ out so far
    double writeCredit_ = 0;
    bool writing_ = false;
    bool waitingForClick_ = false;
    bool waitForClick_ = true;
    bool fadeWhenDone_ = true;
    int fadeAtFrame_ = -1;  // hide at the end of this frame unless something is said again
    bool stopVoiceover_ = true;
    bool waitForVoice_ = false;     // the line's completion waits for its voice
    bool waitingForVoice_ = false;  // the line is done but its voice still sounds
    // On an object of its own, so that a voice told to speak on outlives the dialog's hiding.
    Handle<AudioSource> voice_;
    std::function<void()> onComplete_;
    Signal<>::Connection click_;
};

}  // namespace Engine::Dialogue
