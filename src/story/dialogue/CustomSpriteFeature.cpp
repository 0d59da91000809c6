/*
 * Switches just the Image component of the portrait's background, so the object itself stays
 * active in the dialog.
 */
#include "story/dialogue/CustomSpriteFeature.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

void CustomSpriteFeature::ShowBackgroundImage(Engine::Object& sayDialog, bool show) {
    if (Engine::Object* background = sayDialog.FindDeep(MainSpriteBackground))
        if (auto* image = background->GetComponent<Engine::Ui::Image>()) image->SetEnabled(show);
}
