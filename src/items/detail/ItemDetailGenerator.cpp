/*
 * Builds the detail text of one item as a single rich-text string. Generate is the entry point:
 * some types return a finished text at once, while the rest gather a heading or stat lines, then a
 * description, the rarity stars and the cool time. Weapons, rings and seeds get their stat lines
 * from the item's parsed JSON, whose numbers are stored as text. Weapon lines also read the
 * equipped weapon from Storage, so the same item can give a different text after the player
 * changes weapons.
 */
#include "items/detail/ItemDetailGenerator.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/config/G.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "items/CoolTimeUtil.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/artifacts/GoldGenerator.h"
#include "items/gems/Gem.h"
#include "items/kinds/ItemPack.h"
#include "items/kinds/MagickMap.h"
#include "items/kinds/MelodyApple.h"
#include "items/kinds/Torch.h"
#include "items/weapons/WeaponUtility.h"
#include "platform/core/Enum.h"
#include "platform/text/TextFormat.h"

namespace Quarn::Item {

namespace {

// Seconds a house seed rests after a harvest before it can be planted again.
constexpr std::int64_t kHouseSeedCoolTime = 30;

// at() throws when the key is missing, and get throws when the value is not a string, so a number
// stored as a real JSON number is an error too.
std::string Text(const ItemDict& info, const char* key) {
    return info.at(key).get<std::string>();
}

// std::stoi throws on text that does not start with a number.
int Number(const ItemDict& info, const std::string& key) {
    return std::stoi(info.at(key).get<std::string>());
}

// The first line of a ring's or a seed's details, in the player's language.
std::string LevelLine(const ItemDict& info) {
    return Engine::FormatText(Utility::Translate("etc/item_level", true), Text(info, "level")) + "\n";
}

}  // namespace

// std::to_string supplies the minus sign but no plus, so the plus is written by hand: -3 becomes a
// red "-3", 3 a green "+3".
std::string ItemDetailGenerator::ColoredDiff(int diff) {
    if (diff == 0) return "0";
    if (diff < 0) return "<color=red>" + std::to_string(diff) + "</color>";
    return "<color=green>+" + std::to_string(diff) + "</color>";
}

std::string ItemDetailGenerator::GenRarityStar(int rarity, const std::optional<glm::vec3>& c) {
    // The default works out as FFEB04, since 0.92156863 * 255 is 235 and 0.015686275 * 255 is 4.
    const glm::vec3 colour = c.value_or(glm::vec3(1.0f, 0.92156863f, 0.015686275f));
    // Six hex digits and the closing null. The clamp below keeps each channel at 255 or less, so
    // two digits are enough for it.
    char hex[7];
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b));
    std::string stars;
    for (int i = 0; i < rarity; ++i) stars += "★";
    return "<color=#" + std::string(hex) + ">" + stars + "</color>";
}

std::string ItemDetailGenerator::GenWeaponDetail(const ItemDict& info) {
    const auto current = WeaponUtility::GetWeaponInfo(Storage::GetWeaponID());
    const int level = Number(info, "level");
    const int attack = Number(info, "attack");
    std::string text = Utility::Translate("etc/level", true) + " " + std::to_string(level) + "  (" +
                       ColoredDiff(level - current.level) + ")\n";
    text += Utility::Translate("etc/attack", true) + " " + std::to_string(attack) + "  (" +
            ColoredDiff(attack - current.attack) + ")\n";
    // Each name in attribute_list is also a key of the same dictionary, holding that attribute's
    // value.
    for (const auto& attribute : info.at("attribute_list")) {
        const std::string name = attribute.get<std::string>();
        const int value = Number(info, name);
        const auto type = Engine::ParseEnum<G::AttributeType>(name);
        // A name outside the enum counts as 0 on the held weapon, so its whole value shows as the
        // difference.
        const int held = type ? current.GetAttributeNum(*type) : 0;
        text += Utility::Translate("Battle/" + name) + "  " + std::to_string(value) + "  (" +
                ColoredDiff(value - held) + ")\n";
    }
    return text + Gems::Gem::GetItemGemsDesc(info, 2);
}

std::string ItemDetailGenerator::GenRingDetail(const ItemDict& info) {
    std::string text = LevelLine(info);
    const std::string gap = Utility::IsJapaneseMode() ? "" : " ";
    for (const auto& attribute : info.at("attribute_list")) {
        const std::string name = attribute.get<std::string>();
        // Called only for its exception: an unknown attribute name stops a ring's details, whereas
        // a weapon's details accept it.
        Engine::ParseEnumOrThrow<G::AttributeType>(name);
        text += Utility::Translate("Battle/" + name) + gap + Utility::Translate("Battle/resistance") + "  " +
                Text(info, name.c_str()) + "\n";
    }
    return text + Gems::Gem::GetItemGemsDesc(info, 2);
}

