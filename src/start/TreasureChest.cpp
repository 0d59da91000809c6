/*
 * Opens a chest once and turns a model on show.
 */
#include "start/TreasureChest.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/model/Animator.h"

namespace Hollowmere {

void TreasureChest::Open() {
    if (open_) return;
    // Set before the signal, so that a listener calling Open again returns at once.
    open_ = true;
    if (auto* animator = GetComponent<Engine::Animator>()) animator->Play("open");
    Engine::Log::Info("the chest opens");
    Opened();
}

void Turntable::Update() {
    // Wraps the angle: 350 plus a step of 15 gives 5.
    yaw_ = std::fmod(yaw_ + degreesPerSecond_ * Engine::Clock::DeltaTime(), 360.0f);
    Owner().SetLocalEulerAngles({0, yaw_, 0});
}

}  // namespace Hollowmere
