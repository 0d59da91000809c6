/*
 * Calls the registration function of each dialog class in turn; what a template builds is decided
 * in that class. A new dialog of this group needs its own call here.
 */
#include "dialogs/Dialogs.h"

#include "dialogs/ConfirmUI.h"
#include "dialogs/GeneralSliderInputPanel.h"
#include "dialogs/GeneralTextInputUI.h"
#include "dialogs/MessageLogUI.h"
#include "dialogs/ModalNotifyUI.h"
#include "dialogs/Toast.h"
#include "dialogs/gauges/GaugeTemplates.h"

namespace Quarn::Dialogs {

void RegisterTemplates() {
    Toast::RegisterTemplate();
    MessageLogUI::RegisterTemplate();
    ConfirmUI::RegisterTemplate();
    ModalNotifyUI::RegisterTemplate();
    GeneralSliderInputPanel::RegisterTemplate();
    Quarn::UI::GeneralTextInputUI::RegisterTemplate();
    Quarn::UI::RegisterGaugeTemplates();
}

}  // namespace Quarn::Dialogs
