/*
 * Copies the camera's yaw to the compass image's z rotation, and leaves the image alone while the
 * yaw is unchanged.
 */
#include "ui/fields/MapCompassUI.h"

#include <cmath>

#include "platform/core/Object.h"

float MapCompassUI::YawOf(float eulerY) {
    // fmod keeps the sign of its input: -90 stays -90 and then becomes 270, while 450 becomes 90.
    float yaw = std::fmod(eulerY, 360.0f);
    return yaw < 0 ? yaw + 360.0f : yaw;
}

void MapCompassUI::Update() {
    if (!cam || !compassImg) return;
    const float yaw = YawOf(cam->EulerAngles().y);
    if (yaw == camYRot) return;
    camYRot = yaw;
    compassImg->SetLocalEulerAngles({0, 0, camYRot});
}

void MapObjectInfoWindow::Click() {
    Engine::Object::Destroy(Owner());
}
