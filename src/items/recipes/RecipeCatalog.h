#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Signal.h"

namespace Quarn::Item {

// One row of the read-only recipe catalogue, fields in the order of the table `recipe`.
struct RecipeInfo {
    std::string name;
    // "item" or "flag".
    std::string type;
    // Empty for the workbench; "alchemy", "cooking" or "big_craft" for the stations.
    std::string method;
    int requierLevel = 0;
    std::string requierFlag;
    std::string requireItemJson;
};

// What a recipe makes, by the stored names.
ENGINE_ENUM(RecipeTargetType, int, flag, item)
// Where a recipe is made; the catalogue stores the names of all but normal, the workbench.
ENGINE_ENUM(RecipeCraftType, int, normal, alchemy, cooking, big_craft)

// The recipe catalogue "recipe_catalog.sqlite" that the start copies into the data folder, table `recipe`, and the
// unlocks that its flag recipes make. Every query binds its values and none sorts: rows come in stored order, which
// is the order the windows list them in.
class RecipeCatalog {
  public:
    // Flags of these prefixes come in numbered steps: 5 more bag places and 25 more house-storage places each.
    static constexpr std::string_view AdditionalInventoryPrefix = "add_inventory";
    static constexpr std::string_view AdditionalHouseStoragePrefix = "add_house_storage";
    // Flags that open a part of the house.
    static constexpr std::string_view ItemStorageFlag = "item_storage";
    static constexpr std::string_view ManaCombinerFlag = "mana_combiner";
    static constexpr std::string_view ManaResolverFlag = "mana_resolver";

    // The rows a player of that level may see (require_level at most level), of every station.
    static std::vector<RecipeInfo> RecipesUpToLevel(int level);
    // The rows whose require_level is exactly level.
    static std::vector<RecipeInfo> GetRecipeInfosAtLevel(int level);
    static int CountNewRecipeAtLevel(int level);
    // The type column of the first row of that name; nothing when there is none.
    static std::optional<std::string> TypeOf(std::string_view recipeName);

    // The ingredients of a row's JSON in their stored order, counts cut to 32 bits, the alchemy's "mme" and "sec"
    // among them. A text that is no JSON object throws.
    static std::vector<std::pair<std::string, int>> ParseRequireItems(std::string_view json);

    // Stores a made flag recipe. A flag is kept once: making it again updates the one row.
    static void StoreFlag(std::string_view recipeName);

    // Raised with the flag's name once a made flag recipe should show a part of the house hub ("item_storage",
    // "mana_combiner"); the hub listens while it lives.
    static inline Engine::Signal<std::string_view> HouseUnlockMade;
};

}  // namespace Quarn::Item
