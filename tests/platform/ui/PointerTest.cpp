#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Ui;
using Engine::Ui::Testing::UiTest;

namespace {

Object& MakeCanvas(const std::string& name, int order, bool blocks = false) {
    Object& o = Object::Create(name);
    auto& c = o.AddComponent<Canvas>();
    c.SetSortOrder(order);
    c.SetBlocksBelow(blocks);
    return o;
}

// A 200 x 100 button centred at `at`, with a label inside, counting its clicks.
Button& MakeButton(Object& parent, const std::string& name, glm::vec2 at, int& clicks) {
    Object& o = Object::Create(name, &parent);
    auto& w = Widget::Of(o);
    w.SetAnchors({0, 0}, {0, 0});
    w.SetAnchoredPosition(at);
    w.SetSize({200, 100});
    o.AddComponent<Ui::Image>();
    auto& b = o.AddComponent<Button>();
    b.Clicked.Add([&clicks] { ++clicks; });
    Object& text = Object::Create("Text", &o);
    Widget::Of(text).Stretch();
    text.AddComponent<Label>().SetText(name + " words");
    return b;
}

const VisibleWidget* Seen(const std::vector<VisibleWidget>& all, const std::string& name) {
    for (auto& v : all)
        if (v.name == name) return &v;
    return nullptr;
}

}  // namespace

TEST_F(UiTest, TopmostCanvasTakesTheTapAndDialogsBlockWhatIsBeneath) {
    Object& hud = MakeCanvas("Hud", 0);
    Object& menu = MakeCanvas("Menu", 10);
    int hudClicks = 0, menuClicks = 0, sideClicks = 0;
    MakeButton(hud, "HudButton", {540, 960}, hudClicks);
    MakeButton(hud, "SideButton", {150, 300}, sideClicks);
    MakeButton(menu, "MenuButton", {540, 960}, menuClicks);

    // Both lie at the centre; the menu is on top. Beside it the HUD is reachable; nowhere else is the UI hit.
    EXPECT_TRUE(Tap(540, 960));
    EXPECT_TRUE(Tap(150, 300));
    EXPECT_FALSE(Tap(900, 1700));
    EXPECT_EQ(menuClicks, 1);
    EXPECT_EQ(hudClicks, 0);
    EXPECT_EQ(sideClicks, 1);
    EXPECT_FALSE(EventSystem::Get().IsPointerOverUI());

    // A dialog blocks all below it, also where it shows nothing: the press never reaches the world.
    Object& dialog = MakeCanvas("Dialog", 5, true);
    int okClicks = 0;
    MakeButton(dialog, "Ok", {540, 400}, okClicks);
    EXPECT_TRUE(Tap(150, 300));
    EXPECT_TRUE(Tap(900, 1700));
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI());
    EXPECT_EQ(sideClicks, 1);
    EXPECT_TRUE(Tap(540, 960));  // the menu lies above the dialog
    EXPECT_EQ(menuClicks, 2);
    EXPECT_TRUE(Tap(540, 400));
    EXPECT_EQ(okClicks, 1);

    dialog.SetActive(false);
    EXPECT_TRUE(Tap(150, 300));
    EXPECT_EQ(sideClicks, 2);
    // Reopening the HUD with an equal order to the menu brings it to the front.
    hud.SetActive(false);
    hud.SetActive(true);
    hud.GetComponent<Canvas>()->SetSortOrder(10);
    Tap(540, 960);
    EXPECT_EQ(hudClicks, 1);
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameWidgetWithoutDrag) {
    Object& canvas = MakeCanvas("Canvas", 0);
    int a = 0, b = 0;
    MakeButton(canvas, "A", {300, 500}, a);
    MakeButton(canvas, "B", {700, 500}, b);

    Down(300, 500);
    Move(310, 505);  // within the threshold: still a tap
    Up(310, 505);
    EXPECT_EQ(a, 1);

    Drag({250, 500}, {350, 500});  // moved 100: a drag, not a tap, even though it ends on the button
    EXPECT_EQ(a, 1);

    Down(300, 500);
    Up(700, 500);  // released on another button
    EXPECT_EQ(a + b, 1);

    // A press the world took stays the world's, even when it ends over a button.
    EXPECT_FALSE(Down(540, 1500));
    EXPECT_FALSE(Move(700, 500));
    EXPECT_FALSE(Up(700, 500));
    EXPECT_EQ(b, 0);

    // A cancelled press (the system took the touch) clicks nothing.
    Down(300, 500);
    EXPECT_TRUE(EventSystem::Get().Handle(Pointer(InputEventType::PointerCancel, 300, 500)));
    EXPECT_FALSE(EventSystem::Get().IsPressTaken());
    EXPECT_EQ(a, 1);

    // A press that the widgets took stays theirs all the way, also off the widget.
    EXPECT_TRUE(Down(300, 500));
    EXPECT_TRUE(EventSystem::Get().IsPressTaken());
    EXPECT_TRUE(Move(540, 1500));
    EXPECT_TRUE(Up(540, 1500));
}

