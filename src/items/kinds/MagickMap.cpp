/*
 * Makes magic maps, describes them, spends their charges and opens the warp window for them. A
 * map's dictionary carries the name of its field under "field-name", and that key, not the
 * displayed name, leads to the field's record, whose state and expiry decide whether the map
 * works. Using a map and spending a charge are separate steps: Use only passes the item's id to
 * the window, while Consume lowers the stored count.
 */
#include "items/kinds/MagickMap.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "app/sound/SEPlayer.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "field/FieldDB.h"
#include "field/FieldNameHelper.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/kinds/ItemUseWindow.h"
#include "items/loot/LootManager.h"
#include "platform/text/Localization.h"
#include "ui/fields/MagickMapUI.h"

using Quarn::Item::ItemDict;

namespace {

// The line break comes first, so callers append the result directly to a text that has no trailing
// break.
std::string RedLine(const std::string& text) {
    return "\n<color=red>" + text + "</color>";
}

// Latitude and longitude of a world-map object's row, or nothing.
std::vector<std::string> MapObjectPosition(std::int64_t id) {
    // The table is looked for first, so a map database without it yields an empty result instead
    // of a failed query. Callers must check for two values before reading them.
    const std::string db = DBHelper::MapDBPath();
    if (!DBHelper::HasTable(db, "map_object")) return {};
    return DBHelper::Read(db, "select lat, lon from map_object where id = ?", {id});
}

// A map without the key yields an empty name, which callers then look up in FieldDB like any
// other.
std::string FieldNameOf(const ItemDict& itemD) {
    return Quarn::Item::Item::TextOf(itemD, "field-name").value_or("");
}

}  // namespace

// Tries the map's term in each language as a prefix, cuts out the field name between the brackets
// and rebuilds the whole in the current language. If the term were "Map", "Map <Old Mine>" would
// have a head of 5 characters and a field of 14 - 5 - 1 = 8, "Old Mine".
std::optional<std::string> MagickMap::ShownName(std::string_view storedName) {
    constexpr std::string_view kTerm = "Item/magick_map";
    constexpr std::string_view kFirstDungeonTerm = "FieldName/TestDungeon";
    if (storedName.size() < 3 || storedName.back() != '>') return std::nullopt;
    for (Engine::Language language : Engine::EnumValues<Engine::Language>()) {
        std::optional<std::string> word = Engine::Localization::Find(kTerm, language);
        // A language that lacks the term is passed over; the others can still match.
        if (!word) continue;
        const std::string head = *word + " <";
        // The length test also keeps the subtraction in the substr below from wrapping round.
        if (storedName.size() <= head.size() || !storedName.starts_with(head)) continue;
        std::string_view field = storedName.substr(head.size(), storedName.size() - head.size() - 1);
        using Quarn::Field::FieldNameHelper;
        // A field name the helper doesn't know is kept as it was stored.
        std::string shown = FieldNameHelper::InCurrentLanguage(field).value_or(std::string(field));
        // The first dungeon's map was stored with that dungeon's name as it read then.
        for (Engine::Language other : Engine::EnumValues<Engine::Language>())
            if (field == FieldNameHelper::kFirstDungeonName ||
                Engine::Localization::Find(kFirstDungeonTerm, other) == field)
                shown = Utility::Translate(kFirstDungeonTerm, true);
        return Utility::Translate(kTerm, true) + " <" + shown + ">";
    }
    return std::nullopt;
}

// The numbers are stored as text, "remain" included, and the code that reads them back expects
// that. The field is tied to the map by "field-name" alone; the readable name is for display.
ItemDict MagickMap::GenMagickMap(std::string_view fieldName, std::string_view readableName) {
    ItemDict item = ItemDict::object();
    item["field-name"] = std::string(fieldName);
    item["rarity"] = "3";
    item["remain"] = std::to_string(DefaultUseNum);
    // The " <" and ">" around the readable name are the shape ShownName takes apart, so the two
    // must change together. With no readable name the plain catalogue name is stored.
    item["name"] = readableName.empty()
                       ? std::string(Name)
                       : Utility::Translate("Item/magick_map", true) + " <" + std::string(readableName) + ">";
    item["type"] = "magick_map";
    item["model"] = std::string(ItemGen::kItemModelDir) + "/magick_map";
    item["icon"] = std::string(IconPath);
    return item;
}

bool MagickMap::GetMagickMap(int num, std::string_view fieldName, std::string_view readableName) {
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    if (!loot) return false;
    // A negative num is raised to 0 before the cast, since as an unsigned size it would become
    // enormous. Every entry is a copy of the same dictionary, with its own full set of charges.
    const std::vector<ItemDict> maps(static_cast<std::size_t>(std::max(num, 0)), GenMagickMap(fieldName, readableName));
    return loot->GetSpecificItems(maps, Quarn::Item::Loot::HowGot::quest_reward, false);
}

// The record is checked before it is loaded. Use applies the same two tests, so a change to either
// belongs in both.
bool MagickMap::IsAvailableMap(const ItemDict& itemD) {
    const std::string field = FieldNameOf(itemD);
    if (!FieldDB::HasRecord(field)) return false;
    const auto param = FieldDB::Load(field);
    return param.state != FieldDB::FieldState::abandon_by_player && !param.IsExpiredAt(UnixTime::Now());
}

