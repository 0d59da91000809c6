/*
 * Supplies the parts from which the device windows are assembled: frame, info box, text lines,
 * buttons and gauge. The builders return nodes that the caller arranges, and a window later finds
 * its labels by name through LabelOf to fill them in. Frame also attaches the camera lock, so a
 * window built with it holds the lock while it is enabled.
 */
#include "windows/devices/DeviceWindowParts.h"

#include "app/config/ScreenLayers.h"
#include "dialogs/DialogParts.h"
#include "platform/core/World.h"
#include "platform/render/OrbitCamera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "ui/fields/FieldIcons.h"

namespace Quarn::UI::DeviceWindow {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

void OrbitLockWhileOpen::OnEnable() {
    if (auto* orbit = Engine::World::Get().FindObjectOfType<Engine::OrbitCamera>()) {
        // The earlier setting is kept so that OnDisable can put it back. A second window opened
        // over the first stores true, so closing it first leaves the lock on for the one beneath.
        before_ = orbit->LockOverInterface();
        orbit->SetLockOverInterface(true);
    }
}

void OrbitLockWhileOpen::OnDisable() {
    if (auto* orbit = Engine::World::Get().FindObjectOfType<Engine::OrbitCamera>())
        orbit->SetLockOverInterface(before_);
}

Build::WindowNode Frame(const std::string& name, const std::string& titleTerm,
                        std::function<void(Engine::Object&)> close) {
    auto window = Build::Window(name);
    // The title starts empty because the label receives a term, not fixed text, once the window is
    // built.
    window.Title("").Closable(std::move(close)).PanelSize(kPanelWidth, 0).SortOrder(Quarn::Layer::kDeviceWindow);
    window.After([titleTerm](Engine::Object& o) {
        o.AddComponent<OrbitLockWhileOpen>();
        if (Engine::Object* t = o.FindDeep("Title"))
            if (auto* label = t->GetComponent<Ui::Label>()) label->SetTerm(titleTerm);
    });
    return window;
}

Build::Node InfoBox(const std::string& name, std::initializer_list<Build::Node> lines) {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Column(name)
        .Box(Ui::BoxStyle{theme.Color("slateDark"), theme.Color("goldDark"), 2, 20})
        .Padding(Ui::Padding::All(28))
        .Spacing(12)
        .StretchChildren(true)
        .Children(lines);
}

Build::LabelNode InfoLine(const std::string& name, float fontSize) {
    auto line = Build::Label(name).Align(Ui::Align::Center).Wrap(true).Rich(true);
    // A size of 0, the default, leaves the label's own font size in place.
    if (fontSize > 0) line.FontSize(fontSize);
    return line;
}

Build::ButtonNode ActionButton(const std::string& name, const std::string& term, const std::string& icon) {
    return Build::Button(name, "").Term(term).Icon(Quarn::UI::Fields::FieldIcon(icon, 64)).PreferredHeight(112);
}

Build::Node Gauge(const std::string& name) {
    // The fill is inset by 4 on each side so that the track's border stays visible, and it starts
    // at 0 until the window sets an amount.
    return Build::Empty(name).PreferredHeight(44).Children({
        Build::Image("GaugeTrack")
            .Stretch()
            .Box(Ui::BoxStyle{Ui::Theme::Get().Color("ink"), Ui::Theme::Get().Color("goldDark"), 2, 22}),
        Build::Image("GaugeFill").Stretch(4, 4, 4, 4).Color("gold").Rounded(18).Fill(Ui::FillMethod::Horizontal, 0),
    });
}

Engine::Handle<Ui::Label> LabelOf(Engine::Object& root, std::string_view name) {
    Engine::Object* o = root.FindDeep(name);
    // An absent object and an object without a label both give an empty handle, so callers test
    // the handle before use.
    return Engine::Handle<Ui::Label>(o ? o->GetComponent<Ui::Label>() : nullptr);
}

}  // namespace Quarn::UI::DeviceWindow
