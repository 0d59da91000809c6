#pragma once

#include <string>
#include <vector>

#include "BuildStep.h"

namespace Content {

// One row of the recipe catalogue, in the order and kinds of the game's table `recipe`.
struct RecipeRow {
    std::string name;
    // "item" or "flag".
    std::string type;
    // Empty for the workbench, else "alchemy", "cooking" or "big_craft".
    std::string method;
    std::string requireFlag;
    // A JSON object from item names to counts, with the alchemy's "mme" and "sec" among them.
    std::string requireItemJson;
    int requireLevel = 1;
};

// Turns content/recipes/*.yaml, one entry per recipe, into the read-only catalogue recipe_catalog.sqlite that the
// game copies into its data folder at start. An item recipe makes the catalogue item of its name; a flag recipe
// stores the flag of its name once and is made at the workbench only. Ingredients are stackable catalogue items, the
// required flag is one that a flag recipe makes, and the alchemy's energy cost and time belong to alchemy alone.
class RecipeCatalogStep : public BuildStep {
  public:
    std::string_view Name() const override { return "recipe catalogue"; }
    void Run(BuildContext& context) override;

  private:
    void ReadRecipe(BuildContext& context, Entry& entry);
    std::vector<RecipeRow> rows_;
};

// The catalogue database's bytes: table `recipe` holding the rows in order, their ids counting from 1.
std::string RecipeDatabase(const std::vector<RecipeRow>& rows, const std::filesystem::path& scratch);

}  // namespace Content
