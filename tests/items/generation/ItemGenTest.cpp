/*
 * Checks the item factory: weapons, catalogue items, seeds, crops, enemy and map materials, money
 * and rare stones. Most tests seed Random::Global(), call a generator and compare the JSON it
 * returns, either whole against a worked result or as a set collected over many seeds. Where later
 * items depend on how much randomness was used, the generator's state is compared as well. Numbers
 * inside the items are strings, so they are compared as text or converted first. Tests that reach
 * the catalogue create it themselves.
 */
#include <nlohmann/json.hpp>

#include "items/generation/GenerationTest.h"
#include "items/kinds/MMEProvider.h"
#include "platform/core/Object.h"

namespace {

using Json = nlohmann::ordered_json;
using Week = GameTime::Week;

// Gives a separate generator that has made the stated number of draws from the seed. Comparing its
// state with the global one shows exactly how many draws an item took, which the item alone cannot
// show.
Engine::Random After(std::int32_t seed, int draws) {
    Engine::Random r(seed);
    for (int i = 0; i < draws; ++i) r.NextU32();
    return r;
}

class ItemGenTest : public GenerationTest {};

// The rows also fix the edges: a missing type gives the same attack as a sword or an axe, and
// level 0 gives 0 and not an error.
TEST_F(ItemGenTest, WeaponAttackInSinglePrecision) {
    struct Case {
        std::optional<std::string> type;
        int level;
        int rarity;
        float factor;
        int attack;
    };
    // 10 x 0.65 is 6.5 in single precision, 52 x 1.0 stays 52; a wider product would give 51.
    for (const auto& c : {Case{"sword", 10, 3, 1.0f, 52}, Case{"sword", 1, 1, 0.7f, 3}, Case{"axe", 10, 3, 1.0f, 52},
                          Case{std::nullopt, 10, 3, 1.0f, 52}, Case{"sword", 0, 5, 1.5f, 0},
                          Case{"wand", 10, 5, 1.5f, 105}, Case{"sword", 24, 100, 1.2f, 209}})
        EXPECT_EQ(ItemGen::DecideWeaponAttack(c.type, c.level, c.rarity, c.factor), c.attack)
            << c.type.value_or("none") << " " << c.level << " " << c.rarity << " " << c.factor;
    // Rarity is a precondition here, unlike level. The exception is out_of_range, whereas
    // GenWeapon reports a bad rarity with invalid_argument.
    EXPECT_THROW(ItemGen::DecideWeaponAttack(std::string("sword"), 10, 0, 1.0f), std::out_of_range);
}

// Worked out with a separate implementation of the weapon's steps over the same word lists: element count, elements,
// type, name, attack, model, sockets, then the physical and element values.
TEST_F(ItemGenTest, SeededWeaponsComeOutAsWorkedOut) {
    struct Case {
        std::int32_t seed;
        int level;
        int rarity;
        Week day;
        Engine::Language language;
        const char* json;
    };
    // The attribute list puts the element before the physical attribute, and a weapon without an
    // element lists the physical one alone. In the row for seed 5 a roll of 108 becomes 140 after
    // x 1.3 and 70 after halving. In the row for seed 8 a fire value of 33 becomes 46 after x 1.4
    // and 52 after x 1.15; multiplying once by 1.61 would give 53.
    const Case cases[] = {
        {1, 10, 3, Week::light_day, Engine::Language::English,
         R"({"blow":"42","wind":"117","attribute_list":["wind","blow"],"level":"10","rarity":"3",
             "name":"Hunter's Aerial Willow Wand","type":"weapon","weapon-type":"wand","attack":"51",
             "model":"ItemModels/wand/2_1","icon":"Icons/wand","description":""})"},
        {3, 7, 4, Week::light_day, Engine::Language::English,
         R"({"socket1":"empty","socket0":"damage_up","slash":"87","water":"94","attribute_list":["water","slash"],
             "level":"7","rarity":"4","name":"Artisan's Undertow Poleaxe","type":"weapon","weapon-type":"axe",
             "attack":"34","model":"Weapon/Axe1h_22","icon":"Icons/axe","description":""})"},
        {4, 20, 100, Week::light_day, Engine::Language::English,
         R"({"socket2":"empty","socket1":"anti_heal","socket0":"specific_killer","socket0_target":"one_eye_bat",
             "blow":"28","electro":"123","attribute_list":["electro","blow"],"level":"20","rarity":"100",
             "name":"Relic Charged Baton\n<Paragon Eclipse>","type":"weapon","weapon-type":"wand","attack":"122",
             "model":"ItemModels/wand/3_3","icon":"Icons/wand","description":""})"},
        // No element: the physical value is boosted by 1.3 and, for a wand, halved.
        {5, 1, 1, Week::light_day, Engine::Language::English,
         R"({"blow":"70","attribute_list":["blow"],"level":"1","rarity":"1","name":"Dented Baton","type":"weapon",
             "weapon-type":"wand","attack":"4","model":"ItemModels/wand/1_2","icon":"Icons/wand",
             "description":""})"},
        // A wand's fire on a fire day: x 1.4, then x 1.15, each truncated.
        {8, 12, 5, Week::fire_day, Engine::Language::English,
         R"({"socket2":"empty","socket1":"empty","socket0":"empty","blow":"26","fire":"52",
             "attribute_list":["fire","blow"],"level":"12","rarity":"5",
             "name":"Forgotten Cinder Rod\n<Shattered Serenade>","type":"weapon","weapon-type":"wand",
             "attack":"82","model":"ItemModels/wand/1_2","icon":"Icons/wand","description":""})"},
        {6, 3, 2, Week::light_day, Engine::Language::Japanese,
         R"({"slash":"67","attribute_list":["slash"],"level":"3","rarity":"2","name":"使い古したブレード",
             "type":"weapon","weapon-type":"sword","attack":"16","model":"Weapon/Sword1h_01","icon":"Icons/sword",
             "description":""})"},
        // Every legend is told from seed 0.
        {2, 10, 5, Week::light_day, Engine::Language::Japanese,
         R"({"blow":"47","wind":"53","attribute_list":["wind","blow"],"level":"10","rarity":"5",
             "name":"王者の蒼天の古木の杖 契約天頂","type":"weapon","weapon-type":"wand","attack":"89",
             "model":"ItemModels/wand/3_3","icon":"Icons/wand",
             "description":"魔界の遺跡で発掘された武器。\nこの世界には存在しない物質で構成されている。"})"},
    };
    for (const auto& c : cases) {
        // The rows switch between English and Japanese, so the words have to be loaded again for
        // each of them.
        ForgetWordSets();
        SetWeekday(c.day);
        Engine::Localization::SetCurrent(c.language);
        // Seeding comes directly before the call, so that no draw can slip in between and shift
        // the whole result.
        Engine::Random::Global().InitState(c.seed);
        // An ordered_json object compares its members in sequence, so this also fixes the order in
        // which the generator writes the keys. Moving a key breaks the test even if all values
        // stay the same.
        EXPECT_EQ(ItemGen::GenWeapon(c.level, c.rarity), Json::parse(c.json)) << "seed " << c.seed;
    }
}

