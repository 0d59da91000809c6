/*
 * Maps the item paths to the models that display them and registers a template for each path.
 * Table collects the fixed items, the rings and then the weapons, whose paths come from the path
 * lists of their types. Register walks that table, and each template instantiates its model under
 * its own root object.
 */
#include "items/generation/GeneratedItemModels.h"

#include "items/ItemResourcePath.h"
#include "items/kinds/MMEProvider.h"
#include "items/kinds/MelodyApple.h"
#include "items/weapons/domain/WeaponModelPathConstants.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace Quarn::Item {

namespace {

using Weapons::domain::AxeModelPathConstants;
using Weapons::domain::SwordModelPathConstants;
using Weapons::domain::WandModelPathConstants;

// The shapes of each weapon type, plainest first; model rarities 1 to 5 spread over them.
struct WeaponShapes {
    const std::vector<std::string>& (*list)(int modelRarity);
    const char* model;
    // Also the highest number appended to the model name, so the content needs models numbered
    // from 1 up to it.
    int shapes;
};
constexpr WeaponShapes kWeapons[] = {
    {&SwordModelPathConstants::GetModelPathList, "item_sword_", 4},
    {&AxeModelPathConstants::GetModelPathList, "item_axe_", 3},
    {&WandModelPathConstants::GetModelPathList, "item_wand_", 3},
};

}  // namespace

std::vector<std::pair<std::string, std::string>> GeneratedItemModels::Table() {
    std::vector<std::pair<std::string, std::string>> table;
    // The views may point to temporary strings, such as the joined ring names, so the text is
    // copied into the table before the call ends.
    auto add = [&table](std::string_view path, std::string_view model) {
        table.emplace_back();
        table.back().first.assign(path);
        table.back().second.assign(model);
    };
    add("ItemModels/seed/seed-item-view", "item_seed");
    add("ItemModels/coin_pile", "item_coins");
    add("ItemModels/rare_stone", "item_gem_violet");
    add(MMEProvider::PrefabPath4View, "item_mme_provider");
    add(MelodyApple::ItemModel, "item_apple_red");
    add("ItemModels/magick_map", "item_map");
    const std::string_view rings[] = {ItemResourcePath::Ring1, ItemResourcePath::Ring2, ItemResourcePath::Ring3,
                                      ItemResourcePath::Ring4, ItemResourcePath::Ring5, ItemResourcePath::Ring6,
                                      ItemResourcePath::Ring7};
    // The array index starts at 0 and the model names at 1, so Ring1 gets item_ring_1. The order
    // of the array therefore decides which model a ring shows.
    for (std::size_t i = 0; i < std::size(rings); ++i) add(rings[i], "item_ring_" + std::to_string(i + 1));
    add(ItemResourcePath::Ring8Ruby, "item_ring_8_ruby");
    for (const auto& weapon : kWeapons)
        for (int rarity = 1; rarity <= 5; ++rarity) {
            // Integer division spreads five rarities over fewer shapes. With 4 shapes, rarities 1
            // to 5 give 1, 1, 2, 3, 4; with 3 shapes they give 1, 1, 2, 2, 3.
            const int shape = 1 + (rarity - 1) * weapon.shapes / 5;
            for (const auto& path : weapon.list(rarity)) add(path, weapon.model + std::to_string(shape));
        }
    return table;
}

void GeneratedItemModels::Register() {
    for (auto& [path, model] : Table()) {
        const std::string modelTemplate = "Models/" + model;
        // The name is captured by value because the callback can run after this loop and its table
        // are gone.
        Engine::Templates::Register(
            path, [modelTemplate](Engine::Object& root) { Engine::Templates::Instantiate(modelTemplate, &root); });
    }
}

}  // namespace Quarn::Item
