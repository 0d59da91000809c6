#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/status/IDataAccessManager.h"
#include "battle/BattleManager.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "items/heartcoins/HeartCoin.h"
#include "items/heartcoins/TransactionService.h"
#include "platform/app/PositionOverride.h"
#include "platform/core/Enum.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "player/PlayerEXP.h"
#include "player/PlayerManager.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"
#include "worldmap/spawner/MapItemGen.h"
#include "worldmap/spawner/MapPosition.h"

namespace Driver {

namespace {

using json = nlohmann::ordered_json;

// name and count of every row of a place, as stored (in the main storage, or in a field's).
json Place(std::string_view place, const std::string& db = DBHelper::StorageDBPath()) {
    json items = json::object();
    if (!DBHelper::HasTable(db, "storage")) return items;
    for (const auto& row : DBHelper::Read(db,
                                          "select name, sum(num) from storage where place = ? group by name "
                                          "order by min(id)",
                                          {place}, 2))
        items[row[0]] = std::stoi(row[1]);
    return items;
}

// The name of the weapon in hand, or nothing.
std::string WeaponName() {
    const int id = Storage::GetWeaponID();
    if (id < 0 || !DBHelper::HasTable(DBHelper::StorageDBPath(), "storage")) return "";
    auto rows = DBHelper::Read(DBHelper::StorageDBPath(), "select name from storage where id = ?", {id}, 1);
    return rows.empty() ? "" : rows[0][0];
}

// Planted seeds of a kind on the map.
int Plants(std::string_view seedType) {
    if (!DBHelper::HasTable(DBHelper::PlantDBPath(), "plant")) return 0;
    return static_cast<int>(
        DBHelper::Count(DBHelper::PlantDBPath(), "select count(*) from plant where seed_type = ?", {seedType}));
}

json Skills() {
    json skills = json::object();
    if (!DBHelper::HasTable(DBHelper::StatusDBPath(), "skill")) return skills;
    for (const auto& row : DBHelper::Read(DBHelper::StatusDBPath(), "select name, level from skill order by id", {}, 2))
        skills[row[0]] = std::stoi(row[1]);
    return skills;
}

std::string Text(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::string ScriptRunner::Player(const Command& c) {
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return ErrorAnswer("the scene has no player");
    json status{{"level", player->PlayerLevel()},
                {"exp", player->EXP()},
                {"hp", player->HP()},
                {"max_hp", player->MaxHP()},
                {"wp", player->WP()},
                {"max_wp", player->MaxWP()},
                {"hunger", player->Hunger()},
                {"stun", player->Stun()},
                {"money", player->Money()},
                {"rare_stone", player->RareStone()},
                {"virtue", player->VirtureValue()},
                {"weight", player->Weight()},
                {"skill_points", player->GetRemainSkillPoint()},
                {"weapon", WeaponName()},
                {"house_plants", Plants("house")},
                {"heart_coin", Quarn::Item::HeartCoins::TransactionService().GetCurrentCoinFromRepository().Value()},
                {"ex_exp", player->ExEXP()}};
    // Where the figure stands on the map (metres east and north of the middle of the world) and the device's fix.
    json where = json::object();
    if (Engine::Object* avatar = player->AvatarTransform()) {
        const glm::vec3 at = avatar->Position();
        where["east"] = std::round(static_cast<double>(at.x) * 10.0) / 10.0;
        where["north"] = std::round(static_cast<double>(at.z) * 10.0) / 10.0;
    }
    if (auto* location = Engine::LocationManager::Find(); location && location->HasLocation()) {
        where["latitude"] = location->CurrentLocation().latitude;
        where["longitude"] = location->CurrentLocation().longitude;
    }
    json fields{{"status", status},
                {"avatar", where},
                {"skills", Skills()},
                {"inventory", Place("inventory")},
                {"house_storage", Place("house_storage")}};
    // What the player carries in a dungeon that is not theirs, kept in the field's own storage.
    if (Quarn::Field::FieldManager::Instance())
        fields["carried"] = Place("inventory", Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false));
    // A check names a status, "flag.NAME" (its value, or none), "item.NAME", "house.NAME" or "carried.NAME" (a skill or
    // item that is not there counts as 0), or "skills", "items" or "carried", the number of learned skills, of
    // different items in the inventory or of different items carried in the field.
    for (const auto& [key, expected] : c.checks) {
        std::string actual;
        if (key.starts_with("skill."))
            actual = Text(fields["skills"].value(key.substr(6), json(0)));
        else if (key.starts_with("item."))
            actual = Text(fields["inventory"].value(key.substr(5), json(0)));
        else if (key.starts_with("house."))
            actual = Text(fields["house_storage"].value(key.substr(6), json(0)));
        else if (key.starts_with("carried."))
            actual = Text(fields.value("carried", json::object()).value(key.substr(8), json(0)));
        else if (key.starts_with("flag."))
            actual = Flag::Check(key.substr(5)) ? std::to_string(Flag::GetValue(key.substr(5))) : "none";
        else if (key == "carried")
            actual = std::to_string(fields.value("carried", json::object()).size());
        else if (key == "items")
            actual = std::to_string(fields["inventory"].size());
        else if (key == "skills")
            actual = std::to_string(fields["skills"].size());
        else if (status.contains(key))
            actual = Text(status[key]);
        else
            return ErrorAnswer(fmt::format("the player has no \"{}\"", key));
        if (actual != expected) return ErrorAnswer(fmt::format("the player's {} is {}, not {}", key, actual, expected));
    }
    return OkAnswer(fields);
}

namespace {

std::optional<int> NumberOf(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string ScriptRunner::SetBattle(const Command& c) {
    BattleManager* battle = Locator::GetBattleManager();
    if (!battle || !battle->BattleMode() || !battle->Enemy()) return ErrorAnswer("no battle runs");
    for (const auto& [key, text] : c.checks) {
        const std::optional<int> value = NumberOf(text);
        if (!value) return ErrorAnswer(fmt::format("\"{}\" is not a number", text));
        if (key == "escape") {
            battle->AddEscapeRateCorrect(*value);
        } else if (key == "enemy_hp") {
            battle->Enemy()->SetHP(*value);
            battle->UpdateEnemyHP2UI();
        } else {
            return ErrorAnswer(fmt::format("the battle's \"{}\" cannot be set", key));
        }
    }
    return OkAnswer();
}

std::string ScriptRunner::PlaceBoss(const std::string& name) {
    const auto boss = Engine::ParseEnum<G::UniqBoss>(name);
    if (!boss) return ErrorAnswer(fmt::format("no unique boss is called \"{}\"", name));
    auto* spawner = Engine::World::Get().FindObjectOfType<MapItemGen>();
    if (!spawner) return ErrorAnswer("the scene has no map");
    if (!spawner->TryCreateUniqBoss(*boss)) return ErrorAnswer("the boss could not stand there");
    return OkAnswer();
}

// Metres north of the player: close enough to talk to at once.
constexpr double kMerchantNorth = 6.0;

std::string ScriptRunner::PlaceMerchant(std::int32_t seed) {
    auto* spawner = Engine::World::Get().FindObjectOfType<MapItemGen>();
    if (!spawner) return ErrorAnswer("the scene has no map");
    std::optional<Engine::GeoPosition> here = MapPosition::Current();
    if (!here) return ErrorAnswer("the map has no position yet");
    const Engine::GeoPosition at = Engine::PositionOverride::Moved(*here, kMerchantNorth, 0.0);
    Engine::Object* merchant = spawner->TryCreateMapNPC(
        static_cast<float>(at.latitude), static_cast<float>(at.longitude), seed, MapItemGen::kNeverExpire);
    if (!merchant) return ErrorAnswer("the merchant could not stand there");
    // A merchant stands somewhere in its cell, drawn from its seed; this one stands where the script can talk to it.
    if (Engine::Object* avatar = Engine::World::Get().Find("Avatar"))
        merchant->SetPosition(avatar->Position() + glm::vec3(0.0f, 0.0f, static_cast<float>(kMerchantNorth)));
    return OkAnswer();
}

std::string ScriptRunner::SetStatus(const Command& c) {
    PlayerManager* player = PlayerManager::Instance();
    if (!player) return ErrorAnswer("the scene has no player");
    for (const auto& [key, text] : c.checks) {
        const std::optional<int> number = NumberOf(text);
        if (!number) return ErrorAnswer(fmt::format("\"{}\" is not a number", text));
        const int value = *number;
        if (key == "hp") {
            player->SetHP(value);
            player->UpdateHPRecord();
        } else if (key == "wp") {
            player->SetWP(value);
            player->UpdateWPRecord();
        } else if (key == "rare_stone") {
            player->AddRareStone(value - player->RareStone());
        } else if (key == "money") {
            player->AddMoney(value - player->Money(), true);
        } else if (key == "heart_coin") {
            Quarn::Item::HeartCoins::TransactionService().SaveCoinToRepository(
                Quarn::Item::HeartCoins::HeartCoin(value));
        } else if (key == "ex_exp") {
            player->AddExEXP(value - player->ExEXP());
        } else if (key == "last_sleep") {
            player->SetLastSleepUnixTime(value);
            player->UpdateLastSleepRecord();
        } else if (key == "exp") {
            // As if strong enemies of any level gave it, one level at a time: it goes as far as the next gate,
            // which only a unique boss opens.
            for (int before = -1; player->EXP() < value && player->EXP() != before;) {
                before = player->EXP();
                player->AddEXP(value - player->EXP(), 99, Quarn::Player::PlayerEXP::RarityCrown);
            }
        } else if (key.starts_with("flag.") && key.size() > 5) {
            // A flag of the game's own, such as the progress of a seasonal event.
            Flag::UpdateOrInsertValue(key.substr(5), value);
        } else {
            return ErrorAnswer(fmt::format("the player's \"{}\" cannot be set", key));
        }
    }
    player->Signals().allStatus();
    return OkAnswer();
}

}  // namespace Driver