// Seed 5 at level 1 and rarity 1 is "Dented Baton" in the table above. Here the English words are
// already loaded when the language changes, so the words stay English but are joined in the
// Japanese manner, without a space.
TEST_F(ItemGenTest, WeaponNamesKeepTheLanguageOfTheFirstName) {
    Engine::Random::Global().InitState(6);
    ItemGen::GenWeapon(3, 2);
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    Engine::Random::Global().InitState(5);
    const std::string name = ItemGen::GenWeapon(1, 1)["name"];
    EXPECT_EQ(name, "DentedBaton") << "the words of the first name's language, written as the language now is";
}

TEST_F(ItemGenTest, WeaponElementsFollowTheRarity) {
    // The seeds are fixed, so the count is the same on every run. The tolerance further down
    // accepts from 1760 to 1880 weapons without an element out of 2000.
    int withoutElement = 0;
    for (std::int32_t seed = 0; seed < 2000; ++seed) {
        Engine::Random::Global().InitState(seed);
        Json weapon = ItemGen::GenWeapon(5, 1);
        // The physical attribute is the last name in the list, so back() finds it with or without
        // an element, and its value is stored under that name.
        const auto& list = weapon["attribute_list"];
        ASSERT_LE(list.size(), 2u);
        if (list.size() == 1) ++withoutElement;
        EXPECT_EQ(weapon["description"], "");
        // 50 to 119, boosted by 1.3 without an element, halved for a wand.
        const int physical = std::stoi(weapon[list.back().get<std::string>()].get<std::string>());
        const bool wand = weapon["weapon-type"] == "wand";
        // The boosted limits are 50 x 1.3 = 65 and 119 x 1.3 = 154.7, cut to 154. Integer halving
        // for a wand then gives 32 to 77, or 25 to 59 when there is an element.
        const auto [low, high] = list.size() == 1 ? std::pair{65, 154} : std::pair{50, 119};
        EXPECT_GE(physical, wand ? low / 2 : low) << "seed " << seed;
        EXPECT_LE(physical, wand ? high / 2 : high) << "seed " << seed;
    }
    EXPECT_NEAR(withoutElement / 2000.0, 0.91, 0.03);
    // These values lie just outside the accepted ones: 6 follows 5, and 99 and 101 surround the
    // special rarity 100.
    for (int rarity : {-1, 6, 99, 101}) EXPECT_THROW(ItemGen::GenWeapon(1, rarity), std::invalid_argument);
}

