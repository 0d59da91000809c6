#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Lights that the player carries through a field for a while.
class Torch {
  public:
    static constexpr std::string_view TorchName = "torch";
    static constexpr std::string_view FiniteInfiniteTorchName = "finite_infinite_torch";
    static constexpr std::string_view SpiritTorchName = "spirit_torch";
    static constexpr std::string_view JackOLanternName = "jack_o_lantern";
    static constexpr int BaseLifeTime = 300;

    // Seconds a light burns, longer with the fire-saving skill; any other name is std::invalid_argument.
    static int CalcLifeTime(std::string_view itemName);
    // The torch's description, and for a stored torch the uses left.
    static std::string GenFinitInfinitTorchItemDetail(std::int64_t id);
    static constexpr const char* TorchLightPath = "Prefabs/Light/PortableTorchLight";
    static constexpr const char* SpiritTorchLightPath = "Prefabs/Light/SpiritPortableTorchLight";
    static constexpr const char* JackOLanternPath = "Prefabs/Items/JackoLantern";
    // Field enemies this close to a lit spirit torch crawl at a tenth of their pace.
    static constexpr float SpiritSlowRange = 20.0f;
    static constexpr float SpiritSlowFactor = 0.1f;

    // Lights the field player's surroundings for a while; nothing is spent while a light already burns.
    static void Use(std::int64_t itemID);
};
