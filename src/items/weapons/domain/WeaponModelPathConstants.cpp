/*
 * Builds, for each weapon type, five lists of model paths, one per model rarity, and hands out one
 * of them by reference. Each GetModelPathList describes its type as a table of five rows, which
 * Build expands into full paths and Pick then indexes after checking the range. The position of a
 * row in the table is its rarity, so rows must stay in order from 1 to 5.
 */
#include "items/weapons/domain/WeaponModelPathConstants.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace Quarn::Item::Weapons::domain {

namespace {

using Lists = std::array<std::vector<std::string>, 5>;

// One model rarity: its own models "<dir>/<rarity>_1" to "<dir>/<rarity>_<count>", then the shared ones.
struct Row {
    // Paths are numbered from 1 up to this count, so raising it by one adds the path with the next
    // number.
    int ownCount;
    std::vector<std::string> shared;
};

// The second sword row, with count 1 and one shared model, becomes "ItemModels/sword/2_1" and
// "Weapon/Sword1h_02". Shared paths are copied as they stand, without the prefix.
Lists Build(std::string_view weaponType, const std::array<Row, 5>& rows) {
    const std::string prefix = "ItemModels/" + std::string(weaponType);
    Lists lists;
    for (int rarity = 1; rarity <= 5; ++rarity) {
        const Row& row = rows[static_cast<std::size_t>(rarity - 1)];
        auto& list = lists[static_cast<std::size_t>(rarity - 1)];
        for (int k = 1; k <= row.ownCount; ++k)
            list.push_back(prefix + "/" + std::to_string(rarity) + "_" + std::to_string(k));
        list.insert(list.end(), row.shared.begin(), row.shared.end());
    }
    return lists;
}

const std::vector<std::string>& Pick(const Lists& lists, int modelRarity) {
    // Checked before the subtraction, because a rarity of 0 would otherwise turn into a huge
    // unsigned index.
    if (modelRarity < 1 || modelRarity > 5)
        throw std::out_of_range("modelRarity must be 1 to 5, not " + std::to_string(modelRarity));
    return lists[static_cast<std::size_t>(modelRarity - 1)];
}

}  // namespace

const std::vector<std::string>& SwordModelPathConstants::GetModelPathList(int modelRarity) {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid for callers.
    static const Lists lists =
        Build("sword", {{
                           {2, {"Weapon/Sword1h_01"}},
                           {1, {"Weapon/Sword1h_02"}},
                           {6, {"Weapon/Sword1h_03", "Weapon/Sword1h_05"}},
                           {6,
                            {"Weapon/Sword1h_14", "Weapon/Sword1h_25", "Weapon/Sword2h_24", "Weapon/Sword2h_22",
                             "Weapon/Sword2h_21", "Weapon/Sword2h_15"}},
                           {5, {"Weapon/Sword2h_25", "Weapon/Sword2h_19", "Weapon/Sword2h_20", "Weapon/Sword2h_18"}},
                       }});
    return Pick(lists, modelRarity);
}

const std::vector<std::string>& AxeModelPathConstants::GetModelPathList(int modelRarity) {
    // Rarity 2 has no shared models, so its list is just "ItemModels/axe/2_1" to
    // "ItemModels/axe/2_3".
    static const Lists lists = Build(
        "axe", {{
                   {2, {"Weapon/Axe1h_01"}},
                   {3, {}},
                   {8, {"Weapon/Axe1h_03"}},
                   {4, {"Weapon/Axe1h_14", "Weapon/Axe1h_22", "Weapon/Axe2h_22", "Weapon/Axe2h_15"}},
                   {3, {"Weapon/Axe1h_23", "Weapon/Axe2h_24", "Weapon/Axe2h_20", "Weapon/Axe2h_19", "Weapon/Axe2h_17"}},
               }});
    return Pick(lists, modelRarity);
}

const std::vector<std::string>& WandModelPathConstants::GetModelPathList(int modelRarity) {
    // Rarities 1 and 2 offer only the wand's own two models each; rarity 4 offers nine, five own
    // and four shared.
    static const Lists lists = Build(
        "wand",
        {{
            {2, {}},
            {2, {}},
            {3, {"Weapon/Wand1h_07", "Weapon/Wand1h_12"}},
            {5, {"Weapon/Staff2h_14", "Weapon/Staff2h_19", "Weapon/Wand1h_18", "Weapon/Wand1h_19"}},
            {2, {"Weapon/Wand1h_20", "Weapon/Wand1h_21", "Weapon/Wand1h_22", "Weapon/Wand1h_23", "Weapon/Wand1h_24"}},
        }});
    return Pick(lists, modelRarity);
}

}  // namespace Quarn::Item::Weapons::domain
