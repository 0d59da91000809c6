#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/model/Animator.h"

namespace Quarn::Battle {

// The enemy's motions in one battle. A behaviour may rename the motions it asks for (a flying dragon attacks in the
// air); a model without the motion counts it as finished at once.
class EnemyBattleMotionController {
  public:
    static constexpr double Wait50MilSec = 0.05;

    explicit EnemyBattleMotionController(Engine::Animator* animator) : animator_(animator) {}

    std::function<std::string(const std::string&)> MotionNameOverWriter;

    std::string OverWriteMotionName(const std::string& name) const {
        return MotionNameOverWriter ? MotionNameOverWriter(name) : name;
    }
    void Play(const std::string& name) {
        if (Engine::Animator* animator = animator_.Get()) animator->Play(OverWriteMotionName(name));
    }
    // Starts the motion `fixedTime` seconds in, even while it runs. The models have one layer of motions, so
    // `layer` (-1 for the default) chooses nothing.
    void PlayInFixedTime(const std::string& name, int layer, float fixedTime) {
        (void)layer;
        if (Engine::Animator* animator = animator_.Get()) animator->PlayFrom(OverWriteMotionName(name), fixedTime);
    }
    // Ends once the current motion has run `waitRate` of its length, tested every 0.05 s.
    Engine::Routine WaitAnimEnd(float waitRate) {
        do {
            co_await Engine::Seconds(Wait50MilSec);
        } while (animator_.Get() && animator_.Get()->NormalizedTime() < waitRate);
    }
    void Forget() {
        MotionNameOverWriter = nullptr;
        animator_ = {};
    }

  private:
    Engine::Handle<Engine::Animator> animator_;
};

}  // namespace Quarn::Battle
