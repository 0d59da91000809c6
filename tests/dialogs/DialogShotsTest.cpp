/*
 * Draws the dialogs and gauges and saves each picture as a PNG, once per language. A test builds
 * its dialog from a template or the dialog's own factory, fills it with sample text and hands the
 * root object to Shoot. Shoot lets the animations run, draws the canvases, saves the file and
 * passes the same root to CheckFits, which measures labels and buttons. The language comes from
 * the test parameter, and Say picks the matching sample text.
 */
#include <filesystem>
#include <functional>
#include <string>

#include "app/registry/Locator.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/Dialogs.h"
#include "dialogs/GameLog.h"
#include "dialogs/GeneralSliderInputPanel.h"
#include "dialogs/GeneralTextInputUI.h"
#include "dialogs/MessageLogUI.h"
#include "dialogs/ModalNotifyUI.h"
#include "dialogs/Toast.h"
#include "dialogs/gauges/GaugeTemplates.h"
#include "dialogs/gauges/GeneralGaugeUI.h"
#include "dialogs/gauges/SlicedImageGaugeAnimator.h"
#include "platform/core/Templates.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderTarget.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetTree.h"

using Engine::Language;
using Engine::Object;
using Engine::World;

namespace {

// Each dialog drawn in both languages, saved under dialog-shots/ in the test's folder for a look, and checked for
// what a look would catch: words that do not fit their box, and buttons too small for a finger.
class DialogShotsTest : public Engine::Testing::RenderTest, public testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Templates, tweens and the locator are shared by the whole process, so they are emptied
        // first. RegisterTemplates has to come after this Clear, which would otherwise drop what
        // it registered.
        Engine::Templates::Clear();
        Engine::Tweens::Reset();
        Locator::Reset();
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(GetParam());
        Quarn::Dialogs::RegisterTemplates();
    }
    bool Ja() const { return GetParam() == Language::Japanese; }
    const char* Say(const char* en, const char* ja) const { return Ja() ? ja : en; }

    void Shoot(const std::string& name, Object& shown) {
        // 45 frames of 1/30 s make 1.5 s: enough for a gauge's one-second fill to end, and short
        // enough that a toast, up for three seconds, is still in the picture.
        for (int i = 0; i < 45; ++i) World::Get().Frame(1.0 / 30);
        Engine::Image image = Frame([](Engine::Painter& p) { Engine::Ui::DrawCanvases(p); });
        // The path is relative, so the pictures land in the folder the test runs in. A folder left
        // from an earlier run is no error.
        std::filesystem::create_directories("dialog-shots");
        std::string file = "dialog-shots/" + name + (Ja() ? "-ja" : "-en") + ".png";
        // A failed save is reported but does not stop the test, so the fit is still checked.
        EXPECT_TRUE(Engine::SavePng(image, file));
        CheckFits(shown);
    }

    static void CheckFits(Object& root) {
        // The rectangles read below are up to date only after a layout pass.
        Engine::Ui::UpdateLayout();
        for (auto* label : root.GetComponentsInChildren<Engine::Ui::Label>()) {
            // Empty labels have nothing to fit, and labels set to shrink are exempt from the
            // check.
            if (label->GetText().empty() || label->GetOverflow() == Engine::Ui::Overflow::Shrink) continue;
            const Engine::Rect& r = Engine::Ui::Widget::Of(label->Owner()).LayoutRect();
            // A wrapping label is measured at the width of its box, so overflow shows as extra
            // height. Any other gets a width it will not reach, so its natural width comes out: a
            // 340 wide line in a 300 wide box fails the next check.
            glm::vec2 need = label->Measure(label->Wrap() ? r.w : 100000.0f);
            // One unit of slack absorbs rounding: in a box 300 wide, a need of 300.8 passes and
            // 301.5 fails.
            EXPECT_LE(need.x, r.w + 1) << label->Owner().Name() << ": " << label->GetText();
            EXPECT_LE(need.y, r.h + 1) << label->Owner().Name() << ": " << label->GetText();
        }
        for (auto* button : root.GetComponentsInChildren<Engine::Ui::Button>()) {
            Engine::Rect r = Engine::Ui::Widget::Of(button->Owner()).CanvasRect();
            // The shorter side counts, in canvas units: a button of 200 by 90 fails on its 90.
            EXPECT_GE(std::min(r.w, r.h), 96.0f) << button->Owner().Name();
        }
    }
};

}  // namespace

TEST_P(DialogShotsTest, Toast) {
    Object& canvas = *Engine::Templates::Instantiate(Toast::kTemplatePath);
    World::Get().Frame(1.0 / 30);
    // The text goes through the locator, which SetUp has reset, so the toast must have registered
    // itself by now.
    Locator::GetToast().AddText(Say("<color=#f0c865>Rusty Sword</color> was put in your bag.",
                                    "<color=#f0c865>錆びた剣</color>をカバンに入れました。"));
    Shoot("toast", canvas);
}

