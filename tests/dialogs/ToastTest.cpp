/*
 * Checks how toast texts are queued, shown, faded and logged, and how the log window follows the
 * log. AddText puts a text in the queue and in GameLog; the toast polls its queue, slides its
 * panel in and keeps each text up for about three seconds. Watch runs the frames and notes each
 * text with its time as it comes on screen. The notes add up over several calls, so a test can
 * stop midway, look, and go on.
 */
#include <string>
#include <vector>

#include "app/util/Utility.h"
#include "dialogs/DialogTestSupport.h"
#include "dialogs/GameLog.h"
#include "dialogs/MessageLogUI.h"
#include "dialogs/Toast.h"
#include "platform/core/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

using Engine::Object;
using Quarn::Dialogs::Testing::DialogTest;

namespace {

// A toast panel in the scene and what it puts on screen, frame by frame.
class ToastTest : public DialogTest {
  protected:
    // The parts are looked up once; the pointers are not owned and hold only while the canvas
    // exists.
    void SetUp() override {
        DialogTest::SetUp();
        canvas_ = &Make(Toast::kTemplatePath);
        toast_ = canvas_->FindDeep("ToastPanel")->GetComponent<Toast>();
        label_ = canvas_->FindDeep("ToastText")->GetComponent<Engine::Ui::Label>();
    }

    struct Shown {
        std::string text;
        double at;
    };
    // Runs the frames of `seconds` and notes each text as it comes on screen.
    void Watch(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            Frame();
            bool visible = label_->Enabled();
            // Reading the last note is in order here, since wasVisible_ is true only after a frame
            // that left at least one. The same text twice in a row is noted again only if the
            // label was hidden for a frame in between.
            if (visible && (!wasVisible_ || label_->GetText() != shown_.back().text))
                shown_.push_back({label_->GetText(), Engine::Clock::Time()});
            wasVisible_ = visible;
        }
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> out;
        for (auto& s : shown_) out.push_back(s.text);
        return out;
    }

    Object* canvas_ = nullptr;
    Toast* toast_ = nullptr;
    Engine::Ui::Label* label_ = nullptr;
    std::vector<Shown> shown_;
    // Kept between calls, so a text still on screen when the next Watch begins is not noted twice.
    bool wasVisible_ = false;
};

// Equals the number of messages as long as none has a line break inside it.
int LogLines(const std::string& log) {
    int n = 0;
    for (char c : log) n += c == '\n';
    return n;
}

}  // namespace

TEST_F(ToastTest, RegistersAsTheToastAndReachesItThroughTheUtilities) {
    // Compared as the interface type, since the address of a base part may differ from that of the
    // whole object.
    EXPECT_EQ(&Locator::GetToast(), static_cast<IToast*>(toast_));
    EXPECT_EQ(Toast::Instance(), toast_);
    Utility::TransToast("UI/cannot_use_symbol");
    EXPECT_EQ(toast_->LastText(), "Names cannot contain symbols.");

    Object::DestroyImmediate(*canvas_);
    EXPECT_EQ(Toast::Instance(), nullptr);
    // The locator must not keep pointing at the destroyed toast.
    EXPECT_NE(dynamic_cast<NullToast*>(&Locator::GetToast()), nullptr) << "the silent toast again";
}

TEST_F(ToastTest, ABurstOfOneTextShowsOnceButIsLoggedEveryTime) {
    for (int i = 0; i < 3; ++i) toast_->AddText("The chest is locked.");
    EXPECT_EQ(toast_->QueuedCount(), 1u);
    // The whole log is counted, so this holds only if the log was empty when the test began.
    EXPECT_EQ(LogLines(GameLog::Text()), 3);
    // Long enough for a second and a third showing, had the copies been queued.
    Watch(8);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"The chest is locked."});
}

TEST_F(ToastTest, TextsShowInTurnEachForThreeSeconds) {
    EXPECT_FALSE(label_->Enabled()) << "hidden until the first text";
    EXPECT_FALSE(canvas_->FindDeep("ToastPanel")->GetComponent<Engine::Ui::Image>()->Enabled());
    double start = Engine::Clock::Time();
    // The third equals an older text, not the newest queued one, so it shows again.
    toast_->AddText("Too far away.");
    toast_->AddText("Your bag is full.");
    toast_->AddText("Too far away.");
    // Three texts at up to 3.2 s each, after a first poll at 0.2 s, are done by about 9.8 s.
    Watch(11);
    ASSERT_EQ(ShownTexts(), (std::vector<std::string>{"Too far away.", "Your bag is full.", "Too far away."}));
    // The margin is a little more than one frame of 1/30 s.
    EXPECT_NEAR(shown_[0].at - start, 0.2, 0.04) << "the first poll";
    for (std::size_t i = 1; i < shown_.size(); ++i) {
        EXPECT_GE(shown_[i].at - shown_[i - 1].at, 3.0 - 1e-6);
        // The next text waits for a poll, so up to 0.2 s may be added to the three seconds.
        EXPECT_LE(shown_[i].at - shown_[i - 1].at, 3.2 + 0.04);
    }
    EXPECT_FALSE(label_->Enabled()) << "hidden again once the queue has run out";
    EXPECT_FALSE(toast_->IsShowingToast());
}

