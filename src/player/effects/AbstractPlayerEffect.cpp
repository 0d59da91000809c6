/*
 * Starts effects with the general icon and marks them as removing before their destruction is
 * requested.
 */
#include "player/effects/AbstractPlayerEffect.h"

#include "platform/core/Object.h"
#include "player/effects/IconPaths.h"

AbstractPlayerEffect::AbstractPlayerEffect() : iconPath_(Quarn::PlayerEffect::IconPaths::GeneralIcon) {}

void AbstractPlayerEffect::RemoveAtFrameEnd() {
    removing_ = true;
    Engine::Object::Destroy(*this);
}
