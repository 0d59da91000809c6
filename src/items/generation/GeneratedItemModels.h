#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Quarn::Item {

// The model paths that generated items keep in their stored dictionaries ("ItemModels/ring/ring3", "Weapon/Axe1h_14")
// are shown by the item models of the content: weapons and rings are variations of a few shapes, a weapon's model
// rarity choosing among its type's shapes. Each path becomes a template that holds its model.
class GeneratedItemModels {
  public:
    // The path and the model ("item_ring_3") that shows it, for every path a generated item may name.
    static std::vector<std::pair<std::string, std::string>> Table();
    // Registers a template for every path of the table; call it after the models are loaded.
    static void Register();
};

}  // namespace Quarn::Item
