/*
 * Builds the recipe catalogue from small YAML files and compares its rows, or the fault lines,
 * with what is expected. The fixture first supplies the items, icons and terms, because recipes
 * are checked against them: a product must be a known item or flag, and an ingredient must be a
 * stackable item. The first test covers defaults, row order and the JSON of the ingredients. The
 * second proves that a faulty file leaves the last good catalogue untouched.
 */
#include "CatalogBuildTest.h"

using namespace Content;
using Engine::Files::Exists;
using Engine::Files::Read;
using Engine::Files::Replace;

namespace {

std::vector<std::vector<std::string>> Query(const std::filesystem::path& file, const char* sql) {
    // The false leaves out the type prefixes, so an id reads "1" here and not "i:1".
    return QueryCatalogue(file, sql, false);
}

// A content folder with three catalogue items (a stackable herb and potion, a torch kept one row a piece) and the
// words of the two flags that recipes may make.
class RecipeCatalogBuildTest : public CatalogBuildTest {
  protected:
    void SetUp() override {
        CatalogBuildTest::SetUp();
        // The items below name no icon, so each needs one called "item_" plus its name; otherwise
        // the build would report faults that have nothing to do with recipes.
        Put("icons/items.yaml",
            "item_herb:\n  icon: mono:blade\nitem_potion:\n  icon: mono:blade\n"
            "item_torch:\n  icon: mono:blade\n");
        // The torch alone is not stackable. It may be the product of a recipe but not an
        // ingredient, which the second test relies on.
        Put("items/all.yaml",
            "herb: {type: material, rarity: 1, value: 5, model: \"\"}\n"
            "potion: {type: hp_potion, rarity: 1, value: 60, model: \"\"}\n"
            "torch: {type: light, rarity: 1, value: 9, model: \"\", stackable: false}\n");
        Put("terms/Item.yaml",
            "herb: {en: Herb, ja: 草}\npotion: {en: Potion, ja: 薬}\ntorch: {en: Torch, ja: 松明}\n");
        Put("terms/ItemDesc.yaml", "herb: {en: A., ja: あ}\npotion: {en: B., ja: い}\ntorch: {en: C., ja: う}\n");
        // The quotes around "Bag " keep its trailing space, which YAML would strip from an
        // unquoted text. The stepped flag add_inventory1 is covered by additional_inventory here
        // and by add_inventory in FlagDesc, so neither key carries the digit.
        Put("terms/Recipe.yaml",
            "item_storage: {en: Storage, ja: 倉庫}\nadditional_inventory: {en: \"Bag \", ja: バッグ}\n");
        Put("terms/FlagDesc.yaml", "item_storage: {en: A store., ja: 倉庫}\nadd_inventory: {en: More., ja: 増える}\n");
    }
    std::filesystem::path catalogue() const { return dir_ / "out" / "recipe_catalog.sqlite"; }
};

}  // namespace

TEST_F(RecipeCatalogBuildTest, RowsKeepTheGamesColumnsAndTheAlchemysCostJoinsTheIngredients) {
    // This file is written first but sorts second, so its rows get the ids 2 to 4. The
    // add_inventory1 recipe requires the flag made by the entry above it and has no items. The
    // last entry has the highest level allowed, 24.
    Put("recipes/b.yaml",
        "item_storage:\n  type: flag\n  items: {herb: 4}\n"
        "add_inventory1:\n  type: flag\n  level: 3\n  require_flag: item_storage\n"
        "mme_provider:\n  method: big_craft\n  level: 24\n  items: {herb: 1, potion: 2}\n");
    // The mme and sec fields are written beside the items but must end up in the same JSON object,
    // after the ingredients. The 0 for sec shows that a zero is stored and not skipped.
    Put("recipes/a.yaml", "potion:\n  method: alchemy\n  level: 2\n  items: {herb: 3}\n  mme: 20\n  sec: 0\n");
    ASSERT_EQ(BuildAll(), std::vector<std::string>{});
    EXPECT_EQ(Query(catalogue(), "SELECT name FROM pragma_table_info('recipe') ORDER BY cid"),
              (std::vector<std::vector<std::string>>{
                  {"id"}, {"name"}, {"type"}, {"method"}, {"require_flag"}, {"require_item_json"}, {"require_level"}}));
    // Files by name, then entries in order; the workbench's method is empty and the level defaults to 1.
    EXPECT_EQ(Query(catalogue(), "SELECT * FROM recipe ORDER BY id"),
              (std::vector<std::vector<std::string>>{
                  {"1", "potion", "item", "alchemy", "", R"({"herb":3,"mme":20,"sec":0})", "2"},
                  {"2", "item_storage", "flag", "", "", R"({"herb":4})", "1"},
                  {"3", "add_inventory1", "flag", "", "item_storage", "{}", "3"},
                  {"4", "mme_provider", "item", "big_craft", "", R"({"herb":1,"potion":2})", "24"},
              }));
    // With the source folder gone the build must succeed and take the catalogue away, rather than
    // leave old recipes behind.
    std::filesystem::remove_all(content() / "recipes");
    ASSERT_EQ(BuildAll(), std::vector<std::string>{});
    EXPECT_FALSE(Exists(catalogue()));
}

