#include "ui/widgets/EquipmentFilterUIAnimator.h"

namespace Quarn::UI {

void EquipmentFilterUIAnimator::Awake() {
    if (targetTransform) initPosition_ = targetTransform->LocalPosition();
}

void EquipmentFilterUIAnimator::OnEnable() {
    Owner().SetLocalPosition(initPosition_);
    if (!targetTransform) return;
    Engine::Object& target = *targetTransform;
    // Shown again before the last slide ended, it slides from below once more, to where it rests, not to where the
    // last slide had got to.
    slide_.Kill();
    const float restY = initPosition_.y;
    const glm::vec3 at = target.LocalPosition();
    // From below at once: the tween moves it only from the next frame on.
    target.SetLocalPosition({at.x, kFromY, at.z});
    Engine::Handle<Engine::Object> h(target);
    slide_ = Engine::Tweens::Float(&target, kFromY, restY, kSlideSec, [h](float y) {
        if (h) h->SetLocalPosition({h->LocalPosition().x, y, h->LocalPosition().z});
    });
}

}  // namespace Quarn::UI
