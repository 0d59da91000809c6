/*
 * Builds small content folders of item YAML and reads the resulting SQLite catalogue back cell by
 * cell. The fixture lays down the icons, model and terms that the good items refer to, a test adds
 * files under items/, and BuildAll returns the problem lines, an empty list meaning success. One
 * test follows a catalogue from first build through an unchanged rebuild to its removal. The other
 * checks the wording, line numbers and order of the faults. Together they hold a rule: a catalogue
 * goes when its source folder goes, but stays as it was when its source is faulty.
 */
#include "CatalogBuildTest.h"

using namespace Content;
using Engine::Files::Exists;
using Engine::Files::Read;
using Engine::Files::Replace;

namespace {

// Every cell of a query, as SQLite holds it: "i:7", "t:text", "r:1.5", "null".
std::vector<std::vector<std::string>> Query(const std::filesystem::path& file, const char* sql) {
    // The true asks for the storage class in front of each value, so a value of 40 stored as text
    // would read "t:40" and fail against the expected "i:40".
    return QueryCatalogue(file, sql, true);
}

// The colours stand in quotes because an unquoted # after a space starts a YAML comment, which
// would leave the field empty. They are written as hex values, so the model needs no palette file.
const char* const kModel =
    "parts:\n"
    "  - name: body\n"
    "    shape: cylinder\n"
    "    radius: 0.2\n"
    "    height: 0.5\n"
    "    color: \"#aa3333\"\n"
    "  - name: cork\n"
    "    parent: body\n"
    "    position: [0, 0.3, 0]\n"
    "    shape: cone\n"
    "    radius: 0.1\n"
    "    height: 0.2\n"
    "    color: \"#886644\"\n";

// A content folder with a one-icon set, a bottle model and the words of two items.
class ItemCatalogBuildTest : public CatalogBuildTest {
  protected:
    // Tests depend on what is missing here as much as on what is present: there is no lantern
    // model and no sword or elixir term, so items naming those must be reported.
    void SetUp() override {
        CatalogBuildTest::SetUp();
        // An item without an icon field gets "item_" plus its own name, so potion needs
        // item_potion. The torch has no item_torch here and passes only while it names flame
        // itself; the second test leaves that field out and expects the fault.
        Put("icons/items.yaml", "item_potion:\n  icon: mono:blade\nflame:\n  icon: mono:blade\n");
        Put("models/bottle.yaml", kModel);
        // Each item needs a name under Item and a description under ItemDesc, both in English and
        // in Japanese. A gap in one language is a fault of its own.
        Put("terms/Item.yaml", "potion: {en: Potion, ja: 薬}\ntorch: {en: Torch, ja: たいまつ}\n");
        Put("terms/ItemDesc.yaml", "potion: {en: Heals., ja: 傷が治る。}\ntorch: {en: Lights., ja: 照らす。}\n");
    }
    std::filesystem::path catalogue() const { return dir_ / "out" / "item_catalog.sqlite"; }
};

}  // namespace

