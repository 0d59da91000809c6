/*
 * Ties each part to its object's widget, which is added on waking if missing.
 */
#include "platform/ui/WidgetBehaviour.h"

#include "platform/core/Object.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui {

Widget& WidgetBehaviour::GetWidget() const {
    return Widget::Of(Owner());
}

void WidgetBehaviour::Awake() {
    Widget::Of(Owner());
}

}  // namespace Engine::Ui