TEST_F(ItemGenTest, NamedItemsComeFromTheCatalogue) {
    // This has to come before MakeCatalogue, as it checks that a lookup without a table yields
    // nullopt and does not throw.
    EXPECT_EQ(ItemGen::QueryItemDictFromDB("wood"), std::nullopt) << "no catalogue yet";
    MakeCatalogue();
    Json wood = ItemGen::GenItemDictByName("wood");
    EXPECT_EQ(wood, Json::parse(R"({"name":"wood","type":"material","rarity":"2","value":"10",
        "model":"ItemModels/wood","icon":"Icons/item_wood","stackable":"1","json":"","view_fov":"",
        "view_rot_x":"","view_rot_y":"","view_rot_z":""})"));
    // This name has no row in the catalogue; the factory answers it with the item that MMEProvider
    // builds.
    EXPECT_EQ(ItemGen::GenItemDictByName("mme_provider"), MMEProvider::GenItemDict());
    EXPECT_EQ(ItemGen::GenItemDictByName("mme_provider")["type"], "magick_device");
    // A try block is used because the message is checked too. The apostrophe shows that the name
    // reaches the query as plain data: the error is the one for an unknown item, with the name
    // intact.
    try {
        ItemGen::GenItemDictByName("it's-no-item");
        ADD_FAILURE() << "a name the catalogue lacks is an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "item:it's-no-item はていぎされていません");
    }
}

TEST_F(ItemGenTest, TheSceneFactoryIsFoundAgainAfterItsScene) {
    EXPECT_EQ(ItemGen::Instance(), nullptr);
    auto& first = Engine::Object::Create("Manager").AddComponent<ItemGen>();
    EXPECT_EQ(ItemGen::Instance(), &first);
    // The reset destroys the component, so the reference first must not be used after this line.
    // Instance() has to notice the loss by itself, as nothing here tells it to forget the old
    // factory.
    Engine::World::Get().Reset();
    EXPECT_EQ(ItemGen::Instance(), nullptr) << "the cached factory went with its scene";
    auto& second = Engine::Object::Create("Manager").AddComponent<ItemGen>();
    EXPECT_EQ(ItemGen::Instance(), &second);
}

