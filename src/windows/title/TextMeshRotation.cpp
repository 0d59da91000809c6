#include "windows/title/TextMeshRotation.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"

void TextMeshRotation::Update() {
    // The angle is kept here rather than read back from the rotation, which returns it in a range of its own.
    angle_ = std::fmod(angle_ + rSpeed * Engine::Clock::DeltaTime(), 360.0f);
    Owner().SetLocalEulerAngles({0.0f, 0.0f, angle_});
}