// The rectangles a press ends on are where the widgets stand at the release, whatever moved while the finger was
// down, also when the events in between were the world's and laid nothing out.
TEST_F(UiTest, AReleaseSeesWidgetsWhereTheyStandThen) {
    Object& canvas = MakeCanvas("Canvas", 0);
    int a = 0, b = 0;
    Button& buttonA = MakeButton(canvas, "A", {300, 500}, a);
    Button& buttonB = MakeButton(canvas, "B", {700, 500}, b);

    // The button goes from under the finger while it is down: the release is no click.
    Down(300, 500);
    Widget::Of(buttonA.Owner()).SetAnchoredPosition({300, 800});
    Up(300, 500);
    EXPECT_EQ(a, 0);
    // It comes back under the finger: a click.
    Down(300, 800);
    Widget::Of(buttonA.Owner()).SetAnchoredPosition({300, 500});
    Move(302, 801);
    Widget::Of(buttonA.Owner()).SetAnchoredPosition({300, 800});
    Up(302, 801);
    EXPECT_EQ(a, 1);

    // A press of the world's, with moves that reach no widget, and then B moved under the pointer: the next hover
    // and press find B there.
    EXPECT_FALSE(Down(540, 1500));
    EXPECT_FALSE(Move(560, 1500));
    Widget::Of(buttonB.Owner()).SetAnchoredPosition({560, 1500});
    EXPECT_FALSE(Up(560, 1500));
    EXPECT_FALSE(Move(560, 1500));
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI());
    EXPECT_TRUE(Tap(560, 1500));
    EXPECT_EQ(b, 1);
}

TEST_F(UiTest, HiddenDisabledAndCoveredButtonsCannotBeTapped) {
    Object& canvas = MakeCanvas("Canvas", 0);
    int shown = 0, hidden = 0, covered = 0, disabled = 0, faded = 0;
    MakeButton(canvas, "Faded", {500, 600}, faded).GetWidget().SetOpacity(0);
    MakeButton(canvas, "Shown", {200, 200}, shown);
    MakeButton(canvas, "Hidden", {500, 200}, hidden).Owner().SetActive(false);
    MakeButton(canvas, "Covered", {800, 200}, covered);
    MakeButton(canvas, "Disabled", {200, 600}, disabled).SetInteractable(false);
    Object& cover = Object::Create("Cover", &canvas);  // a later sibling, so drawn on top
    auto& w = Widget::Of(cover);
    w.SetAnchors({0, 0}, {0, 0});
    w.SetAnchoredPosition({800, 200});
    w.SetSize({300, 300});
    cover.AddComponent<Ui::Image>();
    // A name label switched off while its monster is out of range: its object stays, and shows nothing.
    Object& asleep = Object::Create("Asleep", &canvas);
    Widget::Of(asleep).SetSize({300, 100});
    auto& words = asleep.AddComponent<Ui::Label>();
    words.SetText("Wolf LV.3");
    words.SetEnabled(false);

    auto seen = VisibleWidgets();
    EXPECT_EQ(Seen(seen, "Asleep"), nullptr);
    ASSERT_NE(Seen(seen, "Shown"), nullptr);
    EXPECT_TRUE(Seen(seen, "Shown")->tappable);
    EXPECT_EQ(Seen(seen, "Shown")->text, "Shown words");
    EXPECT_TRUE(Seen(seen, "Text")->tappable);  // the label reaches its button
    EXPECT_EQ(Seen(seen, "Hidden"), nullptr);
    ASSERT_NE(Seen(seen, "Covered"), nullptr);
    EXPECT_FALSE(Seen(seen, "Covered")->tappable);
    EXPECT_FALSE(Seen(seen, "Disabled")->tappable);
    EXPECT_FALSE(Seen(seen, "Cover")->tappable);
    EXPECT_EQ(Seen(seen, "Faded"), nullptr);

    for (glm::vec2 p : {glm::vec2{500, 200}, {800, 200}, {200, 600}, {500, 600}}) Tap(p);
    EXPECT_EQ(hidden + covered + disabled + faded, 0);
    Tap(200, 200);
    EXPECT_EQ(shown, 1);
}

