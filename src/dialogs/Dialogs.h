#pragma once

namespace Quarn::Dialogs {

// Registers the templates of the toast panel, the message log, the confirmation, the notice, the slider, the text
// input and the gauges. The game calls it once at start-up.
void RegisterTemplates();

}  // namespace Quarn::Dialogs