// Builds the text from the top down: description, level, time left, position, state and finally
// the remaining uses. A missing field record replaces everything between the first and the last
// with one red line.
std::string MagickMap::GenItemDetail(const ItemDict& itemD) {
    std::string text = Utility::Translate("ItemDesc/magick_map", true);
    const std::string field = FieldNameOf(itemD);
    if (FieldDB::HasRecord(field)) {
        const auto param = FieldDB::Load(field);
        text += "\nLV. " + std::to_string(param.level);
        const std::int64_t now = UnixTime::Now();
        // An expiry of zero or less, or of INT32_MAX, means the field has no time limit, so no
        // countdown is shown.
        const bool expiring = param.expireTime > 0 && param.expireTime != INT32_MAX;
        // True while the field has not run out. It limits the error line below to fields that
        // should still have a world-map row; an expired one without a row is left without the
        // message.
        const bool ahead = !expiring || param.expireTime > now;
        if (expiring) {
            if (param.expireTime > now)
                text += "\n" + Utility::Translate("Field/to_disappear", true) + " " +
                        Utility::GenReadableSec(param.expireTime - now);
            else
                text += RedLine(Utility::Translate("etc/the_dungeon_dose_not_exist", true));
        }
        if (param.mapObjID > 0) {
            const auto position = MapObjectPosition(param.mapObjID);
            if (position.size() >= 2)
                text += "\n" + Utility::Translate("etc/lat", true) + ": " + position[0] + "\n" +
                        Utility::Translate("etc/lon", true) + ": " + position[1];
            else if (ahead)
                text += "\nError:There is no MapObj Record.";
        }
        switch (param.state) {
            case FieldDB::FieldState::share:
                text += "\n" + Utility::Translate("Field/not_cleared", true);
                break;
            case FieldDB::FieldState::own:
                text += "\n" + Utility::Translate("Field/conquered", true);
                break;
            case FieldDB::FieldState::cleared:
                text += "\n" + Utility::Translate("Field/cleared", true);
                break;
            case FieldDB::FieldState::abandon_by_player:
                text += RedLine(Utility::Translate("Field/abandoned", true));
                break;
            default:
                break;
        }
    } else {
        text += RedLine(Utility::Translate("etc/destination_field_not_exist", true));
    }
    text += "\n" + Utility::Translate("etc/remain", true) + " " +
            Quarn::Item::Item::TextOf(itemD, "remain").value_or("0") + " " + Utility::Translate("etc/times", true);
    return text;
}

// Lowers the count in the stored JSON, or removes one of the item when the last charge goes: "10"
// becomes "9", while "1" removes it. An item that is not found is ignored. An empty path is passed
// on to Storage unchanged.
void MagickMap::Consume(std::int64_t itemID, const std::string& dbFullPath) {
    const auto row = Storage::GetSQLDataByID(itemID, dbFullPath);
    if (!row) return;
    // With exceptions switched off, damaged text parses to a discarded value, which is_object
    // turns down, so the error thrown can name the item.
    ItemDict dict = ItemDict::parse(row->Json, nullptr, false);
    if (!dict.is_object()) throw Quarn::Item::DamagedItemError(itemID, "a magic map whose JSON is damaged");
    // A map without "remain" counts as being on its last charge, although its detail text shows 0.
    const int remain = std::stoi(Quarn::Item::Item::TextOf(dict, "remain").value_or("1"));
    if (remain <= 1) {
        Storage::SubItemByID(itemID, 1, dbFullPath);
        return;
    }
    dict["remain"] = std::to_string(remain - 1);
    Storage::UpdateItemJsonByID(itemID, dict.dump(), dbFullPath);
}

// Latitude comes before longitude, as in the query: a row of 12.5 and 40.25 ends the link with
// "?q=12.5,40.25".
std::optional<std::string> MagickMap::MapLinkOf(std::int64_t mapObjID) {
    const std::string service = G::MapURL();
    if (service.empty() || mapObjID <= 0) return std::nullopt;
    const auto position = MapObjectPosition(mapObjID);
    if (position.size() < 2) return std::nullopt;
    return service + "?q=" + position[0] + "," + position[1];
}

// Both refusals show the same message and play the same sound, but a missing record also closes
// the inventory, while an abandoned or expired field leaves it open. No charge is spent here.
void MagickMap::Use(std::int64_t itemID) {
    const auto info = Quarn::Item::Item::GetOwnItemInfoByID(itemID);
    const std::string field = Quarn::Item::Item::GetFieldFromItemInfoJson(info, "field-name").value_or("");
    auto refuse = [] {
        Utility::TransToast("etc/destination_field_not_exist");
        Quarn::Sound::SEPlayer::PlayCannotSound();
    };
    if (!FieldDB::HasRecord(field)) {
        refuse();
        Quarn::Item::ItemUseWindow::CloseInventoryOnUseItem();
        return;
    }
    const auto param = FieldDB::Load(field);
    if (param.state == FieldDB::FieldState::abandon_by_player || param.IsExpiredAt(UnixTime::Now())) {
        refuse();
        return;
    }
    // The link may be empty, so a field without a world-map position can still be opened.
    MagickMapUI::Open(field, MapLinkOf(param.mapObjID), itemID);
    Quarn::Item::ItemUseWindow::CloseInventoryOnUseItem();
}
