#pragma once

namespace Quarn::EntityStatus {

// Constants of the fullness rules that live outside the player's status.
struct HungerConst {
    // Fullness gained per HP potion drunk.
    static constexpr int PotionRecovery = 10;
};

}  // namespace Quarn::EntityStatus
