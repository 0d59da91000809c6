/*
 * Works the confirmation, notice, slider and text dialogs by taps, drags and the back button, then
 * checks which callbacks ran and whether the dialog went away. The confirmation is hidden and can
 * be set up again, while the others are destroyed, so the tests watch those through handles. The
 * fixture puts a toast and a FakeSpeaker into the scene, because dialogs report problems to the
 * one and ask the other for music. Callbacks append to local lists, so both their number and their
 * order are checked.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/sound/ISpeaker.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/DialogTestSupport.h"
#include "dialogs/GeneralSliderInputPanel.h"
#include "dialogs/GeneralTextInputUI.h"
#include "dialogs/ModalNotifyUI.h"
#include "dialogs/Toast.h"
#include "platform/core/Handle.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetTree.h"

using Engine::Object;
using Quarn::Dialogs::Testing::DialogTest;
using Quarn::UI::GeneralTextInputUI;

namespace {

// Hears what the dialogs ask of the sound player.
struct FakeSpeaker : Engine::Component, ISpeaker {
    // Kept in the order of the calls. Sounds and music asked for by path and the return to the
    // previous music are noted; the other methods do nothing, so an empty list says nothing about
    // them.
    std::vector<std::string> calls;
    void PlaySound(std::string_view path, float) override { calls.push_back("sound " + std::string(path)); }
    void PlayPreBGM(float delay) override { calls.push_back("previous music after " + std::to_string(delay)); }
    void SetMute(std::optional<bool>, bool) override {}
    void PlayGetItem(int) override {}
    void PlayChestOpenSound(float) override {}
    void PlaySound(const std::shared_ptr<Engine::AudioClip>&, float) override {}
    void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType) override {}
    // Both forms of PlayBGM note the same text, so a test need not care which one a dialog picks.
    void PlayBGM(std::string_view path, bool, bool, float) override { calls.push_back("music " + std::string(path)); }
    void PlayBGM(std::string_view path, std::uint64_t, float) override {
        calls.push_back("music " + std::string(path));
    }
    void StopBGM() override {}
    void PlayDefaultBGM(std::optional<float>) override {}
    Engine::Object* MySceneObject() override { return &Owner(); }
    void PlayItemFilterSE() override {}
};

// The base SetUp must run first: it resets the locator, which would forget a speaker provided
// earlier, and registers the templates that Make needs.
class DialogsTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        toast_ = Make(Toast::kTemplatePath).FindDeep("ToastPanel")->GetComponent<Toast>();
        speaker_ = &Object::Create("Speaker").AddComponent<FakeSpeaker>();
        Locator::ProvideSpeaker(speaker_);
    }
    // The named object must exist below the root and carry the label itself; neither is checked
    // here.
    static std::string LabelText(Object& root, std::string_view name) {
        return root.FindDeep(name)->GetComponent<Engine::Ui::Label>()->GetText();
    }
    // Neither pointer is owned: both components live on objects of the world, which TearDown
    // resets.
    Toast* toast_ = nullptr;
    FakeSpeaker* speaker_ = nullptr;
};

}  // namespace

TEST_F(DialogsTest, ConfirmationRunsTheAnswerThenHides) {
    Object& canvas = Make(ConfirmUI::kTemplatePath);
    auto* confirm = canvas.GetComponent<ConfirmUI>();
    std::vector<std::string> heard;
    confirm->Init(
        "Throw away the rusty sword?", [&] { heard.push_back("yes"); }, [&] { heard.push_back("no"); });
    Frame();
    EXPECT_EQ(LabelText(canvas, "textObject"), "Throw away the rusty sword?");
    EXPECT_TRUE(TapOn(canvas, "YesButton"));
    // Hidden, not destroyed, so the same component can ask the next question.
    EXPECT_FALSE(canvas.ActiveSelf());

    // The next question replaces both actions.
    confirm->Init("Leave the dungeon?", {}, [&] { heard.push_back("stay"); });
    Frame();
    // If the first pair of actions were still in place, this would add "no" instead of "stay".
    TapOn(canvas, "NoButton");
    EXPECT_EQ(heard, (std::vector<std::string>{"yes", "stay"}));
    EXPECT_FALSE(canvas.ActiveSelf());

    // Back answers No, as on a phone.
    confirm->Init(
        "Quit the game?", [&] { heard.push_back("quit"); }, [&] { heard.push_back("play on"); });
    Frame();
    // True means that the dialog took the press.
    EXPECT_TRUE(Back());
    EXPECT_EQ(heard.back(), "play on");
    EXPECT_FALSE(canvas.ActiveSelf());
    // Taken off again so that the count at the end of the test covers just "yes" and "stay".
    heard.pop_back();

    // A yes without an action says so and still closes.
    confirm->Init("Sure?", {}, {});
    Frame();
    TapOn(canvas, "YesButton");
    EXPECT_EQ(toast_->LastText(), "No Set Function");
    EXPECT_FALSE(canvas.ActiveSelf());
    // No action from an earlier question ran in place of the missing one.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DialogsTest, ANoticeWithoutSetUpOnlyCloses) {
    // The press destroys the canvas, so a reference to it would dangle; the handle turns false
    // instead.
    Engine::Handle<Object> canvas(Make(ModalNotifyUI::kTemplatePath));
    canvas->GetComponent<ModalNotifyUI>()->ModalText()->SetText("You got 1 skill point.");
    Frame();
    EXPECT_TRUE(TapOn(*canvas, "checkButton"));
    EXPECT_FALSE(canvas) << "gone after one press";
    EXPECT_TRUE(speaker_->calls.empty());
}

TEST_F(DialogsTest, SettingTheButtonEventTwiceKeepsOnlyTheSecondMusicAndOneClose) {
    Engine::Handle<Object> canvas(Make(ModalNotifyUI::kTemplatePath));
    auto* notice = canvas->GetComponent<ModalNotifyUI>();
    notice->SetButtonEvent(ModalNotifyUI::btnEvent::play_context_bgm);
    notice->SetButtonEvent(ModalNotifyUI::btnEvent::play_pre_bgm);
    TapOn(*canvas, "checkButton");
    // A single entry proves that the second event replaced the first instead of joining it. The
    // expected text is built with the same std::to_string as in the fake, so the two agree however
    // the number is written.
    EXPECT_EQ(speaker_->calls, std::vector<std::string>{"previous music after " + std::to_string(0.0f)});
    EXPECT_FALSE(canvas);
}

TEST_F(DialogsTest, SliderDescribesItsValueAndReportsItOnlyOnConfirm) {
    Engine::Handle<Object> panelObject(Make(GeneralSliderInputPanel::PrefabPath));
    auto* panel = panelObject->GetComponent<GeneralSliderInputPanel>();
    std::vector<float> reported;
    panel->Init(
        "Discard", "How many?", "Discard", [](float v) { return std::to_string(static_cast<int>(v * 10)); },
        [&](float v) { reported.push_back(v); });
    Frame();
    EXPECT_EQ(LabelText(*panelObject, "titleText"), "Discard");
    // The button's caption sits on a child object, so LabelText with the button's name would not
    // reach it.
    EXPECT_EQ(panelObject->FindDeep("confirmButton")->Find("Text")->GetComponent<Engine::Ui::Label>()->GetText(),
              "Discard");

    // Dragging the knob to the right end, then tapping the left end of the track.
    Engine::Ui::Slider* slider = panel->GetSlider();
    // The track's rectangle is read directly below, so the layout must be current.
    Engine::Ui::UpdateLayout();
    auto track = Engine::Ui::Widget::Of(slider->Owner()).CanvasRect();
    // Ends 100 units past the track, so the value has to stop at 1, which the formatter turns into
    // 1 * 10 = "10".
    Drag(track.Center(), {track.x + track.w + 100, track.Center().y});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(panel->InfoText()->GetText(), "10");
    // The press lands on the middle of the track while the knob is at its right end, and the drag
    // ends beyond the left end, where the value stops at 0.
    Drag(track.Center(), {track.x - 100, track.Center().y});
    Frame();
    EXPECT_EQ(panel->InfoText()->GetText(), "0");
    TapOn(*panelObject, "confirmButton");
    // Two drags but one report, holding the value at the time of the press.
    EXPECT_EQ(reported, std::vector<float>{0.0f});
    EXPECT_FALSE(panelObject);

    Engine::Handle<Object> closed(Make(GeneralSliderInputPanel::PrefabPath));
    // No formatter is given, which the panel must bear.
    closed->GetComponent<GeneralSliderInputPanel>()->Init("Open packs", "", "Open", {},
                                                          [&](float v) { reported.push_back(v); });
    Frame();
    TapOn(*closed, "CloseButton");
    EXPECT_FALSE(closed);
    // The one report is that of the first panel.
    EXPECT_EQ(reported.size(), 1u) << "closing reports nothing";
}

TEST_F(DialogsTest, ASliderConfirmedBeforeItsSetUpClosesWithoutFailing) {
    Engine::Handle<Object> panelObject(Make(GeneralSliderInputPanel::PrefabPath));
    // Without Init there is neither a formatter nor a callback yet, and the button must cope with
    // that.
    TapOn(*panelObject, "confirmButton");
    EXPECT_FALSE(panelObject);
}

TEST(GeneralTextInputUI, RefusesEveryAsciiSignAndNothingElse) {
    struct Case {
        const char* text;
        bool refused;
    };
    // The signs include both ends of each run of ASCII signs: ! to /, : to @, [ to ` and { to
    // 0x7F. Letters, digits, spaces and characters outside ASCII pass, and one sign is enough to
    // refuse a longer text, wherever it stands.
    const Case cases[] = {
        {"Mere Hollow", false},
        {"Field 42", false},
        {"", false},
        {"湖の騎士", false},
        {"ｱﾙﾌｧ", false},
        {"Café", false},
        {"_", true},
        {"-", true},
        {"!", true},
        {"~", true},
        {"a/b", true},
        {"0:1", true},
        {"x@y", true},
        {"[", true},
        {"`", true},
        {"{", true},
        {"\x7F", true},
        {"名前!", true},
        {"\x21\x2F", true},
        {"9\x3A", true},
    };
    for (const Case& c : cases) EXPECT_EQ(GeneralTextInputUI::ContainsSymbol(c.text), c.refused) << c.text;
}

TEST_F(DialogsTest, TextInputHandsOverAcceptedTextThenTellsOfItsCloseOnce) {
    std::vector<std::string> heard;
    Engine::Handle<GeneralTextInputUI> dialog(GeneralTextInputUI::Generate(
        "Name the field", "Up to ten letters.", [&](const std::string& t) { heard.push_back("input " + t); },
        [&] { heard.push_back("destroyed"); }, 10, std::string("Old name")));
    ASSERT_TRUE(dialog);
    Frame();
    Object& canvas = dialog->Owner();
    EXPECT_EQ(LabelText(canvas, "titleText"), "Name the field");
    EXPECT_EQ(LabelText(canvas, "bodyText"), "Up to ten letters.");
    EXPECT_TRUE(canvas.FindDeep("bodyText")->ActiveSelf());
    Engine::Ui::InputField* field = dialog->InputField();
    EXPECT_EQ(field->GetText(), "Old name");
    EXPECT_EQ(field->CharacterLimit(), 10);

    // Nine characters, within the limit of ten, so the hyphen is the one reason to refuse it.
    field->SetText("Gold-Hill");
    TapOn(canvas, "OKButton");
    // An assertion that stops the test, because the field used below belongs to the dialog.
    ASSERT_TRUE(dialog) << "a sign keeps it open";
    EXPECT_EQ(toast_->LastText(), "Names cannot contain symbols.");
    // Neither callback has run: a refused text is not handed over and does not count as a close.
    EXPECT_TRUE(heard.empty());

    field->SetText("Gold Hill");
    TapOn(canvas, "OKButton");
    EXPECT_FALSE(dialog);
    // A further second of frames, so that a late or repeated close call would show up in the list.
    Run(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"input Gold Hill", "destroyed"}));
}

TEST_F(DialogsTest, TextInputClosedOrLeftWithItsSceneTellsOfItOnce) {
    int closes = 0;
    // There is no input callback and no starting text; only the close callback matters here.
    Engine::Handle<GeneralTextInputUI> dialog(GeneralTextInputUI::Generate(
        "Name the anchor", "", {}, [&] { ++closes; }, 12));
    Frame();
    EXPECT_FALSE(dialog->Owner().FindDeep("bodyText")->ActiveSelf()) << "no empty line under the title";
    Run(1);  // no battle: the guard leaves it open
    ASSERT_TRUE(dialog);
    TapOn(dialog->Owner(), "CloseButton");
    EXPECT_FALSE(dialog);
    EXPECT_EQ(closes, 1);

    // The returned pointer can be dropped, as the dialog lives in the world and not in the caller.
    GeneralTextInputUI::Generate(
        "Name the anchor", "", {}, [&] { ++closes; }, 12);
    Frame();
    // Destroys the open dialog with everything else. It is done here and not left to TearDown
    // because the callback writes to a local that is gone by then. The count goes from 1 to 2.
    Engine::World::Get().Reset();
    EXPECT_EQ(closes, 2);
}
