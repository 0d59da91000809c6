/*
 * Makes new items as dictionaries whose values are texts: weapons, seeds, crops, drops, money and
 * rare stones. Weapons, seeds, crops and money are put together key by key, while many materials
 * and the fertilizers only draw a name and take the rest from the catalogue through
 * GenItemDictByName. Draws made here use the one global generator. No item is stored here; between
 * calls the code keeps the instance handle and the weapon word lists.
 */
#include "items/ItemGen.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/time/GameTime.h"
#include "app/util/Utility.h"
#include "items/ItemCatalog.h"
#include "items/gems/Gem.h"
#include "items/kinds/EnemyDropMaterial.h"
#include "items/kinds/MMEProvider.h"
#include "items/kinds/MelodyApple.h"
#include "items/lore/DataSets.h"
#include "items/lore/NameWords.h"
#include "items/lore/StoryMaker.h"
#include "items/weapons/usecase/WeaponModelPathGen.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

// Both lists are empty until the first weapon name is made, and GenWeaponName tests only this one
// before it reads the two, so they must be filled together.
std::optional<WeaponNameDataSet> ItemGen::gWeaponNameDS;
std::optional<StringDataSet> ItemGen::gCoolAdjectiveDS;

namespace {

using ItemDict = ItemGen::ItemDict;
using CropType = ItemGen::CropType;
using Quarn::Field::CropTable;

Engine::Random& Rng() {
    return Engine::Random::Global();
}

// An integer drawn from a to b, both included.
int Draw(int a, int b) {
    // Range leaves out its upper end for integers, hence the + 1; b must therefore stay below the
    // largest int.
    return Rng().Range(a, b + 1);
}

// A product truncated toward zero, held inside the range of an int so that no amount overflows.
int Truncate(float value) {
    // NaN compares false with both limits, so it needs its own test before the cast, which would
    // be undefined for it.
    if (std::isnan(value)) return 0;
    // As a float the largest int rounds up to 2147483648, one past the range, so >= is needed to
    // keep that value from the cast.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string Text(int value) {
    return std::to_string(value);
}

std::string Name(auto value) {
    return std::string(Engine::EnumName(value));
}

G::AttributeType PhysicalAttributeOf(G::WeaponType type) {
    return type == G::WeaponType::wand ? G::AttributeType::blow : G::AttributeType::slash;
}

std::optional<G::AttributeType> WeekElement() {
    return GameTime::WeekAttribute(GameTime::GetWeek());
}

const std::string kSeedModel = std::string(ItemGen::kItemModelDir) + "/seed/seed-item-view";
constexpr std::string_view kSeedIcon = "Icons/seed";
constexpr std::string_view kCropIcon = "Icons/Food_01";

}  // namespace

// The world is searched only while the cached handle tests empty, so later calls skip the search.
ItemGen* ItemGen::Instance() {
    static Engine::Handle<ItemGen> cached;
    if (!cached) cached = Engine::Handle<ItemGen>(Engine::World::Get().FindObjectOfType<ItemGen>());
    return cached.Get();
}

// ---- catalogue items ----

std::optional<ItemDict> ItemGen::QueryItemDictFromDB(std::string_view name) {
    auto row = Quarn::Item::ItemCatalog::Find(name);
    if (!row) return std::nullopt;
    ItemDict item = row->ToItemDict();
    item["name"] = std::string(name);
    return item;
}

// The catalogue comes first, so a row there with the name MMEProvider::ItemName replaces the
// generated item. A name known to neither throws, which means the fixed names used further down
// must exist in the catalogue.
ItemDict ItemGen::GenItemDictByName(std::string_view name) {
    if (auto item = QueryItemDictFromDB(name)) return *item;
    if (name == MMEProvider::ItemName) return MMEProvider::GenItemDict();
    throw std::invalid_argument("item:" + std::string(name) + " はていぎされていません");
}

// ---- weapons ----

