/*
 * Applies one fruit by adding fixed WP and hunger through the two references it holds, then plays
 * the healing sound.
 */
#include "items/kinds/ManaFruit.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "player/IPlayerParam.h"

namespace Quarn::Item {

void ManaFruit::Use() {
    wp_.AddWP(HealWP);
    hunger_.AddHunger(HungerValue);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::healSE, 0.4f);
}

}  // namespace Quarn::Item