TEST_F(ToastTest, ATextIsRememberedWhileOnScreenAndForgottenWhenItFadesWithNothingQueued) {
    toast_->AddText("Disturbed!");
    Watch(1);
    ASSERT_TRUE(toast_->IsShowingToast());
    toast_->AddText("Disturbed!");
    EXPECT_EQ(toast_->QueuedCount(), 0u) << "dropped while still on screen";

    // Makes 3.5 s in all, past the end at about 3.2 s.
    Watch(2.5);
    ASSERT_FALSE(toast_->IsShowingToast());
    // The cleared text is what lets the same words in again below.
    EXPECT_EQ(toast_->LastText(), "");
    toast_->AddText("Disturbed!");
    Watch(4);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Disturbed!", "Disturbed!"}));
}

TEST_F(ToastTest, TheSlideEndsWhereThePanelRestsAndTheColoursFadeInAndOut) {
    auto& panel = Engine::Ui::Widget::Of(*canvas_->FindDeep("ToastPanel"));
    // Read before the first slide moves the panel.
    float resting = panel.AnchoredPosition().y;
    auto* image = canvas_->FindDeep("ToastPanel")->GetComponent<Engine::Ui::Image>();
    toast_->AddText("Level up!");
    // The first poll comes at about 0.2 s, so this stops roughly 0.1 s into the slide.
    Watch(0.3);
    EXPECT_GT(panel.AnchoredPosition().y, resting) << "still sliding down";
    EXPECT_LT(image->Color().a, 1.0f);
    Watch(1);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, resting);
    EXPECT_FLOAT_EQ(image->Color().a, 1.0f);
    EXPECT_FLOAT_EQ(label_->Color().a, 1.0f);
    Watch(2);
    EXPECT_FALSE(image->Enabled());
    EXPECT_FLOAT_EQ(label_->Color().a, 0.0f);

    // A text of five lines gets a panel three lines taller that hangs from the same top edge, and the next short
    // one the panel of old.
    const float top = resting + panel.Size().y / 2;
    toast_->AddText("Quality  88\nFertilizer effects:\nGrowth\n\nLeft: 7 h 59 min");
    Watch(1.2);
    // The normal height holds two lines, and the blank line counts, so 5 - 2 = 3 are added.
    EXPECT_FLOAT_EQ(panel.Size().y, Toast::kHeight + 3 * Toast::kLineHeight);
    // The position is that of the panel's middle, so it must drop by half of the added height for
    // the top edge to stay put.
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y + panel.Size().y / 2, top);
    Watch(3);
    toast_->AddText("Level up again!");
    Watch(1.2);
    EXPECT_FLOAT_EQ(panel.Size().y, Toast::kHeight);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, resting);
}

TEST(GameLog, NewestFirstWithOneLineBreakEach) {
    GameLog::AddMessage("first");
    // This message brings its own line break, which must not be doubled.
    GameLog::AddMessage("second\n");
    EXPECT_EQ(GameLog::Text(), "second\nfirst\n");
}

TEST_F(ToastTest, TheLogWindowShowsTheWholeLogScrolledToTheNewest) {
    for (int i = 0; i < 60; ++i) GameLog::AddMessage("Found an apple " + std::to_string(i));
    Object& window = Make(MessageLogUI::kTemplatePath);
    auto* text = window.FindDeep("LogText")->GetComponent<Engine::Ui::Label>();
    EXPECT_EQ(text->GetText(), GameLog::Text()) << "what was logged before it opened";
    auto* view = window.FindDeep("LogScrollView")->GetComponent<Engine::Ui::ScrollView>();
    // Moved to the far end first; otherwise the check for 1, the newest end, could pass without
    // the window having scrolled.
    view->SetVerticalNormalizedPosition(0);
    Frame();
    // Goes in through the toast, so this also proves that the open window hears of texts logged
    // that way.
    toast_->AddText("Gained 12 experience.");
    Frame();
    EXPECT_EQ(text->GetText().rfind("Gained 12 experience.\n", 0), 0u);
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.0f);

    // The log window of the next scene shows all of it.
    Object::DestroyImmediate(window);
    // The lines live in GameLog and not in the window, so a new window can fill itself from there.
    Object& again = Make(MessageLogUI::kTemplatePath);
    EXPECT_EQ(again.FindDeep("LogText")->GetComponent<Engine::Ui::Label>()->GetText(), GameLog::Text());
}