TEST_F(UiTest, ScrollViewClipsItsContentAndScrollsByDragAndWheel) {
    Object& canvas = MakeCanvas("Canvas", 0);
    Object& view = Object::Create("List", &canvas);
    auto& vw = Widget::Of(view);
    vw.SetAnchors({0, 0}, {0, 0});
    vw.SetPivot({0, 0});
    vw.SetAnchoredPosition({100, 100});
    vw.SetSize({400, 500});
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.SetInertia(false);
    Object& content = Object::Create("Content", &view);
    auto& cw = Widget::Of(content);
    cw.SetAnchors({0, 1}, {1, 1});
    cw.SetPivot({0, 1});
    cw.SetSize({0, 0});
    auto& column = content.AddComponent<Column>();
    column.SetFitHeight(true);
    column.SetStretchAcross(true);
    scroll.SetContent(&cw);
    // Ten rows of 100: the content is 1000 high in a 500 high viewport.
    std::vector<int> clicks(10, 0);
    for (int i = 0; i < 10; ++i) {
        Object& row = Object::Create("Row" + std::to_string(i), &content);
        Widget::Of(row).SetSize({400, 100});
        row.AddComponent<Ui::Image>();
        row.AddComponent<Button>().Clicked.Add([&clicks, i] { ++clicks[static_cast<std::size_t>(i)]; });
    }
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);

    Testing::RecordingPainter painter;
    DrawCanvases(painter);
    // The viewport clips; rows wholly outside it are not drawn; rows partly outside are, and are cut by the clip.
    ASSERT_EQ(painter.Count("push"), 1u);
    EXPECT_FLOAT_EQ(painter.calls[0].rect.y, 100);
    EXPECT_EQ(painter.Count("fill"), 5u);

    // Row 5 lies below the viewport: a tap there hits nothing of the list.
    EXPECT_FALSE(Tap(300, 50));
    EXPECT_EQ(clicks[5], 0);

    // Dragging up by 200 over a row scrolls, and the row it started on is not clicked.
    Drag({300, 350}, {300, 550});
    EXPECT_EQ(clicks[2], 0);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f - 200.0f / 500.0f, 1e-4);
    Tap(300, 150);  // now row 6 is at the bottom of the viewport
    EXPECT_EQ(clicks[6], 1);

    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(cw.AnchoredPosition().y, 500);
    InputEvent wheel;
    wheel.type = InputEventType::Wheel;
    wheel.position = {300, 300};
    wheel.wheel = {0, 1};  // towards the top
    EXPECT_TRUE(EventSystem::Get().Handle(wheel));
    EXPECT_FLOAT_EQ(cw.AnchoredPosition().y, 380);
    // Far past either end it stops there.
    Drag({300, 300}, {300, 1500}, 2);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);

    // With inertia a quick flick coasts on after the release, slows down and stops.
    scroll.SetInertia(true);
    scroll.SetVerticalNormalizedPosition(1);
    Frame();
    Down(300, 200);
    Frame();
    Move(300, 250);
    Frame();
    Move(300, 300);
    Up(300, 300);
    float released = cw.AnchoredPosition().y;
    EXPECT_FLOAT_EQ(released, 100);
    for (int i = 0; i < 10; ++i) Frame();
    float coasted = cw.AnchoredPosition().y;
    EXPECT_GT(coasted, released + 20);
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0));
    EXPECT_LE(cw.AnchoredPosition().y, 500);
}

TEST_F(UiTest, EscapePressesTheCloseButtonOfTheTopmostWindowThatHasOne) {
    auto escape = [] {
        InputEvent e;
        e.type = InputEventType::KeyDown;
        e.key = Key::Escape;
        return EventSystem::Get().Handle(e);
    };
    Object& hud = MakeCanvas("Hud", 0);
    Object& window = MakeCanvas("Window", 10, true);
    int hudClose = 0, windowClose = 0, detailClose = 0, other = 0;
    MakeButton(hud, "CloseHud", {150, 300}, hudClose);
    MakeButton(window, "CloseButton", {540, 1500}, windowClose);
    MakeButton(window, "OkButton", {540, 900}, other);
    // Later in the tree is nearer the eye: the detail panel's close button goes first.
    MakeButton(window, "CloseDetailButton", {540, 600}, detailClose);

    EXPECT_TRUE(escape());
    EXPECT_EQ(detailClose, 1);
    EXPECT_EQ(windowClose + hudClose + other, 0);

    window.Find("CloseDetailButton")->SetActive(false);
    EXPECT_TRUE(escape());
    EXPECT_EQ(windowClose, 1);

    // A blocking dialog without a way back keeps the key from the window beneath it.
    Object& dialog = MakeCanvas("Dialog", 20, true);
    MakeButton(dialog, "YesButton", {540, 960}, other);
    EXPECT_TRUE(escape());
    EXPECT_EQ(windowClose, 1);
    dialog.SetActive(false);

    // With no blocking window left, the HUD's close button answers; with none at all the key goes to the world.
    window.SetActive(false);
    EXPECT_TRUE(escape());
    EXPECT_EQ(hudClose, 1);
    hud.SetActive(false);
    EXPECT_FALSE(escape());
    EXPECT_EQ(other, 0);
}