// The tools file is written first, yet its torch must come second: rows follow the file names,
// potions.yaml before tools.yaml, and not the order in which the files were made.
TEST_F(ItemCatalogBuildTest, RowsKeepTheGamesColumnsAndTheOrderOfFilesAndEntries) {
    // The torch covers the special values: rarity 100, which is allowed beside 1 to 5, an empty
    // model, an icon named outright, and a bare number in json, which must come out as the text
    // "30".
    Put("items/tools.yaml",
        "torch:\n"
        "  type: light\n"
        "  rarity: 100\n"
        "  value: 40\n"
        "  model: \"\"\n"
        "  icon: flame\n"
        "  stackable: false\n"
        "  json: {num: 30}\n");
    // The potion leaves out icon and stackable to show their defaults, Icons/item_potion and 1. It
    // sets the view fields that the torch omits.
    Put("items/potions.yaml",
        "potion:\n"
        "  type: hp_potion\n"
        "  rarity: 1\n"
        "  value: 60\n"
        "  model: Models/bottle\n"
        "  json: {amount: \"25\", note: a text}\n"
        "  view_fov: 30\n"
        "  view_rot: [-19, 50, -5.5]\n");
    // This is an ASSERT because the queries below make sense only on a finished catalogue.
    ASSERT_EQ(BuildAll(), std::vector<std::string>{});

    // Ordering by cid gives the columns as the table declares them, so a column moved or declared
    // with another type fails here. The single view_rot field of the YAML becomes three REAL
    // columns.
    EXPECT_EQ(Query(catalogue(), "SELECT name, type FROM pragma_table_info('item') ORDER BY cid"),
              (std::vector<std::vector<std::string>>{
                  {"t:id", "t:INTEGER"},
                  {"t:name", "t:TEXT"},
                  {"t:type", "t:TEXT"},
                  {"t:rarity", "t:INTEGER"},
                  {"t:value", "t:INTEGER"},
                  {"t:model", "t:TEXT"},
                  {"t:icon", "t:TEXT"},
                  {"t:stackable", "t:INTEGER"},
                  {"t:json", "t:TEXT"},
                  {"t:view_fov", "t:REAL"},
                  {"t:view_rot_x", "t:REAL"},
                  {"t:view_rot_y", "t:REAL"},
                  {"t:view_rot_z", "t:REAL"},
              }));
    // The three numbers [-19, 50, -5.5] land in view_rot_x, y and z in that order, whole numbers
    // becoming reals. The torch has no view fields and holds null there rather than 0, so unset
    // can be told from zero.
    EXPECT_EQ(
        Query(catalogue(), "SELECT * FROM item ORDER BY id"),
        (std::vector<std::vector<std::string>>{
            {"i:1", "t:potion", "t:hp_potion", "i:1", "i:60", "t:Models/bottle", "t:Icons/item_potion", "i:1",
             "t:{\"amount\":\"25\",\"note\":\"a text\"}", "r:30.000000", "r:-19.000000", "r:50.000000", "r:-5.500000"},
            {"i:2", "t:torch", "t:light", "i:100", "i:40", "t:", "t:Icons/flame", "i:0", "t:{\"num\":\"30\"}", "null",
             "null", "null", "null"},
        }));

    // The same content makes the same bytes, so nothing that depends on the catalogue rebuilds; a catalogue whose
    // source is gone is swept away.
    auto before = std::filesystem::last_write_time(catalogue());
    ASSERT_EQ(BuildAll(), std::vector<std::string>{});
    // An equal write time shows that the second build left the file alone; comparing the bytes
    // alone would also pass if the same content had been written again.
    EXPECT_EQ(std::filesystem::last_write_time(catalogue()), before);
    // The whole source folder goes, not just its files, and the build must still report no
    // problem.
    std::filesystem::remove_all(content() / "items");
    ASSERT_EQ(BuildAll(), std::vector<std::string>{});
    EXPECT_FALSE(Exists(catalogue()));
}

