#include "field/watch/SacredWatcher.h"

#include "player/PlayerVirture.h"

namespace Quarn::Field {

bool SacredWatcher::IsAngryWith(int virture) {
    return PlayerVirture::BadValue >= virture;
}

bool SacredWatcher::StartEvent(int virture) {
    const bool angry = IsAngryWith(virture);
    // TODO(story): the quick mini event of ScenarioID (event id -1), with its chart's flag "angry" set to `angry`.
    return angry;
}

}  // namespace Quarn::Field
