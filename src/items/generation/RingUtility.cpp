/*
 * Generates rings as JSON dictionaries and reads stored ones back. GenRing splits a total, fixed
 * by level and rarity, over one to five attributes, then adds sockets, a name and a model. Numbers
 * are stored as text and attributes under their enum names, and the readers parse both back, so
 * the two halves must change together. The overloads that take an ItemInfo or an id turn it into a
 * dictionary first and pass it to the overload that does the work. The name sets are static and
 * shared by all calls.
 */
#include "items/generation/RingUtility.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/util/Utility.h"
#include "items/ItemResourcePath.h"
#include "items/Storage.h"
#include "items/generation/EquipmentElementChooser.h"
#include "items/lore/DataSets.h"
#include "items/lore/NameWords.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

std::optional<WeaponNameDataSet> RingUtility::WeaponNameDS;
std::optional<StringDataSet> RingUtility::CoolAdjectiveDS;

namespace {

// Enum values become dictionary keys and sprite names through this; GetRingInfo parses the same
// names back, so renaming an enumerator makes rings already stored under the old name unreadable.
std::string Name(auto value) {
    return std::string(Engine::EnumName(value));
}

}  // namespace

RingUtility::ItemDict RingUtility::GenRing(int level, int rarity) {
    // The upper bound of Range is exclusive, so this gives 1 to 5 attributes.
    const int attributeNum = Engine::Random::Global().Range(1, 6);
    const int total = ChooseTotalElementCoeff(rarity, level);
    Quarn::Item::EquipmentElementChooser chooser(total, attributeNum);
    chooser.Generate4Ring();

    ItemDict item = ItemDict::object();
    ItemDict attributeList = ItemDict::array();
    for (const auto& [type, value] : chooser.GetAttributeDict()) {
        item[Name(type)] = std::to_string(value);
        // The list tells the readers which keys of the flat dictionary are attributes, and in
        // which order; an attribute missing from it would be stored but not read back.
        attributeList.push_back(Name(type));
    }
    const int socketNum = ChooseSocketNum(rarity);
    // A ring without sockets gets no socket keys at all, which GetEffectTypes reads as an empty
    // list. Otherwise the generated entries are copied to the top level of the ring, beside its
    // attributes.
    if (socketNum > 0)
        if (auto sockets = Quarn::Item::Gems::Gem::GenSocketAndGem(socketNum, G::ItemType::ring))
            for (const auto& [key, value] : sockets->items()) item[key] = value;
    const std::string name = GenName(chooser.GetMaxAttributeType(), rarity);
    const std::string model = ChoiceModel(level, rarity, chooser.GetMaxAttributeType());
    Engine::Log::Info("{}", name);

    item["attribute_list"] = attributeList;
    item["level"] = std::to_string(level);
    item["rarity"] = std::to_string(rarity);
    item["name"] = name;
    item["type"] = std::string(RingItemTypeString);
    item["model"] = model;
    item["icon"] = "Icons/" + std::string(IconName);
    item["description"] = "";
    return item;
}

int RingUtility::ChooseTotalElementCoeff(int rarity, int level) {
    // Level 10 at rarity 4 gives 10 x 2.5 = 25, x 1.15 = 28.75, so 28. Rarity 7 has no entry and
    // takes 1.35: 33.75, so 33.
    auto found = RarityCorrectDict.find(rarity);
    const float factor = found != RarityCorrectDict.end() ? found->second : RarityCorrectDict.at(5);
    return static_cast<int>((static_cast<float>(level) * 2.5f) * factor);
}

int RingUtility::ChooseSocketNum(int rarity) {
    // Drawn before the rarity is looked at, so a rarity that can't have sockets uses up a draw too
    // and later draws of a seeded sequence keep their places. The value runs from 0 to 99.
    const int d = Engine::Random::Global().Range(0, 100);
    switch (rarity) {
        case 2:
            // 91 to 99 give a socket: 9 in 100. Rarity 3 below starts at 86: 14 in 100.
            return d > 90 ? 1 : 0;
        case 3:
            return d > 85 ? 1 : 0;
        case 4:
            // Only 99 gives two sockets, 51 to 98 give one (48 in 100), and 0 to 50 give none.
            return d > 98 ? 2 : d > 50 ? 1 : 0;
        case 5:
        case 100:
            // These rarities have at least one socket; 95 to 99 give the second, 5 in 100.
            return d >= 95 ? 2 : 1;
        default:
            return 0;
    }
}

std::string RingUtility::GenName(G::AttributeType attributeType, int rarity) {
    const std::string language = Utility::GetCurrentLanguage();
    const bool japanese = language == "Japanese";
    if (!WeaponNameDS) {
        WeaponNameDS = WeaponNameDataSet::Load(japanese ? "WeaponNameDataSet_JP" : "WeaponNameDataSet_EN");
        CoolAdjectiveDS = StringDataSet::Load(japanese ? "DataSet/CoolAdjective_JP" : "DataSet/CoolAdjective_EN");
    }
    const WeaponNameDataSet& words = *WeaponNameDS;
    // The name comes from two picks: words that depend on rarity and attribute, then a ring noun
    // from RingNameList. Join gets the language flag along with the noun.
    const NameWords name = NameWords::Draw(words, *CoolAdjectiveDS, rarity, attributeType, true);
    const std::string kind = RandomStrChoice(words.RingNameList);
    return name.Join(kind, japanese);
}