std::string ItemDetailGenerator::GenSeedDetail(const ItemDict& info) {
    std::string text = LevelLine(info);
    text += Utility::Translate("etc/growth_time", true) + " " +
            Utility::GenReadableSec(static_cast<std::int64_t>(Number(info, "grow-time"))) + "\n";
    if (Text(info, "seed-type") == "house") {
        // Used at 1000 and read at 1010, this is 1000 + 30 - 1010 = 20 seconds left; from 1030 on
        // it is 0 or less and the seed is available.
        const std::int64_t remain = Number(info, "last-unixtime") + kHouseSeedCoolTime - UnixTime::Now();
        // A use ahead of the clock, as the planting itself reckons it, holds the seed no longer than its cool time.
        if (remain <= 0 || remain > kHouseSeedCoolTime)
            text += Utility::Translate("etc/available", true) + "\n";
        else
            text += Utility::Translate("etc/remain_time", true) + " : " + std::to_string(remain) +
                    Utility::Translate("etc/sec", true) + "\n";
    }
    return text + "\n";
}

std::string ItemDetailGenerator::Generate(const Item::ItemInfo& itemInfo) {
    const std::string& type = itemInfo.type;
    // These three types return before the JSON is parsed, so they get no stars and no cool time.
    if (type == "equipment_flagment") return Utility::Translate("ItemDesc/equipment_flagment", true);
    if (type == "melody_apple") return MelodyApple::GenItemDetail(itemInfo);
    if (type == "decoration") return Utility::Translate("ItemDesc/decoration", true);

    // Starts as an empty dictionary rather than nullopt, so an item without JSON can go through
    // the lookups below.
    std::optional<ItemDict> info = ItemDict::object();
    if (!itemInfo.json.empty()) info = Item::GenItemDictFromItemInfo(itemInfo);
    const ItemDict empty = ItemDict::object();

    std::string text;
    if (itemInfo.rarity == ArtifactUtil::Rarity) {
        if (auto af = Engine::ParseEnum<ArtifactUtil::AF>(itemInfo.name))
            text = "<size=120%><align=\"center\">" + Utility::Translate("etc/tier") + "  " +
                   ArtifactUtil::GetTier(*af) + "</align></size>\n\n";
    }
    // A weapon, ring or seed without JSON skips its stat lines, which would throw on the missing
    // keys, and shows just the general parts.
    const bool withJson = !itemInfo.json.empty();
    if (type == "weapon" && withJson) {
        text = GenWeaponDetail(info.value_or(empty));
    } else if (type == "ring" && withJson) {
        text = GenRingDetail(info.value_or(empty));
    } else if (type == "seed" && withJson) {
        text = GenSeedDetail(info.value_or(empty));
    } else if (type == "magick_map") {
        return MagickMap::GenItemDetail(info.value_or(empty));
    } else if (type == "item_pack") {
        return ItemPack::GenItemDetail(info.value_or(empty));
    } else if (type == "gold_generator") {
        // Keeps the tier heading in front, but returns before the description, stars and cool time
        // are added.
        return text + Artifacts::GoldGenerator::GenItemDetail(itemInfo.id);
    } else if (itemInfo.name == "finite_infinite_torch") {
        return text + Torch::GenFinitInfinitTorchItemDetail(itemInfo.id);
    }

    // The item's own description wins, then the text shared by all manastones, then the one filed
    // under the item's name, such as "ItemDesc/warp_potion".
    if (info && info->contains("description") && (*info)["description"].is_string())
        text += (*info)["description"].get<std::string>();
    else if (type == "manastone")
        text += Utility::Translate("ItemDesc/manastone", true);
    else
        text += Utility::Translate("ItemDesc/" + itemInfo.name, true);

    // Rarities outside 1 to 5 get no star line.
    if (itemInfo.rarity >= 1 && itemInfo.rarity <= 5)
        text += "\n" + Utility::Translate("etc/rarity", true) + "   " + GenRarityStar(itemInfo.rarity);
    if (CoolTimeUtil::IsCoolTimeItem(itemInfo.name))
        text += CoolTimeUtil::GenCoolTimeDetail(itemInfo.name, CoolTimeUtil::Type::item);
    return text;
}

}  // namespace Quarn::Item
