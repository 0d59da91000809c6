/*
 * Paints the two language buttons under a panel and paints them again whenever the language
 * changes. MarkLanguageChoice paints once, then connects a repaint to the language signal and
 * stores the connection in a component on the panel.
 */
#include "windows/config/LanguageChoice.h"

#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

namespace Quarn::UI {
namespace {

namespace Ui = Engine::Ui;
using Engine::Object;

// Holds the panel's subscription to language changes for as long as the panel exists.
class LanguageMarker final : public Engine::Component {
  public:
    Engine::Signal<>::Connection connection;
};

void Mark(Object& panel) {
    const Ui::Theme& theme = Ui::Theme::Get();
    const bool japanese = Engine::Localization::Current() == Engine::Language::Japanese;
    // There are two outcomes only: a current language other than Japanese marks the English
    // button.
    for (auto [name, chosen] : {std::pair{"English", !japanese}, {"Japanese", japanese}}) {
        Object* button = panel.FindDeep(name);
        if (!button) continue;
        Ui::BoxStyle box = theme.secondaryButton.box;
        // Only the corner radius is taken from the plain style, so both buttons keep the same
        // shape.
        if (chosen) box = {theme.Color("goldDark"), theme.Color("goldLight"), 4, box.cornerRadius};
        if (auto* image = button->GetComponent<Ui::Image>()) Engine::Build::ApplyBox(*image, box);
        for (auto* label : button->GetComponentsInChildren<Ui::Label>(true))
            label->SetColor(chosen ? theme.Color("goldLight") : theme.secondaryButton.text.color);
    }
}

}  // namespace

void MarkLanguageChoice(Object& panel) {
    Mark(panel);
    // The callback holds a handle and not the reference, so a call that finds the panel gone does
    // nothing.
    Engine::Handle<Object> kept(panel);
    // The language's signal outlives the panel.
    auto& marker = panel.AddComponent<LanguageMarker>();
    marker.connection = Engine::Localization::LanguageChanged().Connect([kept] {
        if (kept) Mark(*kept.Get());
    });
}

}  // namespace Quarn::UI
