/*
 * Clears the cached bundles of the basic labels on request and tells the outcome by a toast,
 * leaving the panel open until it is closed.
 */
#include "online/dlc/StartSceneConfigUI.h"

#include <string>
#include <vector>

#include "app/util/Utility.h"
#include "online/dlc/ContentBundles.h"
#include "online/dlc/DlcKeyConstants.h"
#include "platform/core/Object.h"

namespace Quarn::UI {

void StartSceneConfigUI::OnDeleteDLCBtn() {
    // BasicDlcLabels holds string views while ClearCache takes strings, so the labels are copied.
    std::vector<std::string> labels(Quarn::DLC::DlcKeyConstants::BasicDlcLabels.begin(),
                                    Quarn::DLC::DlcKeyConstants::BasicDlcLabels.end());
    if (Quarn::QuarnDLC::ContentBundles::ClearCache(labels))
        Utility::TransToast("DLC/cache_cleared", true, std::string("Sounds/SE/click1"));
    else
        Utility::TransToast("DLC/cache_clear_failed", true, std::string("Sounds/SE/ng1"));
}

void StartSceneConfigUI::OnCloseBtn() {
    Engine::Object::Destroy(Owner());
}

}  // namespace Quarn::UI
