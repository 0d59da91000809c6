#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Routine.h"

// A smoke bomb: in a battle it covers the player's escape, in a field it blinds the enemies close by.
class SmokeScreen {
  public:
    static constexpr std::string_view TypeName = "smoke";
    // Units around the field player within which enemies lose sight of the player.
    static constexpr float SmokeEffectRange = 5.0f;
    static constexpr int SmokeSec = 15;
    static constexpr int EscapeRateBonus = 50;

    static void Use(std::int64_t itemID);
    // The battle's part: the smoke hangs for three seconds, then the player runs as from the escape button.
    static Engine::Routine Wait4Effect();
};