TEST_F(ItemCatalogBuildTest, FaultyRowsAreNamedAndTheLastGoodCatalogueStays) {
    const std::string good = "potion:\n  type: hp_potion\n  rarity: 1\n  value: 60\n  model: Models/bottle\n";
    Put("items/potions.yaml", good);
    ASSERT_EQ(BuildAll(), std::vector<std::string>{});
    // The bytes are kept so that the end of the test can show that the file is the very one built
    // from the good source.
    const std::string built = Read(catalogue());

    // Sword and elixir fail the same fields in different ways: weapon is a known type that may
    // have no row while Potion is no type at all, and rarity 0 is below the range while 7 falls
    // between 5 and 100.
    Put("items/potions.yaml",
        good +                                     // 1-5
            "sword:\n"                             // 6
            "  type: weapon\n"                     // 7
            "  rarity: 0\n"                        // 8
            "  value: -5\n"                        // 9
            "  model: ItemModels/sword\n"          // 10
            "  colour: red\n"                      // 11
            "elixir:\n"                            // 12
            "  type: Potion\n"                     // 13
            "  rarity: 7\n"                        // 14
            "  value: 2.5\n"                       // 15
            "  json: {amount: 0, list: [1, 2]}\n"  // 16
            "  view_rot: [1, 2]\n"                 // 17
            "  stackable: maybe\n");               // 18
    // This file sorts before potions.yaml, so its potion counts as the first and the older one is
    // reported as the duplicate. The quoted "{}" is a text that looks like a map, which json must
    // refuse.
    Put("items/more.yaml",
        "potion:\n"                  // 1
        "  type: food\n"             // 2
        "  rarity: 2\n"              // 3
        "  value: 10\n"              // 4
        "  model: \"\"\n"            // 5
        "torch:\n"                   // 6
        "  type: light\n"            // 7
        "  rarity: 1\n"              // 8
        "  value: 5\n"               // 9
        "  model: Models/lantern\n"  // 10
        "  json: \"{}\"\n"           // 11
        "  view_fov: 0\n");          // 12
    // Only the Japanese description of torch is dropped, so exactly one term fault is expected for
    // it, and none for its name or its English text.
    Put("terms/ItemDesc.yaml", "potion: {en: Heals., ja: 傷が治る。}\ntorch: {en: Lights.}\n");
    // The order is part of the check: files by name, then entries. A bad value carries the line on
    // which its entry starts, such as 6 for sword, while an unknown field carries its own line,
    // 11. Sword's misshapen model is not reported again as an unknown one, but its icon and terms
    // are still looked up although the row has already failed.
    EXPECT_EQ(BuildAll(),
              (std::vector<std::string>{
                  "content/items/more.yaml:6: 'torch': field 'json' must map keys to texts",
                  "content/items/more.yaml:6: 'torch': field 'view_fov' must be above 0 and below 180 degrees, not 0",
                  "content/items/potions.yaml:1: 'potion': duplicate item name (first at content/items/more.yaml:1: "
                  "'potion')",
                  "content/items/potions.yaml:6: 'sword': field 'type': items of type 'weapon' are made by the game "
                  "and have no row",
                  "content/items/potions.yaml:6: 'sword': field 'rarity' must be above 0, not 0",
                  "content/items/potions.yaml:6: 'sword': field 'value' must be above 0, not -5",
                  "content/items/potions.yaml:6: 'sword': field 'model' must be 'Models/NAME' or empty, not "
                  "'ItemModels/sword'",
                  "content/items/potions.yaml:11: 'sword': unknown field 'colour'",
                  "content/items/potions.yaml:12: 'elixir': field 'type': 'Potion' is not an item type",
                  "content/items/potions.yaml:12: 'elixir': field 'rarity' must be 1 to 5, or 100 for an artifact, "
                  "not 7",
                  "content/items/potions.yaml:12: 'elixir': field 'value' must be a whole number, not '2.5'",
                  "content/items/potions.yaml:12: 'elixir': missing field 'model'",
                  "content/items/potions.yaml:12: 'elixir': field 'stackable' must be true or false, not 'maybe'",
                  "content/items/potions.yaml:12: 'elixir': field 'json': 'amount' must be a whole number above 0, "
                  "not '0'",
                  "content/items/potions.yaml:12: 'elixir': field 'json': 'list' must be a text",
                  "content/items/potions.yaml:12: 'elixir': field 'view_rot' must be three numbers, [x, y, z] in "
                  "degrees",
                  // References are checked once every step has run.
                  "content/items/more.yaml:6: 'torch': unknown model 'lantern'",
                  "content/items/more.yaml:6: 'torch': unknown icon 'item_torch'",
                  "content/items/more.yaml:6: 'torch': unknown Japanese term 'ItemDesc/torch'",
                  "content/items/potions.yaml:6: 'sword': unknown icon 'item_sword'",
                  "content/items/potions.yaml:6: 'sword': unknown English term 'Item/sword'",
                  "content/items/potions.yaml:6: 'sword': unknown English term 'ItemDesc/sword'",
                  "content/items/potions.yaml:6: 'sword': unknown Japanese term 'Item/sword'",
                  "content/items/potions.yaml:6: 'sword': unknown Japanese term 'ItemDesc/sword'",
                  "content/items/potions.yaml:12: 'elixir': unknown icon 'item_elixir'",
                  "content/items/potions.yaml:12: 'elixir': unknown English term 'Item/elixir'",
                  "content/items/potions.yaml:12: 'elixir': unknown English term 'ItemDesc/elixir'",
                  "content/items/potions.yaml:12: 'elixir': unknown Japanese term 'Item/elixir'",
                  "content/items/potions.yaml:12: 'elixir': unknown Japanese term 'ItemDesc/elixir'",
              }));
    EXPECT_EQ(Read(catalogue()), built) << "a faulty catalogue never replaces the last good one";
}
