#include "ui/widgets/EquipmentFilterUIAnimator.h"

#include "platform/tween/Tween.h"

namespace Quarn::UI {

void EquipmentFilterUIAnimator::Awake() {
    if (targetTransform) initPosition_ = targetTransform->LocalPosition();
}

void EquipmentFilterUIAnimator::OnEnable() {
    Owner().SetLocalPosition(initPosition_);
    if (!targetTransform) return;
    Engine::Object& target = *targetTransform;
    const float restY = target.LocalPosition().y;
    Engine::Handle<Engine::Object> h(target);
    Engine::Tweens::Float(&target, kFromY, restY, kSlideSec, [h](float y) {
        if (h) h->SetLocalPosition({h->LocalPosition().x, y, h->LocalPosition().z});
    });
}

}  // namespace Quarn::UI
