#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/core/Component.h"

namespace Engine {
class AudioClip;
namespace Ui {
class Label;
class Image;
}  // namespace Ui
}  // namespace Engine

namespace Engine::Dialogue {

class Character;

// The panel that says a chart's lines: a talker's name, the text written out letter by letter, a portrait, and a
// mark that asks for a tap. Its object is built by a template (the game's look); the dialog finds its parts by the
// child names below.
class SayDialog : public Component {
  public:
    static constexpr const char* kNameText = "NameText";
    static constexpr const char* kStoryText = "StoryText";
    static constexpr const char* kContinueMark = "ContinueMark";
    static constexpr const char* kPortrait = "Portrait";

    // The dialog that say commands use; null when none has been made or the active one has gone.
    static SayDialog* Active();
    static void SetActive(SayDialog* dialog);

    void Show(bool visible);
    void SetCharacter(const Character* character);
    void SetCharacterImage(const std::string& portrait);
    void SetCharacterName(const std::string& name, const glm::vec4& color = {1, 1, 1, 1});
    Ui::Label* NameText() const;

    // Says `text`. `onComplete` runs once the text has been written out and, with `waitForClick`, tapped. A tap
    // while the text is being written shows it whole at once.
    void Say(std::string text, bool clearPrevious, bool waitForClick, bool fadeWhenDone, bool stopVoiceover,
             bool waitForVoiceOver, const AudioClip* voiceOver, std::function<void()> onComplete);
    // Stops saying; the pending completion is dropped.
    void Stop();
    void Clear();
    bool IsSaying() const;
};

}  // namespace Engine::Dialogue