TEST_F(RecipeCatalogBuildTest, FaultyRecipesAreNamedAndTheLastGoodCatalogueStays) {
    // A recipe can be this short because type, method and level have defaults. It gives the second
    // build a good catalogue to preserve.
    Put("recipes/a.yaml", "potion:\n  items: {herb: 3}\n");
    ASSERT_EQ(BuildAll(), std::vector<std::string>{});
    const std::string built = Read(catalogue());

    // Each entry breaks different rules. Potion has a cost that belongs to alchemy, and
    // add_inventory12 ends in two digits. Torch uses sec as an ingredient, which would clash with
    // the key the alchemy field puts into the same JSON. Elixir has a sec of -1, just below the 0
    // that the first test accepts.
    Put("recipes/a.yaml",
        "potion:\n"                               // 1
        "  items: {herb: 3}\n"                    // 2
        "  mme: 5\n"                              // 3
        "item_storage:\n"                         // 4
        "  type: flag\n"                          // 5
        "  method: cooking\n"                     // 6
        "add_inventory12:\n"                      // 7
        "  type: flag\n"                          // 8
        "  require_flag: mana_combiner\n"         // 9
        "torch:\n"                                // 10
        "  method: forge\n"                       // 11
        "  level: 25\n"                           // 12
        "  items: {torch: 1, herb: 0, sec: 2}\n"  // 13
        "elixir:\n"                               // 14
        "  type: potion\n"                        // 15
        "  method: alchemy\n"                     // 16
        "  sec: -1\n"                             // 17
        "  colour: red\n");                       // 18
    EXPECT_EQ(BuildAll(),
              (std::vector<std::string>{
                  "content/recipes/a.yaml:1: 'potion': field 'mme' belongs to alchemy recipes alone",
                  "content/recipes/a.yaml:4: 'item_storage': a flag recipe is made at the workbench only",
                  "content/recipes/a.yaml:7: 'add_inventory12': a flag of 'add_inventory' steps ends in one digit",
                  "content/recipes/a.yaml:10: 'torch': field 'method' must be workbench, alchemy, cooking or "
                  "big_craft, not 'forge'",
                  "content/recipes/a.yaml:10: 'torch': field 'level' must be a whole number from 1 to 24, not 25",
                  "content/recipes/a.yaml:10: 'torch': field 'items': 'herb' needs a whole number above 0",
                  "content/recipes/a.yaml:10: 'torch': field 'items': 'sec' is a field of its own",
                  "content/recipes/a.yaml:14: 'elixir': field 'type' must be 'item' or 'flag', not 'potion'",
                  "content/recipes/a.yaml:14: 'elixir': field 'sec' must be a whole number of 0 or more",
                  "content/recipes/a.yaml:18: 'elixir': unknown field 'colour'",
                  "content/recipes/a.yaml:7: 'add_inventory12': unknown recipe flag 'mana_combiner'",
                  "content/recipes/a.yaml:10: 'torch': unknown stackable item 'torch'",
                  "content/recipes/a.yaml:14: 'elixir': unknown item 'elixir'",
              }));
    // Equal bytes show that the file was neither rewritten from the faulty recipes nor swept away
    // as it is when the folder is gone.
    EXPECT_EQ(Read(catalogue()), built);
}
