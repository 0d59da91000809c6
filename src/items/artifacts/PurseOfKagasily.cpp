/*
 * Decides by a random draw whether the purses protect the player's gold, and words the message for
 * it; the gold itself is not touched here, so the caller acts on the answer.
 */
#include "items/artifacts/PurseOfKagasily.h"

#include "app/registry/Locator.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "platform/core/Random.h"

namespace Quarn::Item::Artifacts {

int PurseOfKagasily::HowManyHave() {
    return Storage::CountArtifact(ArtifactUtil::AF::purse_of_kogasily);
}

bool PurseOfKagasily::CanProtect() {
    const float v = Engine::Random::Global().Value();
    // The chance grows by Rate with each copy. Every call draws anew, so ask once per event and
    // keep the result.
    return v <= Rate * static_cast<float>(HowManyHave());
}

void PurseOfKagasily::ShowProtectMSG() {
    const std::string text = Utility::Translate("Item/purse_of_kogasily", true) +
                             Utility::Translate("etc/purse_of_kogasily_protect_your_gold", true);
    Utility::Toast(text, std::string(SpeakerPaths::statusUPSE));
}

}  // namespace Quarn::Item::Artifacts
