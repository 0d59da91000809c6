#pragma once

#include "dialogs/gauges/AbstractImageGaugeAnimator.h"

namespace Quarn::UI::Animation {

// The fill-amount gauge of the small widgets (stun, fullness, the enemy's HP): the same behaviour as the HUD's bars,
// as a component of its own that those widgets hold directly.
class ImageGaugeAnimator final : public AbstractImageGaugeAnimator {};

}  // namespace Quarn::UI::Animation
