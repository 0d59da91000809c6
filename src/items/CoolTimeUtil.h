#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"

namespace Quarn::Item {

// Items and skills usable only once in a while. Each name's next-use Unix time is a flag of the status database,
// "_item_cooltime_" or "_skill_cooltime_" plus the name, so cool times outlive scenes and restarts. A name never
// used has no flag and is usable.
class CoolTimeUtil {
  public:
    ENGINE_NESTED_ENUM(Type, int, item, skill)

    static constexpr std::string_view ItemFlagPrefix = "_item_cooltime_";
    static constexpr std::string_view SkillFlagPrefix = "_skill_cooltime_";
    static const std::map<Type, std::string_view> TypeFlagPrefixDict;
    // The items whose detail text shows the time left.
    static constexpr std::array<std::string_view, 3> CoolTimeItems{"noisy_bird", "alternative_revive_potion",
                                                                   "grimoire_of_oblivion"};

    static std::string GenFlagName(std::string_view name, Type type);
    // The name in a cool-time flag's name.
    static std::string GetItemNameFromDB(std::string_view dbItemCoolTime, Type type);
    // The next-use time; 0 without a flag.
    static int GetCoolUnixTime(std::string_view name, Type type);
    // Zero or less once usable.
    static int GetRemainSec(std::string_view name, Type type);
    static bool CanUse(std::string_view name, Type type);
    // Usable again coolTime seconds from now.
    static void SetCoolTime(std::string_view name, int coolTime, Type type);
    static void SetNextUnixTime(std::string_view name, int unixTime, Type type);
    static bool IsCoolTimeItem(std::string_view name);
    // Empty once usable; else "\n", the recharge label, ": " and the time left in words.
    static std::string GenCoolTimeDetail(std::string_view name, Type type);
};

}  // namespace Quarn::Item
