#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine::Ui {

class Label;

// One line of typed text. A tap gives it the focus; keys and text then go to it. An input method's composition shows
// at the caret until it is committed and does not count as text before that. The character limit counts code points
// (0: none); committed text beyond it is cut off. The placeholder shows while there is neither text nor composition.
class InputField : public Selectable {
  public:
    const std::string& GetText() const { return text_; }
    // Replaces the text (cut to the limit), puts the caret at its end and raises TextChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    const std::string& Composition() const { return composition_; }
    // The caret, in code points from the start of the text.
    std::size_t Caret() const { return caret_; }
    bool IsFocused() const;
    void Focus();
    void Unfocus();

    Signal<const std::string&> TextChanged;
    Signal<const std::string&> Submitted;  // Enter
    Signal<const std::string&> EditEnded;  // the focus went, by Enter, Escape or a tap elsewhere

    void SetTextLabel(Label* label);
    void SetPlaceholder(Label* label);
    // What the text label shows: the text with the composition at the caret.
    std::string DisplayText() const;

    void OnClick(PointerData&) override;
    bool OnKey(const InputEvent& event) override;
    void OnFocusLost() override;
    std::optional<std::string> ShownText() const override { return text_; }
    void DrawOver(Painter& painter, const DrawState& state) override;

  private:
    void Insert(const std::string& text);
    void Changed(bool notify);
    void Refresh();

    std::string text_;
    std::string composition_;
    std::size_t caret_ = 0;
    int characterLimit_ = 0;
    Handle<Label> textLabel_;
    Handle<Label> placeholder_;
};

// UTF-8 helpers for editing: code point counts and the byte where a code point starts.
std::size_t CodePointCount(const std::string& s);
std::size_t CodePointByte(const std::string& s, std::size_t index);

}  // namespace Engine::Ui
