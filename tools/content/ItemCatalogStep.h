#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "BuildStep.h"

namespace Content {

// One row of the item catalogue, in the order and kinds of the game's table `item`.
struct CatalogRow {
    std::string name;
    std::string type;
    int rarity = 0;
    int value = 0;
    std::string model;
    std::string icon;
    bool stackable = true;
    // The extra data of the item's kind: a JSON object of texts, or empty.
    std::string json;
    std::optional<double> viewFov;
    std::optional<std::array<double, 3>> viewRot;
};

// Turns content/items/*.yaml, one entry per named item, into the read-only catalogue item_catalog.sqlite that the
// game copies into its data folder at start. Each entry is checked: its type is one of the game's item types, its
// numbers are in range, its extra data is a mapping of texts, and its icon, model and words (the terms "Item/NAME" and
// "ItemDesc/NAME" in every language) exist.
class ItemCatalogStep : public BuildStep {
  public:
    std::string_view Name() const override { return "item catalogue"; }
    void Run(BuildContext& context) override;

  private:
    void ReadItem(BuildContext& context, Entry& entry);
    std::vector<CatalogRow> rows_;
};

// The catalogue database's bytes: table `item` holding the rows in order, their ids counting from 1.
std::string CatalogDatabase(const std::vector<CatalogRow>& rows, const std::filesystem::path& scratch);

}  // namespace Content
