#include "ui/VisualEffectUtil.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"

namespace Quarn::VisualEffect {

void VisualEffectUtil::PlayerHealEffect(bool playSE) {
    // TODO(battle): the particles at the enemy's camera point in a battle, on the field player or the map's avatar.
    if (playSE) Locator::GetSpeaker().PlaySound(SpeakerPaths::healSE, 0.4f);
}

}  // namespace Quarn::VisualEffect
