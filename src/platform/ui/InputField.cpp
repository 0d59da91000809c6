/*
 * Edits one line of UTF-8 text stored as bytes, with the caret counted in code points, so each
 * edit first turns the caret into a byte position. Input events reach OnKey, which moves the
 * caret, changes the text, or keeps a composition apart from it. Edits made by key or by typing
 * end in Changed, which refreshes the labels before listeners hear of the new text. The focus
 * itself is held by the EventSystem, and DrawOver paints the caret only while this field has it.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui {

// Continuation bytes in UTF-8 have the form 10xxxxxx, so counting the other bytes counts code
// points: "aé" is three bytes and gives 2.
std::size_t CodePointCount(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// An index at or past the end gives the size in bytes, so callers can cut or insert at the end
// without a special case. In "aéb", index 2 gives byte 3 and index 3 gives 4, the size.
std::size_t CodePointByte(const std::string& s, std::size_t index) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (n == index) return i;
        ++n;
    }
    return s.size();
}

namespace {

// The first `count` code points of `s`.
std::string Head(const std::string& s, std::size_t count) {
    return s.substr(0, CodePointByte(s, count));
}

}  // namespace

void InputField::SetText(std::string text) {
    // The comparison is with the text after the cut: at a limit of 3, setting "abcd" over "abc"
    // raises nothing.
    std::string old = text_;
    SetTextWithoutNotify(std::move(text));
    if (text_ != old) TextChanged(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = characterLimit_ > 0 ? Head(text, static_cast<std::size_t>(characterLimit_)) : std::move(text);
    caret_ = CodePointCount(text_);
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    if (characterLimit_ > 0 && CodePointCount(text_) > static_cast<std::size_t>(characterLimit_)) {
        text_ = Head(text_, static_cast<std::size_t>(characterLimit_));
        // Only a caret beyond the cut moves: cutting "hello" to 3 takes a caret at 5 to 3, while
        // one at 1 stays.
        caret_ = std::min(caret_, CodePointCount(text_));
        Changed(true);
    }
}

bool InputField::IsFocused() const {
    return EventSystem::Get().Focused() == this;
}

void InputField::Focus() {
    if (Interactable()) EventSystem::Get().SetFocus(this);
}

void InputField::Unfocus() {
    // The check keeps one field from taking the focus away from another.
    if (IsFocused()) EventSystem::Get().SetFocus(nullptr);
}

void InputField::OnFocusLost() {
    // A composition the player walked away from is dropped, as the input method drops it.
    composition_.clear();
    Refresh();
    EditEnded(text_);
}

void InputField::OnClick(PointerData&) {
    Focus();
}

std::string InputField::DisplayText() const {
    if (composition_.empty()) return text_;
    std::size_t at = CodePointByte(text_, caret_);
    return text_.substr(0, at) + composition_ + text_.substr(at);
}

void InputField::Insert(const std::string& text) {
    std::string piece = text;
    // Line breaks have no place in one line.
    std::erase_if(piece, [](char c) { return c == '\n' || c == '\r'; });
    if (characterLimit_ > 0) {
        std::size_t have = CodePointCount(text_);
        // The sizes are unsigned, so a full field is caught before subtracting, which would wrap.
        // With a limit of 5 and 3 in place, room is 2 and "abc" goes in as "ab".
        std::size_t room = have >= static_cast<std::size_t>(characterLimit_) ? 0 : characterLimit_ - have;
        piece = Head(piece, room);
    }
    if (piece.empty()) return;
    std::size_t at = CodePointByte(text_, caret_);
    text_.insert(at, piece);
    caret_ += CodePointCount(piece);
    Changed(true);
}

void InputField::Changed(bool notify) {
    Refresh();
    if (notify) TextChanged(text_);
}

bool InputField::OnKey(const InputEvent& e) {
    if (!Interactable()) return false;
    switch (e.type) {
        case InputEventType::Text:
            // Cleared before Insert, so that its refresh does not show the composition beside the
            // text it became.
            composition_.clear();
            Insert(e.text);
            return true;
        case InputEventType::Composition:
            // The text itself is untouched here, so TextChanged stays silent.
            composition_ = e.text;
            Refresh();
            return true;
        case InputEventType::KeyDown:
            break;
        default:
            return false;
    }
    // While composing, the input method owns the editing keys.
    if (!composition_.empty()) return true;
    std::size_t count = CodePointCount(text_);
    switch (e.key) {
        case Key::Backspace:
            if (caret_ > 0) {
                // Both ends are code point starts, so a whole character goes: in "aé" with the
                // caret at 2, bytes 1 to 3 are erased.
                std::size_t from = CodePointByte(text_, caret_ - 1), to = CodePointByte(text_, caret_);
                text_.erase(from, to - from);
                --caret_;
                Changed(true);
            }
            return true;
        case Key::Delete:
            if (caret_ < count) {
                std::size_t from = CodePointByte(text_, caret_), to = CodePointByte(text_, caret_ + 1);
                // The caret stays, because the text after it moves up to it.
                text_.erase(from, to - from);
                Changed(true);
            }
            return true;
        case Key::Left:
            if (caret_ > 0) --caret_;
            return true;
        case Key::Right:
            if (caret_ < count) ++caret_;
            return true;
        case Key::Home:
            caret_ = 0;
            return true;
        case Key::End:
            caret_ = count;
            return true;
        case Key::Enter:
            // Submitted comes before the focus is given up; if a listener has already moved the
            // focus, Unfocus does nothing.
            Submitted(text_);
            Unfocus();
            return true;
        case Key::Escape:
            Unfocus();
            return true;
        default:
            return false;
    }
}

void InputField::SetTextLabel(Label* label) {
    textLabel_ = Handle<Label>(label);
    Refresh();
}

void InputField::SetPlaceholder(Label* label) {
    placeholder_ = Handle<Label>(label);
    Refresh();
}

void InputField::Refresh() {
    if (auto* label = textLabel_.Get()) label->SetText(DisplayText());
    // The placeholder's whole object is switched, not just its label.
    if (auto* placeholder = placeholder_.Get()) placeholder->Owner().SetActive(text_.empty() && composition_.empty());
}

void InputField::DrawOver(Painter& painter, const DrawState& state) {
    auto* label = textLabel_.Get();
    if (!IsFocused() || !label) return;
    // The caret blinks twice a second, on the game clock so that screenshots repeat.
    if (std::fmod(Clock::Time(), 1.0) >= 0.5) return;
    Rect r = label->GetWidget().CanvasRect();
    // The label shows the composition inside the text, so the caret stands after it: a caret at 2
    // with three composed code points is drawn at index 5.
    float x = r.x + label->CaretOffset(caret_ + CodePointCount(composition_));
    float h = label->FontSize() * 1.2f;
    glm::vec4 color = label->Color();
    color.a *= state.opacity;
    painter.FillRect({x, r.y + (r.h - h) * 0.5f, 4.0f, h}, color);
}

}  // namespace Engine::Ui
