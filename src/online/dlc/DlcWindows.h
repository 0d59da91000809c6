#pragma once

namespace Quarn::QuarnDLC {

// Registers the size dialog, the progress panel and the start scene's configuration panel as templates, and lets
// the start's per-label cache clearing reach the content store.
void RegisterDlcWindows();

}  // namespace Quarn::QuarnDLC