ItemDict ItemGen::GenWeapon(int level, int rarity) {
    Engine::Log::Info("GenWeapon, rarity: {}", rarity);
    // The elements are drawn first because the name and the model both depend on the main one,
    // which is the first drawn, or normal when there are none.
    const int elementNum = ChoseEelementNum(rarity);
    const std::vector<G::AttributeType> elements = GetRandomElementList(elementNum);
    const G::AttributeType mainAttribute = elements.empty() ? G::AttributeType::normal : elements.front();
    const G::WeaponType type = ChoiceWeaponType();
    const std::string name = GenWeaponName(type, mainAttribute, rarity, Utility::GetCurrentLanguage());
    Engine::Log::Info("{}", name);
    const int attack = DecideWeaponAttack(std::string("sword"), level, rarity);
    const std::string model = ChoiceWeaponModel(level, rarity, mainAttribute, type);
    const G::AttributeType physical = PhysicalAttributeOf(type);

    ItemDict attributeList = ItemDict::array();
    for (G::AttributeType element : elements) attributeList.push_back(Name(element));
    attributeList.push_back(Name(physical));

    ItemDict item = ItemDict::object();
    const int socketNum = Quarn::Item::Gems::Gem::ChooseSocketNum(rarity);
    // Socket keys go in first: a key written again below keeps its place but takes the later
    // value. Without sockets, or when GenSocketAndGem gives nothing, the item has no such keys.
    if (socketNum > 0)
        if (auto sockets = Quarn::Item::Gems::Gem::GenSocketAndGem(socketNum, G::ItemType::weapon))
            for (const auto& [key, value] : sockets->items()) item[key] = value;
    const int physicalValue = ChooseWeaponAttrbCoeff(type, elementNum);
    item[Name(physical)] = Text(physicalValue);
    for (G::AttributeType element : elements) {
        const int value = ChooseElementCoeff(Name(element), type);
        item[Name(element)] = Text(value);
    }
    item["attribute_list"] = attributeList;
    item["level"] = Text(level);
    item["rarity"] = Text(rarity);
    item["name"] = name;
    item["type"] = Name(G::ItemType::weapon);
    item["weapon-type"] = Name(type);
    item["attack"] = Text(attack);
    item["model"] = model;
    item["icon"] = "Icons/" + Name(type);
    // Every legend is told from the same seed.
    item["description"] = rarity > 4 ? StoryMaker(0).MakeStory(Utility::GetCurrentLanguage()) : std::string();
    return item;
}

// One draw from 0 to 99 decides, tested from the highest count down. Rarity 4 gives two elements
// for 91 to 99 (9 percent), one for 21 to 90 (70 percent) and none for 0 to 20 (21 percent). A
// rarity not listed throws, so a new one needs its line here before GenWeapon accepts it.
int ItemGen::ChoseEelementNum(int rarity) {
    const int d = Draw(0, 99);
    if (rarity >= 0 && rarity <= 2) return d > 90 ? 1 : 0;
    if (rarity == 3) return d > 50 ? 1 : 0;
    if (rarity == 4) return d > 90 ? 2 : d > 20 ? 1 : 0;
    if (rarity == 5) return d > 95 ? 3 : d > 80 ? 2 : d > 5 ? 1 : 0;
    if (rarity == 100) return d > 85 ? 3 : d > 50 ? 2 : d > 5 ? 1 : 0;
    throw std::invalid_argument("想定外のレアリティです");
}

