#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetTree.h"

using namespace Engine;
using namespace Engine::Ui;
using Engine::Ui::Testing::UiTest;

namespace {

// A window's own component, as the game writes them: it hears its buttons through the builder's binding.
class Confirm : public Component {
  public:
    int yes = 0;
    int no = 0;
    void OnYes() { ++yes; }
    void OnNo() { ++no; }
};

void ConfirmWindow(Object& root) {
    Build::Window("ConfirmCanvas")
        .Title("Are you sure?")
        .Closable()
        .Child(Build::Column("Content").Spacing(24).Children({
            Build::Label("textObject", "Throw away the sword?"),
            Build::Row("Buttons").Spacing(24).Children({
                Build::Button("yes", "Yes").OnClick(&Confirm::OnYes),
                Build::SecondaryButton("no", "No").OnClick(&Confirm::OnNo),
            }),
        }))
        .After([](Object& o) { o.AddComponent<Confirm>(); })(root);
}

}  // namespace

TEST_F(UiTest, WindowTemplateBuildsNamedChildrenThatWork) {
    Templates::Register("Prefabs/UI/ConfirmCanvas", ConfirmWindow);
    Object* window = Templates::Instantiate("Prefabs/UI/ConfirmCanvas");
    ASSERT_NE(window, nullptr);
    for (const char* path : {"Panel/TitleBar/Title", "Panel/TitleBar/CloseButton", "Panel/Body/Content/textObject",
                             "Panel/Body/Content/Buttons/yes/Text", "Panel/Body/Content/Buttons/no"})
        EXPECT_NE(window->Find(path), nullptr) << path;
    EXPECT_EQ(window->FindDeep("textObject")->GetComponent<Widget>()->Text(), "Throw away the sword?");

    auto seen = VisibleWidgets();
    std::map<std::string, VisibleWidget> byName;
    for (auto& v : seen) byName.emplace(v.name, v);
    ASSERT_TRUE(byName.count("yes"));
    EXPECT_EQ(byName["yes"].text, "Yes");
    EXPECT_TRUE(byName["yes"].tappable);
    // Touch targets are large enough for a finger, and the yes button stands left of the no button.
    EXPECT_GE(byName["yes"].rect.h, Theme::Get().touchTarget);
    EXPECT_GE(byName["CloseButton"].rect.w, Theme::Get().touchTarget);
    EXPECT_LT(byName["yes"].rect.x, byName["no"].rect.x);
    // The title sits above the question inside the panel, which lies inside the canvas.
    EXPECT_GT(byName["Title"].rect.y, byName["textObject"].rect.y);
    Rect panel = byName["Panel"].rect;
    EXPECT_GE(byName["no"].rect.x + byName["no"].rect.w, panel.x);
    EXPECT_LE(byName["no"].rect.x + byName["no"].rect.w, panel.x + panel.w);

    Tap(byName["yes"].rect.Center());
    Tap(byName["no"].rect.Center());
    Tap(byName["no"].rect.Center());
    auto* confirm = window->GetComponent<Confirm>();
    EXPECT_EQ(confirm->yes, 1);
    EXPECT_EQ(confirm->no, 2);

    // Listeners added by code can be dropped again; the close button hides the window.
    window->FindDeep("yes")->GetComponent<Button>()->Clicked.RemoveAll();
    Tap(byName["yes"].rect.Center());
    EXPECT_EQ(confirm->yes, 1);
    Tap(byName["CloseButton"].rect.Center());
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_FALSE(Tap(540, 960));  // the shade went with it
}

TEST_F(UiTest, RowsParentedUnderALayoutFollowSiblingOrder) {
    Object& list = Build::Window("List").Modeless().Child(Build::Column("Rows").StretchChildren()).Make();
    Object* rows = list.FindDeep("Rows");
    auto row = [](std::string name) { return Build::Button(std::move(name), "Row").PreferredHeight(100); };
    Object& first = row("first").Make(rows);
    Object& second = row("second").Make(rows);
    // A stepper placed right after the first row, as list windows do.
    Object& stepper = row("stepper").Make(rows);
    stepper.SetSiblingIndex(first.SiblingIndex() + 1);
    UpdateLayout();
    float y1 = first.GetComponent<Widget>()->CanvasRect().y;
    float ys = stepper.GetComponent<Widget>()->CanvasRect().y;
    float y2 = second.GetComponent<Widget>()->CanvasRect().y;
    EXPECT_GT(y1, ys);
    EXPECT_GT(ys, y2);
    EXPECT_FLOAT_EQ(y1 - ys, 100 + Theme::Get().spacing);
    // A modeless window lets taps beside its panel through.
    EXPECT_FALSE(Tap(20, 20));
}

TEST_F(UiTest, AButtonsWordsStandBesideItsIconNotUnderIt) {
    Object& window = Build::Window("Camp")
                         .Modeless()
                         .Child(Build::Button("go", "Set out on a very long journey").Icon(Sprite{}))
                         .Make();
    UpdateLayout();
    Rect icon = window.FindDeep("Icon")->GetComponent<Widget>()->CanvasRect();
    Rect text = window.FindDeep("go")->Find("Text")->GetComponent<Widget>()->CanvasRect();
    EXPECT_GE(text.x, icon.x + icon.w);
}
