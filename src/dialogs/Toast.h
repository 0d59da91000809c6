#pragma once

#include <deque>
#include <glm/vec4.hpp>
#include <string>

#include "app/registry/IToast.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Object;
}

// The toast panel near the top of the screen: the game's one channel for refusals, results and notices. Texts queue
// and show one at a time, each sliding in and fading out over 3 s; every text also goes into the message log. A
// burst of the same text shows once: a text equal to the last one queued is dropped until a toast has faded out with
// the queue empty. The panel registers itself as the registry's toast when it wakes.
class Toast final : public Engine::Component, public IToast {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/ToastCanvas";
    static constexpr float kPollSeconds = 0.2f;
    // Where the panel starts its slide, canvas units up from the middle of the screen: just above the top edge.
    static constexpr float kSlideFromY = 1000;
    // Canvas units between the top edge of the screen and the resting panel.
    static constexpr float kTopMargin = 16;
    // The panel's height for one or two lines; a longer text (a crop's check) makes it taller by kLineHeight a line
    // from its third, up to kMostLines, hanging from the same top edge.
    static constexpr float kHeight = 120;
    static constexpr float kLineHeight = 46;
    static constexpr int kMostLines = 8;

    // The scene's toast panel, looked up again once the one found has gone; nothing when the scene has none.
    static Toast* Instance();
    static void RegisterTemplate();

    void AddText(const std::string& text) override;
    // Every toast shows for the same time; `time` is taken for callers that pass one.
    void AddText(const std::string& text, float time) override;

    // The object of the panel's label.
    void SetTextObject(Engine::Object* label);
    // The panel's frame, which fades with its colours.
    void SetFrame(const glm::vec4& color, float width) { frame_ = color, frameWidth_ = width; }
    bool IsShowingToast() const { return isShowingToast_; }
    std::size_t QueuedCount() const { return toastList_.size(); }
    const std::string& LastText() const { return lastText_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    Engine::Routine Poll();
    void Show(const std::string& text);
    void FadedOut();
    void SetShown(bool shown);
    void SetAlpha(float alpha);
    Engine::Tween Fade(float from, float to);

    Engine::Handle<Engine::Object> textObject_;
    std::deque<std::string> toastList_;
    std::string lastText_;
    bool isShowingToast_ = false;
    float restingY_ = 0;
    glm::vec4 frame_{0.0f};
    float frameWidth_ = 0;
};
