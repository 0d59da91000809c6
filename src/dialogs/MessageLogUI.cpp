/*
 * Builds the message log window and fills it from GameLog. The template holds one wrapping
 * rich-text label inside a scroll view, and each time the component is enabled it hands that label
 * to GameLog, which writes the text. The window keeps no copy of the messages itself.
 */
#include "dialogs/MessageLogUI.h"

#include "app/config/ScreenLayers.h"
#include "dialogs/DialogParts.h"
#include "dialogs/GameLog.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

void MessageLogUI::OnEnable() {
    // The name has to match the label built in RegisterTemplate; without it GameLog is handed a
    // null label.
    Engine::Object* text = Owner().FindDeep("LogText");
    GameLog::UpdateLogUI(text ? text->GetComponent<Ui::Label>() : nullptr);
}

void MessageLogUI::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Engine::Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        Build::Window("MessageLogCanvas")
            .Title("")
            .Closable()
            .PanelSize(960, 0)
            .SortOrder(Quarn::Layer::kDialog)
            .Child(Build::ScrollView("LogScrollView", Build::Column()
                                                          .Padding(Ui::Padding{24, 24, 16, 16})
                                                          .StretchChildren()
                                                          .Child(Build::Label("LogText")
                                                                     .Style(theme.body)
                                                                     .FontSize(36)
                                                                     .Align(Ui::Align::TopLeft)
                                                                     .Wrap(true)
                                                                     .Rich(true)))
                       .With([&theme](Engine::Object& o) {
                           // The scroll view gets its own image here to carry the theme's
                           // background box.
                           Build::ApplyBox(o.AddComponent<Ui::Image>(), theme.scrollBackground);
                       })
                       .PreferredHeight(1100))
            .After([](Engine::Object& o) {
                // The title is built empty and given its term here, once the label can be found by
                // name.
                o.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("dialogs/message_log");
                // Added after the children are built, so that OnEnable can find "LogText".
                o.AddComponent<MessageLogUI>();
            })(root);
    });
}