// Draws without repeats by removing each pick from the candidates, so no weapon has the same
// element twice. Of the four candidates, 4 returns them all in random order, 5 throws, and 0 or
// less returns an empty list.
std::vector<G::AttributeType> ItemGen::GetRandomElementList(int num) {
    std::vector<G::AttributeType> candidates{G::AttributeType::electro, G::AttributeType::fire, G::AttributeType::water,
                                             G::AttributeType::wind};
    if (num > static_cast<int>(candidates.size()))
        throw std::invalid_argument("選択属性数が多すぎます: " + std::to_string(num));
    std::vector<G::AttributeType> picked;
    for (int i = 0; i < num; ++i) {
        const int at = Draw(0, static_cast<int>(candidates.size()) - 1);
        picked.push_back(candidates[static_cast<std::size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return picked;
}

std::vector<std::string> ItemGen::GetRandomElementStringList(int num) {
    std::vector<std::string> names;
    for (G::AttributeType type : GetRandomElementList(num)) names.push_back(Name(type));
    return names;
}

// Attack is level x 0.65 x the base of the weapon type x the rarity correction x a factor, cut to
// a whole number. A forced factor replaces the random one and spends no draw, so the result is
// repeatable. A missing or unknown weapon type counts as sword, while an unknown rarity throws.
int ItemGen::DecideWeaponAttack(const std::optional<std::string>& weaponType, int level, int rarity,
                                std::optional<float> forcedFactor) {
    const float factor = forcedFactor ? *forcedFactor : Rng().Range(WeaponRandomCorrectMin, WeaponRandomCorrectMax);
    auto base = weaponBaseAttackDict.find(weaponType.value_or(""));
    if (base == weaponBaseAttackDict.end()) base = weaponBaseAttackDict.find("sword");
    auto correct = RarityCorrectDict.find(rarity);
    if (correct == RarityCorrectDict.end())
        throw std::out_of_range("no attack correction for rarity " + std::to_string(rarity));
    // Each product is rounded to single precision on its own: level 10 x 0.65 is 6.5 then, where a wider product
    // would keep 6.4999998 and lose a point of attack to the truncation.
    const float byLevel = static_cast<float>(level) * 0.65f;
    const float byBase = byLevel * static_cast<float>(base->second);
    const float byRarity = byBase * correct->second;
    return Truncate(factor * byRarity);
}

// Gives the physical value, 50 to 119. Without elements it is raised by 1.3, and a wand then keeps
// half: a draw of 119 becomes 154 without elements, and 77 on a wand.
int ItemGen::ChooseWeaponAttrbCoeff(G::WeaponType weaponType, int elementNum) {
    int v = Draw(50, 119);
    if (elementNum == 0) {
        v = Truncate(static_cast<float>(v) * 1.3f);
        Engine::Log::Info("No Element Boost: {}", v);
    }
    return weaponType == G::WeaponType::wand ? v / 2 : v;
}

// Gives an element's value, 30 to 100 before boosts. The wand's 1.4 comes before the boost for the
// week's element, and each product is cut on its own, so swapping them could change the result: 33
// on a wand is 46 before the weekly rate applies.
int ItemGen::ChooseElementCoeff(std::string_view elementName, G::WeaponType weaponType) {
    const auto weekElement = WeekElement();
    const G::AttributeType element = Engine::ParseEnumOrThrow<G::AttributeType>(elementName, true);
    int v = Draw(30, 100);
    if (weaponType == G::WeaponType::wand) v = Truncate(static_cast<float>(v) * 1.4f);
    if (weekElement && *weekElement == element) v = Truncate(static_cast<float>(v) * WeekAttributeBoostRate);
    return v;
}

G::WeaponType ItemGen::ChoiceWeaponType() {
    constexpr G::WeaponType kTypes[] = {G::WeaponType::sword, G::WeaponType::axe, G::WeaponType::wand};
    // The bounds must match the length of the array, as nothing checks the index.
    return kTypes[Draw(0, 2)];
}

std::string ItemGen::ChoiceWeaponModel(int level, int rarity, G::AttributeType attribute, G::WeaponType weaponType) {
    return Quarn::Item::Weapons::usecase::WeaponModelPathGen(level, rarity, attribute, weaponType).Create();
}

std::string ItemGen::RandomStrChoice(const std::vector<std::string>& texts) {
    return NameWords::RandomWord(texts);
}

G::AttributeType ItemGen::ChoiceAttributeType() {
    constexpr G::AttributeType kTypes[] = {G::AttributeType::dark,   G::AttributeType::electro, G::AttributeType::fire,
                                           G::AttributeType::ground, G::AttributeType::ice,     G::AttributeType::light,
                                           G::AttributeType::water};
    return kTypes[Draw(0, 6)];
}

// The words shared by all weapons are drawn by rarity and main attribute, then a noun is picked
// from the list of the weapon's type, and Join puts them together. A type without a list here
// would leave the noun empty.
std::string ItemGen::GenWeaponName(G::WeaponType type, G::AttributeType attribute, int rarity,
                                   std::string_view language) {
    if (!gWeaponNameDS) {
        const bool japanese = language == "Japanese";
        gWeaponNameDS = WeaponNameDataSet::Load(japanese ? "WeaponNameDataSet_JP" : "WeaponNameDataSet_EN");
        gCoolAdjectiveDS = StringDataSet::Load(japanese ? "DataSet/CoolAdjective_JP" : "DataSet/CoolAdjective_EN");
    }
    const WeaponNameDataSet& words = *gWeaponNameDS;
    const NameWords name = NameWords::Draw(words, *gCoolAdjectiveDS, rarity, attribute, false);
    std::string kind;
    if (type == G::WeaponType::sword) kind = RandomStrChoice(words.SwordNameList);
    if (type == G::WeaponType::axe) kind = RandomStrChoice(words.AxeNameList);
    if (type == G::WeaponType::wand) kind = RandomStrChoice(words.WandNameList);
    return name.Join(kind, language == "Japanese");
}

// ---- seeds and crops ----

ItemDict ItemGen::GenSeed(int level, int rarity, [[maybe_unused]] G::AttributeType attribute, G::SeedType seedType) {
    // random is settled before the switch, which has no case for it. A crop seed is not made here
    // and throws; GenCropSeed makes those.
    if (seedType == G::SeedType::random) seedType = G::SeedType::chest;
    std::string name;
    switch (seedType) {
        case G::SeedType::chest:
            name = "chest_seed";
            break;
        case G::SeedType::dungeon:
            name = "dungeon_seed";
            break;
        case G::SeedType::house:
            name = "house_seed";
            break;
        default:
            throw std::invalid_argument("種名実装エラー");
    }
    ItemDict item = ItemDict::object();
    if (seedType == G::SeedType::chest) item["grow-time"] = "600";
    if (seedType == G::SeedType::dungeon) item["grow-time"] = "3600";
    if (seedType == G::SeedType::house) {
        item["grow-time"] = "10";
        item["last-unixtime"] = "0";
    }
    item["level"] = Text(level);
    item["rarity"] = Text(rarity);
    item["name"] = name;
    item["type"] = Name(G::ItemType::seed);
    item["seed-type"] = Name(seedType);
    item["model"] = kSeedModel;
    item["icon"] = std::string(kSeedIcon);
    if (seedType == G::SeedType::chest) item["description"] = Utility::Translate("ItemDesc/chest_seed");
    if (seedType == G::SeedType::house) item["description"] = Utility::Translate("ItemDesc/house_seed");
    // The dungeon seed keeps the words it has always had, in every language.
    if (seedType == G::SeedType::dungeon) item["description"] = "植えるとダンジョンが生成される魔法の種";
    return item;
}

ItemDict ItemGen::GenCropSeed(int level, int rarity, int quality, CropType cropType) {
    if (cropType == CropType::random) {
        // The sunflower is only ever grown from seeds handed out as such.
        constexpr CropType kDrawn[] = {CropType::carrot, CropType::water_melon, CropType::broccoli, CropType::corn,
                                       CropType::pumpkin};
        cropType = kDrawn[Draw(0, 4)];
    }
    // at throws for a crop missing from the table, before anything is built, so a new crop needs a
    // grow time there first.
    const std::int64_t growTime = CropTable::CropGrowTimeDict.at(cropType);
    ItemDict item = ItemDict::object();
    item["grow-time"] = std::to_string(growTime);
    item["level"] = Text(level);
    item["rarity"] = Text(rarity);
    item["quality"] = Text(quality);
    item["name"] = Name(cropType) + "_seed";
    item["crop-type"] = Name(cropType);
    item["type"] = Name(G::ItemType::seed);
    item["seed-type"] = Name(G::SeedType::crop);
    item["model"] = kSeedModel;
    item["icon"] = std::string(kSeedIcon);
    return item;
}

ItemDict ItemGen::GenCrop(int level, int rarity, int quality, CropType cropType) {
    const std::string& model = CropTable::MaturedCropModelDict.at(cropType);
    ItemDict item = ItemDict::object();
    item["rarity"] = Text(rarity);
    item["level"] = Text(level);
    item["type"] = Name(G::ItemType::crop);
    item["quality"] = Text(quality);
    item["model"] = model;
    item["name"] = Name(cropType);
    item["crop-type"] = Name(cropType);
    item["icon"] = std::string(kCropIcon);
    return item;
}

// ---- materials ----

ItemDict ItemGen::GenMaterial(int itemLevel, int rarity, G::EnemyType enemyType) {
    using T = G::EnemyType;
    // Plants have their own drop maker and must leave before the switch below, which has no case
    // for them.
    if (enemyType == T::plant) return Quarn::Item::EnemyDropMaterial::Getmaterial(enemyType, rarity, itemLevel);
    const int value = static_cast<int>(enemyType);
    // tri_fish bounds the known types. A type added after it gives mana_crystal until this test is
    // moved, and one added before it without a case lands in the default branch with sharp_fang or
    // hide.
    if (enemyType == T::none || value > static_cast<int>(T::tri_fish) || value < 0) {
        Engine::Log::Warning("敵タイプに対してドロップ素材が指定されていません。暫定的にマナストーンをクリスタル");
        return GenItemDictByName("mana_crystal");
    }
    bool rare = false;
    // Rarity 5 gets two chances, 50 percent and then 5 percent of the rest, 52.5 percent in all;
    // other rarities have the 5 percent alone.
    if (rarity == 5) rare = Draw(0, 99) < 50;
    if (!rare) rare = Draw(0, 99) < 5;

    std::string name;
    switch (enemyType) {
        case T::slime:
            name = rare ? "slime_acid" : "slime_jelly";
            break;
        case T::tree_guard:
            name = rare ? "silver_log" : "big_log";
            break;
        case T::fallen_guardian:
            name = rare ? "tainted_dagger" : "other_world_book";
            break;
        case T::one_eye_bat:
            name = rare ? "bat_eye" : "bat_wing";
            break;
        case T::mushroom_monster:
            name = rare ? "rage_spore" : "laughing_spore";
            break;
        case T::rock_warrior:
            name = rare ? "spirit_stone" : "ancient_moss";
            break;
        case T::small_dragon:
            name = rare ? "child_dragon_blood" : "child_dragon_scale";
            break;
        case T::ice_lord:
            if (!rare) {
                name = "glass_crystal";
            } else {
                // A second draw splits the rare drop: one in five is eternal_snow, which at 5
                // percent rare makes 1 percent of all drops.
                const int d = Draw(0, 4);
                name = d == 0 ? "eternal_snow" : "spirit_stone";
            }
            break;
        case T::tri_fish:
            name = "monster_fish_scale";
            break;
        default:  // the mice and the snow wolves
            name = rare ? "sharp_fang" : "hide";
            break;
    }
    return GenItemDictByName(name);
}

ItemDict ItemGen::GenMapMaterial([[maybe_unused]] int level, [[maybe_unused]] int rarity,
                                 MapMaterialKinds::Type materialType) const {
    using T = MapMaterialKinds::Type;
    switch (materialType) {
        case T::crystal_s:
        case T::crystal_l:
            return GenItemDictByName("mana_crystal");
        case T::glass_crystal_s:
            return GenItemDictByName("glass_crystal");
        case T::rock: {
            const int d = Draw(0, 99);
            // 0 to 9 gives glass_crystal (10 percent), 10 to 12 mana_crystal (3 percent), the rest
            // stone.
            return GenItemDictByName(d <= 9 ? "glass_crystal" : d <= 12 ? "mana_crystal" : "stone");
        }
        case T::mushroom_b:
        case T::mushroom_l: {
            const int d = Draw(0, 99);
            return GenItemDictByName(d < 50 ? "styptic_mushroom" : d < 75 ? "strange_mushroom" : "spicy_mushroom");
        }
        case T::snow_tree: {
            // The apple has its own draw ahead of the wood, so the percentages below apply only to
            // trees that gave none.
            if (Rng().Value() <= MelodyApple::TreeDropRate) return MelodyApple::RandomGenItemAsItemDict();
            const int d = Draw(0, 99);
            // 0 is eternal_snow (1 percent), 1 to 8 silver_log (8 percent), the other 91 percent
            // wood.
            return GenItemDictByName(d == 0 ? "eternal_snow" : d <= 8 ? "silver_log" : "wood");
        }
        case T::pine_tree:
        case T::palm1:
        case T::palm2: {
            if (Rng().Value() <= MelodyApple::TreeDropRate) return MelodyApple::RandomGenItemAsItemDict();
            const int d = Draw(0, 99);
            return GenItemDictByName(d < 2 ? "silver_log" : "wood");
        }
    }
    // Reached only by a value with no case above, as each case returns. This item has a name and a
    // description but no type, rarity or model.
    ItemDict error = ItemDict::object();
    error["name"] = "エラーマテリアル(" + std::to_string(static_cast<int>(materialType)) + ")";
    error["description"] = "定義されていない素材です";
    return error;
}

ItemDict ItemGen::GenFertilizerAtRandom() {
    const int d = Draw(0, 99);
    return GenItemDictByName(d < 70 ? "grow_fertilizer" : d < 85 ? "quality_fertilizer" : "increase_fertilizer");
}

ItemDict ItemGen::GenRecipeBook() const {
    return GenItemDictByName("campfire_recipe");
}

// ---- money and rare stones ----

ItemDict ItemGen::GenMoney(int itemLevel, int rarity, float rateCorrection) {
    const float r = Rng().Range(0.8f, 1.2f);
    // A level of 0 or less has no logarithm; like any amount below 2 it gives 1 gold.
    const float byLevel = std::log10(static_cast<float>(itemLevel) * 10.0f);
    // For level 10 and rarity 3, log10(100) is 2, so the amount is 2 x 3 x 4 = 24 before the
    // spread of 0.8 to 1.2, which gives 19 to 28 gold. Level 100 only turns the 2 into 3.
    const float amount = ((byLevel * static_cast<float>(rarity)) * 4.0f) * r;
    // Written as >= so that NaN, which a negative level gives, fails the test and takes the 1 as
    // well.
    return GenMoney(amount >= 2.0f ? Truncate(amount) : 1, rateCorrection);
}

ItemDict ItemGen::GenMoney(int amount, float rateCorrection) {
    // A rate of exactly 1 skips the trip through float, which could lose units in amounts above
    // 16777216.
    if (rateCorrection != 1.0f) {
        Engine::Log::Info("Before Correcrtion {}G", amount);
        amount = Truncate(static_cast<float>(amount) * rateCorrection);
        Engine::Log::Info("After Correcrtion {}G", amount);
    }
    ItemDict item = ItemDict::object();
    item["rarity"] = "3";
    item["type"] = Name(G::ItemType::money);
    item["model"] = "ItemModels/coin_pile";
    item["name"] = Text(amount) + " G";
    item["amount"] = Text(amount);
    item["description"] = Utility::Translate("ItemDesc/money");
    return item;
}

// Takes the amount as it comes, without a draw or a rate. The count stands in the shown name and
// again as a bare number in amount, to be read without parsing the name.
ItemDict ItemGen::GenRareStone(int amount) {
    ItemDict item = ItemDict::object();
    item["rarity"] = "5";
    item["type"] = Name(G::ItemType::rare_stone);
    item["model"] = "ItemModels/rare_stone";
    item["name"] = Text(amount) + " " + Utility::Translate("Item/rare_stone", true);
    item["amount"] = Text(amount);
    item["description"] = Utility::Translate("ItemDesc/rare_stone");
    return item;
}