TEST_P(DialogShotsTest, MessageLog) {
    // Logged before the window exists, since it fills itself from the log when it opens. Even
    // numbers give the plain line and odd ones the coloured line, seven of each.
    for (int i = 0; i < 14; ++i)
        GameLog::AddMessage(
            Say(i % 2 ? "You found a <color=#f0c865>Red Potion</color>." : "You entered the Old Wood.",
                i % 2 ? "<color=#f0c865>赤いポーション</color>を見つけました。" : "古い森に入りました。"));
    Shoot("message-log", *Engine::Templates::Instantiate(MessageLogUI::kTemplatePath));
}

TEST_P(DialogShotsTest, Confirm) {
    Object& canvas = *Engine::Templates::Instantiate(ConfirmUI::kTemplatePath);
    // Both actions stay empty, as nothing is pressed here.
    canvas.GetComponent<ConfirmUI>()->Init(
        Say("Throw away the <color=#f0c865>Rusty Sword</color>? It cannot be brought back.",
            "<color=#f0c865>錆びた剣</color>を捨てますか？元には戻せません。"),
        {}, {});
    Shoot("confirm", canvas);
}

TEST_P(DialogShotsTest, ModalNotify) {
    Object& canvas = *Engine::Templates::Instantiate(ModalNotifyUI::kTemplatePath);
    World::Get().Frame(1.0 / 30);
    canvas.GetComponent<ModalNotifyUI>()->ModalText()->SetText(
        Say("The stone glows warmly. You got 1 skill point.", "石が温かく光った。スキルポイントを1獲得しました。"));
    Shoot("modal-notify", canvas);
}

TEST_P(DialogShotsTest, SliderInput) {
    Object& canvas = *Engine::Templates::Instantiate(GeneralSliderInputPanel::PrefabPath);
    World::Get().Frame(1.0 / 30);
    auto* panel = canvas.GetComponent<GeneralSliderInputPanel>();
    // Copied into a local so that the formatter holds a plain bool instead of a pointer to the
    // test.
    bool ja = Ja();
    panel->Init(Say("Discard", "捨てる"), Say("How many?", "いくつ捨てますか？"), Say("Discard", "捨てる"),
                [ja](float v) { return std::to_string(static_cast<int>(v * 12)) + (ja ? " / 12 個" : " of 12"); }, {});
    // The formatter turns 0.5 into 0.5 * 12 = 6, shown as "6 of 12" in English.
    panel->GetSlider()->SetValue(0.5f);
    Shoot("slider-input", canvas);
}

TEST_P(DialogShotsTest, TextInput) {
    // Generate builds the dialog itself, so no template is instantiated here. "Mossy Dell" has
    // exactly ten characters, the limit passed in, so the English picture shows a name of full
    // length.
    auto* dialog =
        Quarn::UI::GeneralTextInputUI::Generate(Say("Name this field", "フィールドの名前"),
                                                Say("Up to ten letters, no symbols.", "10文字まで。記号は使えません。"),
                                                {}, {}, 10, std::string(Say("Mossy Dell", "苔の窪地")));
    Shoot("text-input", dialog->Owner());
}

TEST_P(DialogShotsTest, Gauges) {
    // The gauges are placed under a canvas made here, so one root covers all four of them in the
    // picture and in the fit check.
    Object& screen =
        Engine::Build::Empty("Gauges").With([](Object& o) { o.AddComponent<Engine::Ui::Canvas>(); }).Make();
    const float ys[] = {300, 150, 0, -150};
    // One value for each colour of the bar: green from 70, yellow from 30 to 69, red below.
    const int hp[] = {82, 45, 12};
    for (int i = 0; i < 3; ++i) {
        Object* g = Engine::Templates::Instantiate(Quarn::UI::kGeneralGaugePath, &screen);
        Engine::Ui::Widget::Of(*g).SetAnchoredPosition({0, ys[i]});
        World::Get().Frame(1.0 / 30);
        g->GetComponent<Quarn::UI::GeneralGaugeUI>()->UpdateValue(hp[i], 100);
    }
    Object* sliced = Engine::Templates::Instantiate(Quarn::UI::kSlicedGaugePath, &screen);
    Engine::Ui::Widget::Of(*sliced).SetAnchoredPosition({0, ys[3]});
    World::Get().Frame(1.0 / 30);
    // The sliced bar takes a share directly, not a value and a maximum. It has no number to
    // update.
    sliced->Find("Gauge")->GetComponent<Quarn::UI::Animation::SlicedImageGaugeAnimator>()->StartFill(0.6f);
    Shoot("gauges", screen);
}

// Every test above runs twice. The enum name becomes the end of the test's name, so it must be
// made of letters, digits or underscores and differ between the languages.
INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogShotsTest, testing::Values(Language::English, Language::Japanese),
                         [](const auto& param) { return std::string(Engine::EnumName(param.param)); });
