/*
 * Checks how stored items are ordered for the weapon window and how a weapon's attributes are
 * read. Weapon builds items that differ in name and attack, and Names reduces a sorted list to
 * something easy to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/sortfilter/SortFilterUI.h"

namespace {

using Info = Quarn::Item::Item::ItemInfo;

Info Weapon(std::string name, int attack) {
    Info info;
    info.name = std::move(name);
    info.type = "weapon";
    info.num = 1;
    // The name is put into the JSON text without escaping, so it must not contain quotes or
    // backslashes.
    info.json = R"({"name":")" + info.name + R"(","type":"weapon","rarity":"2","level":"1","attack":")" +
                std::to_string(attack) +
                R"(","weapon-type":"sword","description":"","attribute_list":["fire"],"fire":"10"})";
    return info;
}

std::vector<std::string> Names(const std::vector<Info>& list) {
    std::vector<std::string> names;
    for (const auto& i : list) names.push_back(i.name);
    return names;
}

TEST(WeaponSort, OrdersByArrivalOrAttackKeepingTiesInStorageOrder) {
    Info potion;
    potion.name = "potion";
    potion.type = "hp_potion";
    const std::vector<Info> stored{Weapon("A", 30), potion, Weapon("B", 30), Weapon("C", 50)};
    using T = WeaponSortFilterUI::SortType;
    struct Case {
        T sort;
        std::vector<std::string> names;
    };
    // Arrival orders keep the potion, attack orders drop it. A and B tie at 30 and stay in that
    // order both ways, so ascending is not simply descending reversed.
    for (const auto& [sort, names] : std::vector<Case>{{T::get_asc, {"A", "potion", "B", "C"}},
                                                       {T::get_des, {"C", "B", "potion", "A"}},
                                                       {T::atk_des, {"C", "A", "B"}},
                                                       {T::atk_asc, {"A", "B", "C"}}})
        EXPECT_EQ(Names(WeaponSortFilterUI::WeaponSort(stored, sort)), names) << Engine::EnumName(sort);
    EXPECT_EQ(SortFilterUI::AttributesOf(Weapon("A", 1)), std::vector<G::AttributeType>{G::AttributeType::fire});
}

}  // namespace