TEST_F(ItemGenTest, SeedsAndCrops) {
    // No seed is set, so the test expects a random seed type to become a chest whatever state the
    // generator is in.
    Json chest = ItemGen::GenSeed(3, 2, G::AttributeType::fire, G::SeedType::random);
    EXPECT_EQ(chest["name"], "chest_seed");
    EXPECT_EQ(chest["grow-time"], "600");
    EXPECT_EQ(chest["seed-type"], "chest");
    EXPECT_EQ(chest["model"], "ItemModels/seed/seed-item-view");
    EXPECT_EQ(chest["description"], Engine::Localization::Translate("ItemDesc/chest_seed"));
    Json house = ItemGen::GenSeed(1, 3, G::AttributeType::normal, G::SeedType::house);
    // Items are walked in the order they were inserted, so this fixes both the set of keys and
    // their sequence for a seed of the normal attribute.
    std::vector<std::string> keys;
    for (const auto& [key, value] : house.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"grow-time", "last-unixtime", "level", "rarity", "name", "type",
                                              "seed-type", "model", "icon", "description"}));
    EXPECT_EQ(ItemGen::GenSeed(1, 1, G::AttributeType::normal, G::SeedType::dungeon)["description"],
              "植えるとダンジョンが生成される魔法の種");
    // Crop seeds have their own generator, GenCropSeed, and GenSeed refuses the type.
    for (auto type : {G::SeedType::crop, G::SeedType::none})
        EXPECT_THROW(ItemGen::GenSeed(1, 1, G::AttributeType::normal, type), std::invalid_argument);

    // Comparing whole sets checks two things at once: each of the five crops turns up at least
    // once, and nothing else does. A sunflower seed is still available when asked for by type.
    std::set<std::string> drawn;
    for (std::int32_t seed = 0; seed < 300; ++seed) {
        Engine::Random::Global().InitState(seed);
        Json seedItem = ItemGen::GenCropSeed(2, 1, 100, ItemGen::CropType::random);
        drawn.insert(seedItem["crop-type"].get<std::string>());
        EXPECT_EQ(seedItem["name"], seedItem["crop-type"].get<std::string>() + "_seed");
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"broccoli", "carrot", "corn", "pumpkin", "water_melon"}))
        << "a seed drawn at random is never a sunflower";
    EXPECT_EQ(ItemGen::GenCropSeed(1, 1, 90, ItemGen::CropType::sun_flower)["grow-time"], "10800");

    Json carrot = ItemGen::GenCrop(4, 2, 110, ItemGen::CropType::carrot);
    EXPECT_EQ(carrot, Json::parse(R"({"rarity":"2","level":"4","type":"crop","quality":"110",
        "model":"Prefabs/Field/MatureCarrot","name":"carrot","crop-type":"carrot","icon":"Icons/Food_01"})"));
}

// The number of draws is part of the contract, since one draw more or less would change everything
// generated afterwards from the same seed. It varies with rarity and roll: for a slime, seed 0
// takes two draws at rarity 5 but one at rarity 1, and both end in slime_jelly. Enemies that fall
// back to mana_crystal draw nothing.
TEST_F(ItemGenTest, EnemyDropsTakeTheirDraws) {
    MakeCatalogue();
    struct Case {
        std::int32_t seed;
        int rarity;
        G::EnemyType enemy;
        const char* name;
        int draws;
    };
    using E = G::EnemyType;
    for (const auto& c : {
             Case{0, 5, E::slime, "slime_jelly", 2},
             Case{2, 5, E::slime, "slime_acid", 1},
             Case{24, 5, E::slime, "slime_acid", 2},
             Case{11, 1, E::slime, "slime_acid", 1},
             Case{0, 1, E::slime, "slime_jelly", 1},
             Case{4, 5, E::ice_lord, "eternal_snow", 2},
             Case{2, 5, E::ice_lord, "spirit_stone", 2},
             Case{24, 5, E::ice_lord, "spirit_stone", 3},
             Case{0, 5, E::ice_lord, "glass_crystal", 2},
             Case{0, 5, E::tri_fish, "monster_fish_scale", 2},
             Case{2, 5, E::tri_fish, "monster_fish_scale", 1},
             Case{0, 1, E::mouse_soldier, "hide", 1},
             Case{11, 1, E::snow_wolf_guard, "sharp_fang", 1},
             Case{0, 1, E::none, "mana_crystal", 0},
             Case{0, 5, E::ancient_dragon, "mana_crystal", 0},
         }) {
        Engine::Random::Global().InitState(c.seed);
        EXPECT_EQ(ItemGen::GenMaterial(3, c.rarity, c.enemy)["name"], c.name) << c.seed << " " << c.rarity;
        EXPECT_EQ(Engine::Random::Global().GetState(), After(c.seed, c.draws).GetState()) << c.name;
    }
}

