/*
 * Registers three gauge templates and offers a smaller bar for use inside other layouts. Each
 * gauge is a dark rounded trough with a child named "Gauge" that carries the animator. The general
 * and hunger gauges then hand that animator to a component on the root, while the sliced one has
 * no such component.
 */
#include "dialogs/gauges/GaugeTemplates.h"

#include "dialogs/gauges/GeneralGaugeUI.h"
#include "dialogs/gauges/ImageGaugeAnimator.h"
#include "dialogs/gauges/SlicedImageGaugeAnimator.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

namespace Quarn::UI {
namespace {

constexpr float kWidth = 600;
constexpr float kHeight = 64;
// The gap between trough and bar on each side, which leaves the bar 600 - 12 = 588 by 64 - 12 =
// 52.
constexpr float kInset = 6;

// The trough every bar lies in.
Build::ImageNode Trough(std::string name) {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Image(std::move(name))
        .Box({theme.Color("slateDark"), theme.Color("slateEdge"), 2, kHeight / 2})
        .PassPointers()
        .Size(kWidth, kHeight)
        .PreferredHeight(kHeight);
}

// The radius is 32 - 6 = 26, half the bar's height of 52, so its ends stay round and follow the
// trough's.
Build::ImageNode FillBar() {
    return Build::Image("Gauge")
        .Rounded(kHeight / 2 - kInset)
        .Fill(Ui::FillMethod::Horizontal, 1)
        .PassPointers()
        .Stretch(kInset, kInset, kInset, kInset);
}

}  // namespace

// Both radii follow the height: at 40 the trough gets 20 and the bar 20 - 5 = 15. The height has
// to be above 10 for the bar's radius to stay positive. A preferred width of 0 with a flexible
// share of 1 lets the layout decide the width.
Build::Node GaugeBar(std::string name, float height) {
    const Ui::Theme& theme = Ui::Theme::Get();
    const float inset = 5;
    return Build::Image(std::move(name))
        .Box({theme.Color("slateDark"), theme.Color("slateEdge"), 2, height / 2})
        .PassPointers()
        .PreferredHeight(height)
        .Flexible(1, 0)
        .PreferredWidth(0)
        .Child(Build::Image("Gauge")
                   .Rounded(height / 2 - inset)
                   .Fill(Ui::FillMethod::Horizontal, 1)
                   .PassPointers()
                   .Stretch(inset, inset, inset, inset)
                   .With([](Engine::Object& o) { o.AddComponent<Animation::ImageGaugeAnimator>(); }));
}

void RegisterGaugeTemplates() {
    Engine::Templates::Register(kGeneralGaugePath, [](Engine::Object& root) {
        Trough("GeneralGauge")
            .Children({
                FillBar().With([](Engine::Object& o) { o.AddComponent<Animation::ImageGaugeAnimator>(); }),
                Build::Label("Value").FontSize(36).Bold().Align(Ui::Align::Center).Wrap(false).Stretch(),
            })
            .After([](Engine::Object& o) {
                // The parts are found by the names given above and used without a null test, so a
                // renamed child has to be renamed here too.
                o.AddComponent<GeneralGaugeUI>().SetParts(
                    o.Find("Gauge")->GetComponent<Animation::ImageGaugeAnimator>(),
                    o.Find("Value")->GetComponent<Ui::Label>());
            })(root);
    });
    Engine::Templates::Register(kHungerGaugePath, [](Engine::Object& root) {
        Trough("HungerGauge")
            .Child(FillBar().With([](Engine::Object& o) { o.AddComponent<Animation::ImageGaugeAnimator>(); }))
            .After([](Engine::Object& o) {
                // Runs after the child is built, because the animator has to exist before it can
                // be handed over.
                o.AddComponent<HungerUI>().SetGaugeAnimator(
                    o.Find("Gauge")->GetComponent<Animation::ImageGaugeAnimator>());
            })(root);
    });
    // This bar has a size of its own instead of being stretched to the trough, and uses no fill
    // method, since its width is what shows the share.
    Engine::Templates::Register(kSlicedGaugePath, [](Engine::Object& root) {
        // The bar is anchored at the left, so a narrower bar shrinks towards it.
        Trough("SlicedGauge")
            .Child(Build::Image("Gauge")
                       .Rounded(kHeight / 2 - kInset)
                       .PassPointers()
                       .Anchors({0, 0.5f}, {0, 0.5f})
                       .Pivot({0, 0.5f})
                       .Position(kInset, 0)
                       .Size(kWidth - 2 * kInset, kHeight - 2 * kInset)
                       .With([](Engine::Object& o) { o.AddComponent<Animation::SlicedImageGaugeAnimator>(); }))(root);
    });
}

}  // namespace Quarn::UI
