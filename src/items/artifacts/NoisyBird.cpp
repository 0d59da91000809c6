/*
 * Spends the birds' shared cool time to refill the stun gauge. OnTrigger does not test the
 * condition again, so CanTrigger has to be asked first.
 */
#include "items/artifacts/NoisyBird.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/CoolTimeUtil.h"
#include "items/ItemNames.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "player/PlayerManager.h"

namespace Quarn::Item::Artifacts {

bool NoisyBird::CanTrigger() {
    return ArtifactUtil::Has(ItemNames::NoisyBird, 1) &&
           CoolTimeUtil::CanUse(ItemNames::NoisyBird, CoolTimeUtil::Type::item);
}

void NoisyBird::OnTrigger() {
    if (auto* player = Locator::GetPlayerManager()) player->SetStun(PlayerManager::DefaultMaxStun);
    Utility::TransToast("etc/noisy_bird_does_not_allow_to_sleep", true, std::string(SpeakerPaths::statusUPSE));
    CoolTimeUtil::SetCoolTime(ItemNames::NoisyBird, GetCoolTime(), CoolTimeUtil::Type::item);
}

int NoisyBird::GetCoolTime() {
    const int birds = Storage::CountArtifact(ItemNames::NoisyBird);
    // One bird waits 86400 seconds and three wait 79200; the floor of 3600 is reached at 24 birds
    // and keeps further ones from pushing the time to zero or below.
    return std::max(3600, BaseCoolTimeSec - 3600 * (birds - 1));
}

}  // namespace Quarn::Item::Artifacts
