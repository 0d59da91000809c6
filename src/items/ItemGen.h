#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/G.h"
#include "items/crops/CropTable.h"
#include "items/generation/MapMaterialKinds.h"
#include "items/lore/DataSets.h"
#include "platform/core/Component.h"

// The item factory: every item that enters the game is first built here as an item dictionary (text keys, every
// scalar value a text): a catalogue item by name, a random weapon, a seed, a crop, an enemy's drop, a gathered
// material, fertilizer, money or rare stones. It also owns the attack formula that growth, the whetstone and the
// forge reuse.
//
// Randomness comes from the shared generator alone, which the factory never seeds: chests, drops and fields seed it
// before they call, so the number and order of the draws of every operation belong to its contract.
class ItemGen : public Engine::Component {
  public:
    using ItemDict = nlohmann::ordered_json;
    using CropType = Quarn::Field::CropTable::CropType;

    static constexpr float WeekAttributeBoostRate = 1.15f;
    static constexpr std::string_view kItemModelDir = "ItemModels";
    static constexpr float WeaponRandomCorrectMin = 0.7f;
    static constexpr float WeaponRandomCorrectMax = 1.5f;
    // Every weapon type takes the sword's base attack: the table has no other entry.
    static inline const std::map<std::string, int, std::less<>> weaponBaseAttackDict{{"sword", 8}};
    static inline const std::map<int, float> RarityCorrectDict{{1, 0.85f}, {2, 0.9f},  {3, 1.0f},  {4, 1.15f},
                                                               {5, 1.35f}, {6, 1.75f}, {100, 1.4f}};
    // The word sets of weapon names, loaded at the first name of the run in the language of that moment and kept.
    static std::optional<WeaponNameDataSet> gWeaponNameDS;
    static std::optional<StringDataSet> gCoolAdjectiveDS;

    // The scene's factory on the "Manager" object, found again once the cached one has gone with its scene.
    static ItemGen* Instance();

    // The catalogue item of that name; "mme_provider", which the catalogue lacks, is the mana provider. Any other
    // name the catalogue lacks throws std::invalid_argument.
    static ItemDict GenItemDictByName(std::string_view name);
    // The catalogue row as a dictionary, or nothing.
    static std::optional<ItemDict> QueryItemDictFromDB(std::string_view name);

    // A random weapon. The rarity must be 1 to 5 or 100.
    static ItemDict GenWeapon(int level, int rarity);
    // factor x (((level x 0.65) x base) x the rarity's correction), each product in single precision, truncated.
    // Without forcedFactor the factor is drawn between WeaponRandomCorrectMin and WeaponRandomCorrectMax. A weapon
    // type without a base attack (or none) counts as a sword; a rarity without a correction is std::out_of_range.
    static int DecideWeaponAttack(const std::optional<std::string>& weaponType, int level, int rarity,
                                  std::optional<float> forcedFactor = std::nullopt);
    static std::string GenWeaponName(G::WeaponType type, G::AttributeType attribute, int rarity,
                                     std::string_view language);

    // The steps of a weapon.
    static int ChoseEelementNum(int rarity);
    static std::vector<G::AttributeType> GetRandomElementList(int num);
    static std::vector<std::string> GetRandomElementStringList(int num);
    static int ChooseElementCoeff(std::string_view elementName, G::WeaponType weaponType);
    static int ChooseWeaponAttrbCoeff(G::WeaponType weaponType, int elementNum);
    static G::WeaponType ChoiceWeaponType();
    static std::string ChoiceWeaponModel(int level, int rarity, G::AttributeType attribute, G::WeaponType weaponType);
    static std::string RandomStrChoice(const std::vector<std::string>& texts);
    static G::AttributeType ChoiceAttributeType();

    // A chest, dungeon or house seed (random is a chest seed); the attribute plays no part. Crop seeds come from
    // GenCropSeed: any other seed type throws.
    static ItemDict GenSeed(int level, int rarity, G::AttributeType attribute, G::SeedType seedType);
    // random draws one of carrot, water_melon, broccoli, corn and pumpkin.
    static ItemDict GenCropSeed(int level, int rarity, int quality, CropType cropType);
    static ItemDict GenCrop(int level, int rarity, int quality, CropType cropType);

    // The material an enemy of that type drops.
    static ItemDict GenMaterial(int itemLevel, int rarity, G::EnemyType enemyType);
    // The material gathered from a world-map material of that kind; level and rarity play no part.
    ItemDict GenMapMaterial(int level, int rarity, MapMaterialKinds::Type materialType) const;
    static ItemDict GenFertilizerAtRandom();
    ItemDict GenRecipeBook() const;

    static ItemDict GenMoney(int itemLevel, int rarity, float rateCorrection);
    static ItemDict GenMoney(int amount, float rateCorrection);
    static ItemDict GenRareStone(int amount);
};

// A scene marker without behaviour.
class SeedItemGen : public Engine::Component {};
