/*
 * Checks the colour, the movement and the number of the gauges. A request sets the colour and the
 * label at once and then moves the bar over time, so the tests look at the colour straight away
 * and run frames before they look at the fill. GeneralGaugeUI and HungerUI turn a value and a
 * maximum into a share and pass it to an animator, which fills an image or, for the sliced bar,
 * changes a width.
 */
#include <stdexcept>

#include "dialogs/DialogTestSupport.h"
#include "dialogs/gauges/GaugeTemplates.h"
#include "dialogs/gauges/GeneralGaugeUI.h"
#include "dialogs/gauges/ImageGaugeAnimator.h"
#include "dialogs/gauges/SlicedImageGaugeAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using Engine::Object;
using Quarn::Dialogs::Testing::DialogTest;
using namespace Quarn::UI;

namespace {

const glm::vec4 kGreen{0, 1, 0, 1};
// The tests compare colours exactly, so these fractions must give the very floats that the gauge
// uses.
const glm::vec4 kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const glm::vec4 kRed{1, 0, 0, 1};

class GaugeTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        gauge_ = &Make(kGeneralGaugePath);
        ui_ = gauge_->GetComponent<GeneralGaugeUI>();
        image_ = gauge_->Find("Gauge")->GetComponent<Engine::Ui::Image>();
    }
    Object* gauge_ = nullptr;
    GeneralGaugeUI* ui_ = nullptr;
    Engine::Ui::Image* image_ = nullptr;
};

}  // namespace

TEST_F(GaugeTest, ColourFollowsTheLevelAndTheBarReachesItsShare) {
    struct Case {
        int hp;
        glm::vec4 color;
    };
    // The values sit on both sides of each limit: 70 is green and 69 yellow, 30 is yellow and 29
    // red. 120 of 100 checks that the fill stops at 1 while the label still says 120.
    for (Case c : {Case{70, kGreen}, {69, kYellow}, {30, kYellow}, {29, kRed}, {0, kRed}, {120, kGreen}}) {
        ui_->UpdateValue(c.hp, 100);
        EXPECT_EQ(image_->Color(), c.color) << c.hp << ": at once, before the bar moves";
        // A little longer than the one-second fill, so the bar has come to rest.
        Run(1.1);
        EXPECT_FLOAT_EQ(image_->FillAmount(), std::min(1.0f, static_cast<float>(c.hp) / 100)) << c.hp;
        EXPECT_EQ(gauge_->Find("Value")->GetComponent<Engine::Ui::Label>()->GetText(), std::to_string(c.hp));
    }
}

TEST_F(GaugeTest, ANewRequestGoesOnFromWhereTheLastStoppedOverAFullDuration) {
    ui_->UpdateGauge(0, 100);
    Run(1.1);
    ui_->UpdateGauge(100, 100);
    // Six frames. On the out-circ curve the fill is sqrt(1 - 0.8 * 0.8) = 0.6 by then, where an
    // even pace would give 0.2.
    Run(0.2);
    float stopped = image_->FillAmount();
    EXPECT_GT(stopped, 0.3f) << "out-circ: fast at first";
    EXPECT_LT(stopped, 1.0f);
    ui_->UpdateGauge(0, 100);
    // One frame is enough to tell the start apart: from 0.6 the bar falls to about 0.45, while
    // from the first target of 1 it would still be at about 0.74.
    Frame();
    EXPECT_LT(image_->FillAmount(), stopped) << "from where it was, not from the first target";
    Run(0.8);
    EXPECT_GT(image_->FillAmount(), 0.0f) << "a full second for the second request";
    Run(0.3);
    EXPECT_FLOAT_EQ(image_->FillAmount(), 0.0f);
}

TEST_F(GaugeTest, AShareThatIsNotANumberFailsAndLeavesTheGaugeAsItWas) {
    ui_->UpdateValue(50, 100);
    Run(1.1);
    try {
        // A share of 0 out of 0 is not a number, so no comparison with a limit could pick a colour
        // for it.
        ui_->UpdateValue(0, 0);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // Just the start of the message is compared, as the bad value follows it.
        EXPECT_EQ(std::string(e.what()).rfind("ゲージレベルまたはゲージのfillAmount値が異常です, fillAcount=", 0), 0u);
    }
    EXPECT_THROW(ui_->GaugeAnimator()->StartFill(-0.1f), std::runtime_error);
    Run(1.1);
    // Both refusals came before anything was changed: 50 of 100 is still yellow and half full.
    EXPECT_EQ(image_->Color(), kYellow);
    EXPECT_FLOAT_EQ(image_->FillAmount(), 0.5f);
}

TEST_F(GaugeTest, AGaugeWithoutALabelOnlyMovesAndFullnessMovesItsOwnBar) {
    Object& plain = Make(kHungerGaugePath);
    plain.GetComponent<HungerUI>()->UpdateHunger(25, 100);
    Run(1.1);
    auto* bar = plain.Find("Gauge")->GetComponent<Engine::Ui::Image>();
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
    EXPECT_EQ(bar->Color(), kRed);

    // The number-less gauge of the stun display: the bar alone.
    ui_->UpdateValue(70, 100);
    gauge_->GetComponent<GeneralGaugeUI>()->SetParts(ui_->GaugeAnimator(), nullptr);
    // 350 of 1000 gives a share of 0.35. A label still in use would now read "350".
    ui_->UpdateValue(350, 1000);
    Run(1.1);
    EXPECT_FLOAT_EQ(image_->FillAmount(), 0.35f);
    EXPECT_EQ(gauge_->Find("Value")->GetComponent<Engine::Ui::Label>()->GetText(), "70") << "left as it was";
}

TEST_F(GaugeTest, ASlicedBarMeasuresItsFullWidthOnceAndMayGrowBeyondIt) {
    Object& sliced = Make(kSlicedGaugePath);
    auto* animator = sliced.Find("Gauge")->GetComponent<Animation::SlicedImageGaugeAnimator>();
    auto& rect = Engine::Ui::Widget::Of(*sliced.Find("Gauge"));
    // Copied before the first request, because the animator changes this very size.
    const glm::vec2 full = rect.Size();
    animator->StartFill(0.5f, 0.5f);
    Run(0.6);
    EXPECT_FLOAT_EQ(animator->MaxWidth(), full.x);
    EXPECT_FLOAT_EQ(rect.Size().x, full.x * 0.5f);
    EXPECT_FLOAT_EQ(rect.Size().y, full.y);
    EXPECT_EQ(animator->GaugeImage()->Color(), kYellow);
    // Unlike a fill amount, the width is not cut off at 1. Measured from the present half width,
    // 1.2 would give just 0.6 of the full one.
    animator->StartFill(1.2f);
    Run(1.1);
    EXPECT_FLOAT_EQ(rect.Size().x, full.x * 1.2f) << "measured from the first request, not from now";
    EXPECT_EQ(animator->GaugeImage()->Color(), kGreen);
}