std::vector<G::AttributeType> RingUtility::GetRandomElementList(int num) {
    using A = G::AttributeType;
    std::vector<A> candidates{A::fire, A::ice, A::water, A::blow, A::ground, A::slash, A::thrust};
    // Picks are made without putting back, so more than the seven candidates can't be served.
    // Asking for all seven returns them in random order; zero or less returns an empty list.
    if (num > static_cast<int>(candidates.size()))
        throw std::invalid_argument("選択属性数が多すぎます: " + std::to_string(num));
    std::vector<A> picked;
    for (int i = 0; i < num; ++i) {
        const int at = Engine::Random::Global().Range(0, static_cast<int>(candidates.size()));
        picked.push_back(candidates[static_cast<std::size_t>(at)]);
        // Removing the pick keeps the result free of duplicates and shrinks the range of the next
        // draw, which reads the size again.
        candidates.erase(candidates.begin() + at);
    }
    return picked;
}

std::vector<std::string> RingUtility::GetRandomElementStringList(int num) {
    std::vector<std::string> names;
    for (G::AttributeType type : GetRandomElementList(num)) names.push_back(Name(type));
    return names;
}

std::string RingUtility::RandomStrChoice(const std::vector<std::string>& texts) {
    return NameWords::RandomWord(texts);
}

std::string RingUtility::ChoiceModel([[maybe_unused]] int level, [[maybe_unused]] int rarity,
                                     [[maybe_unused]] G::AttributeType attributeType) {
    return std::string(Quarn::Item::ItemResourcePath::GetRandomRingPath());
}

int RingUtility::GetEquipableNum(int playerLevel) {
    return playerLevel < 10 ? 1 : 2;
}

namespace {

RingUtility::ItemDict DictOf(const Quarn::Item::Item::ItemInfo& itemInfo) {
    auto dict = Quarn::Item::Item::GenItemDictFromItemInfo(itemInfo);
    // Turns a missing dictionary into an exception, so callers never dereference an empty
    // optional. IsEquipedSpecificEffectRing catches it and goes on to the next ring.
    if (!dict) throw std::invalid_argument("the ring " + std::to_string(itemInfo.id) + " has no dictionary");
    return *dict;
}

}  // namespace

RingUtility::RingInfo RingUtility::GetRingInfo(const Quarn::Item::Item::ItemInfo& itemInfo) {
    return GetRingInfo(DictOf(itemInfo), itemInfo.rarity);
}

std::string RingUtility::GenRingAdditionalInfo4ItemNode(const Quarn::Item::Item::ItemInfo& itemInfo) {
    return GenRingAdditionalInfo4ItemNode(GetRingInfo(itemInfo));
}

std::vector<RingUtility::EffectType> RingUtility::GetEffectTypes(int itemID) {
    return GetEffectTypes(DictOf(Quarn::Item::Item::GetOwnItemInfoByID(itemID)));
}

bool RingUtility::IsEquipedSpecificEffectRing(EffectType effectType) {
    for (int id : Storage::GetEquipRingIDList()) {
        // A slot may still name a ring that is gone, or whose stored JSON is damaged: that ring is left as it is and
        // passed over, and the other ring still counts.
        std::vector<EffectType> effects;
        try {
            effects = GetEffectTypes(id);
        } catch (const std::exception& e) {
            Engine::Log::Warning("the equipped ring {} cannot be read and is passed over: {}", id, e.what());
            continue;
        }
        for (EffectType effect : effects)
            if (effect == effectType) return true;
    }
    return false;
}

RingUtility::RingInfo RingUtility::GetRingInfo(const ItemDict& ringDict, int rarity) {
    RingInfo info;
    info.name = ringDict.at("name").get<std::string>();
    info.level = std::stoi(ringDict.at("level").get<std::string>());
    info.rarity = rarity;
    for (const auto& listed : ringDict.at("attribute_list")) {
        const std::string name = listed.get<std::string>();
        const auto type = Engine::ParseEnumOrThrow<G::AttributeType>(name);
        // Each listed name is itself a key of the ring. With "fire" in the list and "fire": "12"
        // in the dictionary, the pair (fire, 12) is added; a listed name without its own key
        // throws from at().
        info.attribute.emplace_back(type, std::stoi(ringDict.at(name).get<std::string>()));
    }
    return info;
}

std::string RingUtility::GenRingAdditionalInfo4ItemNode(const RingInfo& ring) {
    std::string text = "<color=white> ";
    for (const auto& [type, value] : ring.attribute)
        text += "<sprite name=" + Name(type) + ">     " + std::to_string(value);
    return text;
}

std::vector<RingUtility::EffectType> RingUtility::GetEffectTypes(const ItemDict& itemDict) {
    std::vector<EffectType> effects;
    for (int i = 0; i < Quarn::Item::Gems::Gem::MAXSocket(); ++i) {
        const std::string key = "socket" + std::to_string(i);
        // Sockets count up from socket0 without gaps. With socket0 and socket2 but no socket1,
        // only the first effect is returned.
        if (!itemDict.contains(key)) break;
        effects.push_back(Engine::ParseEnumOrThrow<EffectType>(itemDict.at(key).get<std::string>()));
    }
    return effects;
}
