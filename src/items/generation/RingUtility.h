#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/G.h"
#include "items/Item.h"
#include "items/gems/Gem.h"
#include "items/lore/DataSets.h"

// Rings: equipment with attribute values and gem sockets, worn in one or two ring slots beside the weapon. Rings are
// not catalogue items, so the dictionary made here is what storage keeps. Like weapons, new rings draw from the
// shared generator alone and never seed it; chests and drops seed it before they call.
class RingUtility {
  public:
    using ItemDict = nlohmann::ordered_json;
    using EffectType = Quarn::Item::Gems::Gem::EffectType;

    // What a stored ring reads back as.
    struct RingInfo {
        std::string name;
        int rarity = 0;
        int level = 0;
        // In the order of the ring's attribute list.
        std::vector<std::pair<G::AttributeType, int>> attribute;
    };

    static constexpr std::string_view RingItemTypeString = "ring";
    static inline const std::map<int, float> RarityCorrectDict{{1, 0.6f},  {2, 0.8f},  {3, 1.0f},
                                                               {4, 1.15f}, {5, 1.35f}, {100, 1.4f}};
    static constexpr float WeekAttributeBoostRate = 1.15f;
    static constexpr std::string_view IconName = "Accessory_08";
    // The ring's own word sets, loaded at the first ring name of the run and kept.
    static std::optional<WeaponNameDataSet> WeaponNameDS;
    static std::optional<StringDataSet> CoolAdjectiveDS;

    static ItemDict GenRing(int level, int rarity);
    // (level x 2.5) x the rarity's factor, truncated; a rarity without a factor takes that of rarity 5.
    static int ChooseTotalElementCoeff(int rarity, int level);
    // One draw of the shared generator.
    static int ChooseSocketNum(int rarity);
    static std::string GenName(G::AttributeType attributeType, int rarity);
    // num distinct attributes of fire, ice, water, blow, ground, slash and thrust.
    static std::vector<G::AttributeType> GetRandomElementList(int num);
    static std::vector<std::string> GetRandomElementStringList(int num);
    static std::string RandomStrChoice(const std::vector<std::string>& texts);
    // One of the ring models; the arguments choose nothing.
    static std::string ChoiceModel(int level, int rarity, G::AttributeType attributeType);

    // One ring below player level 10, then two.
    static int GetEquipableNum(int playerLevel);

    // The record of a stored ring. A ring whose JSON lacks a key it needs, or holds a value that does not parse,
    // throws.
    static RingInfo GetRingInfo(const Quarn::Item::Item::ItemInfo& itemInfo);
    // The same of a ring's dictionary; its rarity is given apart, as the item info holds it.
    static RingInfo GetRingInfo(const ItemDict& ringDict, int rarity);
    // "<color=white> " and, per attribute, its sprite, five blanks and its value, for the ring's row in item lists.
    static std::string GenRingAdditionalInfo4ItemNode(const Quarn::Item::Item::ItemInfo& itemInfo);
    static std::string GenRingAdditionalInfo4ItemNode(const RingInfo& ring);
    // The gem effects of the sockets, in socket order, up to the first socket that is missing.
    static std::vector<EffectType> GetEffectTypes(const ItemDict& itemDict);
    // The same of the owned item with that storage id.
    static std::vector<EffectType> GetEffectTypes(int itemID);
    // Whether a ring in the ring slots carries the effect.
    static bool IsEquipedSpecificEffectRing(EffectType effectType);
};
