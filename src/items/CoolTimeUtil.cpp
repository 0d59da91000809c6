/*
 * Keeps cool times as flags that hold the Unix time of the next use, and answers questions about
 * them by comparing that time with now. The flag's name is built in GenFlagName from the type's
 * prefix and the item's or skill's name, so reading and writing meet at the same flag.
 */
#include "items/CoolTimeUtil.h"

#include <algorithm>
#include <climits>

#include "app/flags/Flag.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"

namespace Quarn::Item {

const std::map<CoolTimeUtil::Type, std::string_view> CoolTimeUtil::TypeFlagPrefixDict{
    {Type::item, ItemFlagPrefix},
    {Type::skill, SkillFlagPrefix},
};

namespace {

// Unix times and their differences as the flags hold them, in 32 bits.
int To32(std::int64_t value) {
    // Clamping keeps a far time far: 2,700,000,000 becomes 2,147,483,647, where a wrapped value
    // would be negative and read as already usable.
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

std::string CoolTimeUtil::GenFlagName(std::string_view name, Type type) {
    return std::string(TypeFlagPrefixDict.at(type)) + std::string(name);
}

std::string CoolTimeUtil::GetItemNameFromDB(std::string_view dbItemCoolTime, Type type) {
    const std::size_t prefix = TypeFlagPrefixDict.at(type).size();
    // Only the length is checked, not the prefix itself. "_item_cooltime_" has 15 characters, so
    // "_item_cooltime_noisy_bird" gives "noisy_bird", and a text of 15 or fewer gives an empty
    // name.
    return prefix >= dbItemCoolTime.size() ? std::string() : std::string(dbItemCoolTime.substr(prefix));
}

int CoolTimeUtil::GetCoolUnixTime(std::string_view name, Type type) {
    return Flag::TryGetValue(GenFlagName(name, type), 0);
}

int CoolTimeUtil::GetRemainSec(std::string_view name, Type type) {
    // The subtraction is done in 64 bits. Without a flag it is 0 minus now, far below zero, which
    // reads as usable.
    return To32(std::int64_t{GetCoolUnixTime(name, type)} - UnixTime::Now());
}

bool CoolTimeUtil::CanUse(std::string_view name, Type type) {
    return UnixTime::Now() >= GetCoolUnixTime(name, type);
}

void CoolTimeUtil::SetCoolTime(std::string_view name, int coolTime, Type type) {
    SetNextUnixTime(name, To32(UnixTime::Now() + coolTime), type);
}

void CoolTimeUtil::SetNextUnixTime(std::string_view name, int unixTime, Type type) {
    Flag::UpdateOrInsertValue(GenFlagName(name, type), unixTime);
}

bool CoolTimeUtil::IsCoolTimeItem(std::string_view name) {
    return std::find(CoolTimeItems.begin(), CoolTimeItems.end(), name) != CoolTimeItems.end();
}

std::string CoolTimeUtil::GenCoolTimeDetail(std::string_view name, Type type) {
    const int remain = GetRemainSec(name, type);
    if (remain <= 0) return {};
    // Appended in turn rather than prefixed to a temporary: the same text, without the insert at the front that
    // gcc's -O3 misreads as an overlapping copy.
    std::string text = "\n";
    text += Utility::Translate("etc/for_recharge");
    text += ": ";
    text += Utility::GenReadableSec(remain);
    return text;
}

}  // namespace Quarn::Item
