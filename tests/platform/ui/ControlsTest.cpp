/*
 * Works the slider, input field, toggles and dropdown through simulated taps, drags, keys and
 * text, then checks their values and the widgets that show them. Listeners record what a control
 * reports, so a test can also tell that nothing was reported. Positions are canvas points with y
 * up and the middle at (540, 960). Where a rect is read or tapped, layout must have run since the
 * objects were built or moved, and the dropdown is seen to be closed one frame after the input
 * that closes it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/Object.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Ui;
using Engine::Ui::Testing::UiTest;

namespace {

// Makes a bare canvas for a control to sit on, without the panel or shade of a window.
Object& Screen() {
    Object& o = Object::Create("Screen");
    o.AddComponent<Canvas>();
    return o;
}

InputEvent Press(Ui::Key key) {
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = key;
    return e;
}

// Serves both for committed text and for an input method's composition; the type tells them apart.
InputEvent Typed(InputEventType type, std::string text) {
    InputEvent e;
    e.type = type;
    e.text = std::move(text);
    return e;
}

}  // namespace

TEST_F(UiTest, SliderFollowsPressAndDrag) {
    Object& screen = Screen();
    // 640 wide, centred: the track runs from x 220 to 860.
    Object& o = Build::Slider("Amount").Make(&screen);
    auto* slider = o.GetComponent<Slider>();
    std::vector<float> seen;
    slider->ValueChanged.Add([&seen](float v) { seen.push_back(v); });

    // 160 of the track's 640 points, so the value is 0.25.
    Tap(220 + 160, 960);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    // The finger also slips 60 points down on the way; only x counts, and 480 / 640 is 0.75.
    Drag({380, 960}, {220 + 480, 900});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    Drag({700, 960}, {10, 960});  // past the left end
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    // Looks at the first and last reports alone, as a drag may report values in between.
    EXPECT_EQ(seen.front(), 0.25f);
    EXPECT_EQ(seen.back(), 0.0f);

    // The fill spans up to the value and the handle stands on it.
    slider->SetValue(0.5f);
    // The rects below follow the new value once layout has run: the fill is 640 * 0.5 = 320 wide
    // and the handle stands at 220 + 320 = 540.
    UpdateLayout();
    EXPECT_FLOAT_EQ(o.Find("Track/Fill")->GetComponent<Widget>()->CanvasRect().w, 320);
    EXPECT_FLOAT_EQ(o.Find("Handle")->GetComponent<Widget>()->CanvasRect().Center().x, 540);

    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    // A third of the way along stands for 3.3, which whole numbers turn into 3.
    Tap(220 + 640 * 0.33f, 960);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
    slider->SetInteractable(false);
    // Near the right end, where a working slider would jump to 10.
    Tap(850, 960);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
}

TEST_F(UiTest, InputFieldKeepsItsCharacterLimitAndShowsComposition) {
    Object& screen = Screen();
    Object& o = Build::Input("Name", "Your name").CharacterLimit(5).Make(&screen);
    auto* field = o.GetComponent<InputField>();
    auto* shown = o.Find("Text")->GetComponent<Label>();
    std::vector<std::string> changes, submitted;
    field->TextChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field->Submitted.Add([&](const std::string& t) { submitted.push_back(t); });
    auto& events = EventSystem::Get();

    EXPECT_FALSE(events.Handle(Typed(InputEventType::Text, "x")));  // not focused yet
    Tap(540, 960);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(events.WantsTextInput());
    // Focus alone does not hide the placeholder; the field has to show something first.
    EXPECT_TRUE(o.Find("Placeholder")->ActiveSelf());

    events.Handle(Typed(InputEventType::Text, "ab"));
    // A composition shows at the caret but is no text yet, and does not count against the limit.
    events.Handle(Typed(InputEventType::Composition, "\xE3\x81\x8B\xE3\x81\xAA\xE3\x81\x8B\xE3\x81\xAA"));  // かなかな
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(shown->GetText(), "ab\xE3\x81\x8B\xE3\x81\xAA\xE3\x81\x8B\xE3\x81\xAA");
    EXPECT_FALSE(o.Find("Placeholder")->ActiveSelf());
    events.Handle(Press(Ui::Key::Backspace));  // the input method's, while composing
    EXPECT_EQ(field->GetText(), "ab");

    // Committed, it is cut at five code points, never inside one.
    events.Handle(Typed(InputEventType::Text, "\xE4\xBB\xAE\xE5\x90\x8D\xE6\x96\x87\xE5\xAD\x97"));  // 仮名文字
    // Two letters and four kanji make six code points, so the last kanji is dropped whole.
    EXPECT_EQ(field->GetText(), "ab\xE4\xBB\xAE\xE5\x90\x8D\xE6\x96\x87");
    EXPECT_EQ(CodePointCount(field->GetText()), 5u);
    EXPECT_TRUE(field->Composition().empty());
    // The field is full, so this changes nothing and is not reported either.
    events.Handle(Typed(InputEventType::Text, "z"));
    EXPECT_EQ(CodePointCount(field->GetText()), 5u);

    // Backspace takes the last kanji, Home moves the caret to the front, Delete takes the "a"
    // there and "Q" goes in its place.
    events.Handle(Press(Ui::Key::Backspace));
    events.Handle(Press(Ui::Key::Home));
    events.Handle(Press(Ui::Key::Delete));
    events.Handle(Typed(InputEventType::Text, "Q"));
    EXPECT_EQ(field->GetText(), "Qb\xE4\xBB\xAE\xE5\x90\x8D");
    // The five are "ab", the committed kanji, Backspace, Delete and "Q". Compositions, the caret's
    // move and the refused "z" are not among them.
    EXPECT_EQ(changes.size(), 5u);

    events.Handle(Press(Ui::Key::Enter));
    EXPECT_EQ(submitted, std::vector<std::string>{field->GetText()});
    EXPECT_FALSE(field->IsFocused());

    // Text set by code is held to the same limit of five.
    field->SetText("toolongname");
    EXPECT_EQ(field->GetText(), "toolo");
    // A tap elsewhere ends the focus and drops an unfinished composition.
    Tap(540, 960);
    events.Handle(Typed(InputEventType::Composition, "\xE3\x81\x8B"));
    Tap(100, 100);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(shown->GetText(), "toolo");
}

TEST_F(UiTest, TogglesInAGroupAndDropdownChoices) {
    Object& screen = Screen();
    Object& box =
        Build::Column("Choices")
            .Exclusive()
            .Children({Build::Toggle("Easy", "Easy").InGroup().On(true), Build::Toggle("Hard", "Hard").InGroup()})
            .Make(&screen);
    auto* easy = box.Find("Easy")->GetComponent<Toggle>();
    auto* hard = box.Find("Hard")->GetComponent<Toggle>();
    UpdateLayout();
    // Turning one toggle on has to turn the other off, its checkmark included, because the column
    // is exclusive.
    Tap(hard->GetWidget().CanvasRect().Center());
    EXPECT_TRUE(hard->IsOn());
    EXPECT_FALSE(easy->IsOn());
    EXPECT_FALSE(box.Find("Easy/Box/Checkmark")->ActiveSelf());
    Tap(hard->GetWidget().CanvasRect().Center());  // the one that is on stays on
    EXPECT_TRUE(hard->IsOn());

    Object& pick = Build::Dropdown("Speed", {"Slow", "Normal", "Fast"}).Selected(1).Position(0, -600).Make(&screen);
    auto* dropdown = pick.GetComponent<Dropdown>();
    EXPECT_EQ(pick.Find("Label")->GetComponent<Label>()->GetText(), "Normal");
    // No option has the index -1, so it stays only as long as nothing is reported.
    int changed = -1;
    dropdown->ValueChanged.Add([&changed](int v) { changed = v; });
    UpdateLayout();
    Tap(dropdown->GetWidget().CanvasRect().Center());
    ASSERT_TRUE(dropdown->IsOpen());
    // The list covers the hard toggle's canvas: a tap beside the options closes it and changes nothing.
    Tap(hard->GetWidget().CanvasRect().Center());
    // The list is gone after the next frame, so the check waits for it.
    Frame();
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(changed, -1);
    // So does back.
    Tap(dropdown->GetWidget().CanvasRect().Center());
    ASSERT_TRUE(dropdown->IsOpen());
    EXPECT_TRUE(Back());
    Frame();
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(changed, -1);
    Tap(dropdown->GetWidget().CanvasRect().Center());
    // The list has just been made, and its options need their places before one can be tapped.
    UpdateLayout();
    // Options count from 0, so this is the third, "Fast".
    Object* fast = dropdown->Popup()->FindDeep("Option 2");
    ASSERT_NE(fast, nullptr);
    Rect list = dropdown->Popup()->FindDeep("List")->GetComponent<Widget>()->CanvasRect();
    // With y up, a rect's y is its lower edge; the last option may not reach below the list's.
    EXPECT_GE(fast->GetComponent<Widget>()->CanvasRect().y, list.y - 0.01f) << "the last option shows whole";
    Tap(fast->GetComponent<Widget>()->CanvasRect().Center());
    Frame();
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(pick.Find("Label")->GetComponent<Label>()->GetText(), "Fast");
    EXPECT_FALSE(dropdown->IsOpen());
}
