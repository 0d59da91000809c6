/*
 * Queues short texts and shows them one after another on a single panel. AddText logs and queues,
 * Poll takes the next text once the panel is free, Show starts the slide and both fades, and
 * FadedOut frees the panel again. The flag isShowingToast_ links these steps: Show sets it and
 * FadedOut clears it, so two texts never share the panel. Hiding turns off the image and the label
 * but not the object, and Poll goes on running.
 */
#include "dialogs/Toast.h"

#include <algorithm>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "dialogs/GameLog.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
// Counted from the start of the toast: the fade-out begins at 2.5 s and takes 0.5 s, so the panel
// is free again after 3 s.
constexpr float kFadeOutDelay = 2.5f;

}  // namespace

Toast* Toast::Instance() {
    static Engine::Handle<Toast> cached;
    // The handle empties when its toast is destroyed, and the next call then searches the world
    // again.
    if (!cached) cached = Engine::Handle<Toast>(Engine::World::Get().FindObjectOfType<Toast>());
    return cached.Get();
}

void Toast::AddText(const std::string& text) {
    // Logged before the repeat test, so the log keeps repeats that the panel drops. A, A, B, A
    // gives four log entries but queues A, B, A, since only the last queued text is compared.
    GameLog::AddMessage(text);
    if (text == lastText_) return;
    toastList_.push_back(text);
    lastText_ = text;
}

void Toast::AddText(const std::string& text, float) {
    AddText(text);
}

void Toast::SetTextObject(Engine::Object* label) {
    textObject_ = Engine::Handle<Engine::Object>(label);
}

void Toast::Awake() {
    Locator::ProvideItoast(this);
}

void Toast::Start() {
    // Read once, before Poll can start a toast, because each slide moves the panel away from its
    // template position.
    restingY_ = Ui::Widget::Of(Owner()).AnchoredPosition().y;
    SetShown(false);
    StartRoutine(Poll());
}

Engine::Routine Toast::Poll() {
    for (;;) {
        co_await Engine::Seconds(kPollSeconds);
        // A text that arrives during a toast waits for the first poll after the fade-out, up to
        // 0.2 s later.
        if (toastList_.empty() || isShowingToast_) continue;
        std::string text = std::move(toastList_.front());
        toastList_.pop_front();
        Show(text);
    }
}

void Toast::Show(const std::string& text) {
    Engine::Object& panel = Owner();
    if (textObject_)
        if (auto* label = textObject_->GetComponent<Ui::Label>()) label->SetText(text);
    isShowingToast_ = true;
    SetShown(true);
    SetAlpha(0);

    auto& widget = Ui::Widget::Of(panel);
    // One line counts as two, so short texts share one height, and more than eight lines count as
    // eight. Five lines give 120 + 46 * 3 = 258.
    const int lines = std::clamp(1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')), 2, kMostLines);
    const float height = kHeight + kLineHeight * static_cast<float>(lines - 2);
    widget.SetSize({widget.Size().x, height});
    // The pivot is in the middle, so a taller panel would also grow upwards; lowering it by half
    // the extra height keeps the top edge in place. At 258 the drop is 69, and the top lies at
    // restingY_ - 69 + 129 = restingY_ + 60, as it does for a panel 120 high.
    const float drop = (height - kHeight) * 0.5f;
    Engine::Tweens::Float(&panel, kSlideFromY - drop, restingY_ - drop, kSlideSeconds, [&widget](float y) {
        widget.SetAnchoredPosition({widget.AnchoredPosition().x, y});
    }).SetEase(Engine::Ease::OutQuad);
    Fade(0, 1);
    Fade(1, 0).SetDelay(kFadeOutDelay).OnComplete([this] { FadedOut(); });
}

// The background, its frame and the label fade together.
Engine::Tween Toast::Fade(float from, float to) {
    return Engine::Tweens::Float(&Owner(), from, to, kFadeSeconds, [this](float alpha) { SetAlpha(alpha); });
}

void Toast::SetAlpha(float alpha) {
    if (auto* image = GetComponent<Ui::Image>()) {
        glm::vec4 c = image->Color();
        image->SetColor({c.r, c.g, c.b, alpha});
        // The frame's own alpha is scaled rather than replaced, so a half-transparent frame never
        // gets stronger than it was set.
        image->SetOutline({frame_.r, frame_.g, frame_.b, frame_.a * alpha}, frameWidth_);
    }
    if (auto* label = textObject_ ? textObject_->GetComponent<Ui::Label>() : nullptr) {
        glm::vec4 c = label->Color();
        label->SetColor({c.r, c.g, c.b, alpha});
    }
}

void Toast::FadedOut() {
    isShowingToast_ = false;
    SetShown(false);
    // While texts still wait, the last one queued must stay known, or a repeat of it could queue
    // behind it. Once the queue is empty, the same text may show again.
    if (toastList_.empty()) lastText_.clear();
}

void Toast::SetShown(bool shown) {
    if (auto* image = GetComponent<Ui::Image>()) image->SetEnabled(shown);
    if (textObject_)
        if (auto* label = textObject_->GetComponent<Ui::Label>()) label->SetEnabled(shown);
}

void Toast::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Engine::Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        Build::Empty("ToastCanvas")
            .With([](Engine::Object& o) {
                // Above every window, and never in the way of a tap.
                auto& canvas = o.AddComponent<Ui::Canvas>();
                canvas.SetSortOrder(Quarn::Layer::kToast);
                canvas.SetBlocksBelow(false);
            })
            .Child(Build::Image("ToastPanel")
                       .Box({theme.Color("slate"), theme.Color("gold"), 3, theme.cornerRadius})
                       .PassPointers()
                       .Anchors({0.5f, 0.5f}, {0.5f, 0.5f})
                       .Pivot({0.5f, 0.5f})
                       // Along the top edge, over the player's panel and above the title of a window that opens
                       // in the middle of the screen, such as the got item's.
                       .Size(960, kHeight)
                       .Position(0, 960 - kTopMargin - 60)
                       .Child(Build::Label("ToastText")
                                  .Align(Ui::Align::Center)
                                  .Overflow(Ui::Overflow::Shrink)
                                  .Rich(true)
                                  .Stretch(theme.padding, 16, theme.padding, 16))
                       .After([&theme](Engine::Object& panel) {
                           auto& toast = panel.AddComponent<Toast>();
                           toast.SetTextObject(panel.Find("ToastText"));
                           // SetAlpha redraws the outline from these values, so they have to match
                           // the colour and width of the box above.
                           toast.SetFrame(theme.Color("gold"), 3);
                       }))(root);
    });
}