TEST_F(UiTest, BackRunsTheAnswerOfAWindowWithoutACloseButton) {
    Object& window = MakeCanvas("Window", 10, true);
    int closed = 0, answered = 0, question = 0;
    MakeButton(window, "CloseButton", {540, 1500}, closed);
    window.GetComponent<Canvas>()->SetBackAction([&answered] { ++answered; });
    // A close button that can be tapped goes before the window's own answer.
    EXPECT_TRUE(Back());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(answered, 0);
    window.Find("CloseButton")->SetActive(false);
    EXPECT_TRUE(Back());
    EXPECT_EQ(answered, 1);

    // The topmost window answers; one whose answer closes it can be left by back again and again.
    Object& dialog = MakeCanvas("Dialog", 20, true);
    dialog.GetComponent<Canvas>()->SetBackAction([&dialog, &question] {
        ++question;
        dialog.SetActive(false);
    });
    EXPECT_TRUE(Back());
    EXPECT_EQ(question, 1);
    EXPECT_FALSE(dialog.ActiveSelf());
    EXPECT_TRUE(Back());
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(question, 1);
}

// Taken once, the pointer targets answer for every point as the widgets stood then: the top one where two overlap,
// nothing where a parent clips its child away or a widget is faded out, and a blocking canvas takes what lies beneath.
TEST_F(UiTest, PointerTargetsAnswerManyPointsFromOneWalk) {
    Object& hud = MakeCanvas("Hud", 0);
    int clicks = 0;
    Object& under = MakeButton(hud, "Under", {300, 300}, clicks).Owner();
    Object& over = MakeButton(hud, "Over", {350, 300}, clicks).Owner();
    Object& frame = MakeButton(hud, "Frame", {800, 800}, clicks).Owner();
    frame.GetComponent<Widget>()->SetClipsChildren(true);
    Object& inside = MakeButton(frame, "Inside", {0, 0}, clicks).Owner();  // half of it outside its frame
    MakeButton(hud, "Faded", {800, 1400}, clicks).GetWidget().SetOpacity(0);
    UpdateLayout();

    const PointerTargets targets;
    // Of the child's corners, one lies inside its frame and three outside.
    const Rect frameRect = frame.GetComponent<Widget>()->CanvasRect();
    const Rect insideRect = inside.GetComponent<Widget>()->CanvasRect();
    std::vector<glm::vec2> inFrame, clippedAway;
    for (float fx : {0.1f, 0.9f})
        for (float fy : {0.1f, 0.9f}) {
            const glm::vec2 p{insideRect.x + fx * insideRect.w, insideRect.y + fy * insideRect.h};
            (frameRect.Contains(p) ? inFrame : clippedAway).push_back(p);
        }
    ASSERT_EQ(inFrame.size(), 1u);
    struct Case {
        glm::vec2 at;
        Object* hit;
        bool blocked;
    };
    for (const Case& c : {Case{{220, 300}, &under, true}, Case{{340, 300}, &over, true}, Case{{440, 300}, &over, true},
                          Case{{1000, 100}, nullptr, false}, Case{{800, 1400}, nullptr, false}}) {
        EXPECT_EQ(InteractiveAncestor(targets.At(c.at).object), c.hit) << c.at.x << "," << c.at.y;
        EXPECT_EQ(targets.At(c.at).blocked, c.blocked) << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(InteractiveAncestor(targets.At(inFrame[0]).object), &inside);
    for (glm::vec2 p : clippedAway) EXPECT_FALSE(targets.At(p).blocked) << "outside its frame, the child is not hit";

    // A blocking canvas made later takes every point, as a fresh set of targets shows; the old one answers as before.
    MakeCanvas("Dialog", 10, true);
    const PointerTargets now;
    EXPECT_EQ(now.At({1000, 100}).object, nullptr);
    EXPECT_TRUE(now.At({1000, 100}).blocked);
    EXPECT_TRUE(now.At({340, 300}).blocked);
    EXPECT_EQ(now.At({340, 300}).object, nullptr);
    EXPECT_EQ(InteractiveAncestor(targets.At({340, 300}).object), &over);
    EXPECT_EQ(HitTest({340, 300}).object, nullptr);
}