TEST_F(ItemGenTest, MapMaterialsAndFertilizer) {
    MakeCatalogue();
    // GenMapMaterial is called on an object, and one on the stack is enough; it need not be a
    // component of the scene.
    ItemGen gen;
    using T = MapMaterialKinds::Type;
    Engine::Random::Global().InitState(9);
    EXPECT_EQ(gen.GenMapMaterial(1, 1, T::crystal_l)["name"], "mana_crystal");
    EXPECT_EQ(Engine::Random::Global().GetState(), Engine::Random(9).GetState()) << "crystals draw nothing";

    std::set<std::string> fromTrees;
    // All catalogue rows have the type material, so melody_apple shows that a tree can also give
    // an item from elsewhere. Many seeds are tried so that both outcomes occur.
    for (std::int32_t seed = 0; seed < 3000; ++seed) {
        Engine::Random::Global().InitState(seed);
        fromTrees.insert(gen.GenMapMaterial(1, 1, T::pine_tree)["type"].get<std::string>());
    }
    EXPECT_EQ(fromTrees, (std::set<std::string>{"material", "melody_apple"}));

    // A kind outside the enumeration gives a placeholder item that names the number, and no
    // exception.
    Json error = gen.GenMapMaterial(1, 1, static_cast<T>(42));
    // The raw string needs its own delimiter j, because the text contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early.
    EXPECT_EQ(error, Json::parse(R"j({"name":"エラーマテリアル(42)","description":"定義されていない素材です"})j"));
    std::set<std::string> fertilizers;
    for (std::int32_t seed = 0; seed < 200; ++seed) {
        Engine::Random::Global().InitState(seed);
        fertilizers.insert(ItemGen::GenFertilizerAtRandom()["name"].get<std::string>());
    }
    // The catalogue holds three fertilizer names, and each has to be drawn at least once.
    EXPECT_EQ(fertilizers.size(), 3u);
}

// At level 10 and rarity 3 the middle value is 2 x 3 x 4 = 24, so the amount lies between 19 and
// 28. For level 0 the logarithm is minus infinity and for level -5 it is not a number. The latter
// fails any "less than 2" comparison, yet the amount still has to be 1.
TEST_F(ItemGenTest, MoneyAndRareStones) {
    struct Case {
        std::int32_t seed;
        int level;
        int rarity;
        int amount;
    };
    // log10(level x 10) x rarity x 4 x a factor from 0.8 to 1.2, truncated; below 2 it is 1.
    for (const auto& c :
         {Case{11, 10, 3, 19}, Case{12, 1, 1, 3}, Case{13, 25, 5, 57}, Case{14, 0, 3, 1}, Case{14, -5, 3, 1}}) {
        Engine::Random::Global().InitState(c.seed);
        Json money = ItemGen::GenMoney(c.level, c.rarity, 1.0f);
        EXPECT_EQ(money["amount"], std::to_string(c.amount)) << "seed " << c.seed;
        // One draw is taken even when the level is too low for the factor to matter.
        EXPECT_EQ(Engine::Random::Global().GetState(), After(c.seed, 1).GetState());
    }
    // With two arguments the first is the amount itself, not a level, and it is multiplied by the
    // factor: 50 x 1.5 gives 75. The product 8,000,000,000 does not fit an int, so it stops at the
    // largest one.
    Json fifty = ItemGen::GenMoney(50, 1.0f);
    EXPECT_EQ(fifty["name"], "50 G");
    EXPECT_EQ(fifty["model"], "ItemModels/coin_pile");
    EXPECT_EQ(ItemGen::GenMoney(50, 1.5f)["amount"], "75");
    EXPECT_EQ(ItemGen::GenMoney(2'000'000'000, 4.0f)["amount"], std::to_string(INT32_MAX)) << "no overflow";

    Json stones = ItemGen::GenRareStone(7);
    EXPECT_EQ(stones["name"], "7 Rare stones");
    // The name is written in the language current at generation; stones, made earlier, keeps its
    // English text.
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    EXPECT_EQ(ItemGen::GenRareStone(7)["name"], "7 レアストーン");
    Engine::Localization::SetCurrent(Engine::Language::English);
    EXPECT_EQ(stones["rarity"], "5");
}

}  // namespace
