/*
 * Stores status rows in the database and mirrors them in a static list. The methods that add or
 * delete write to the table first and then call Reload, which refills the list and has the player
 * status recompute. GetSumValue answers from the list and loads it on first use.
 */
#include "player/effects/StatusEffect.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"

namespace {

// The whole text must be a number that fits T: "12" passes, while "", " 12", "12a" and an
// overflowing value throw.
template <class T>
T ParseNumber(const std::string& text, std::string_view column) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("status_effect: " + std::string(column) + " is not a number: " + text);
    return value;
}

}  // namespace

void StatusEffect::MakeTable() {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), CreateTableQuery);
}

void StatusEffect::LoadAll() {
    effectInfoList.clear();
    auto cells = DBHelper::Read(DBHelper::StatusDBPath(), "select id, name, type, value, lifetime from status_effect");
    // The cells come as one flat list, five to a row in the order of the select. Ten cells give
    // rows at 0 and 5; an incomplete tail would be left out.
    for (std::size_t i = 0; i + 5 <= cells.size(); i += 5) {
        EffectInfo info;
        info.id = ParseNumber<std::int64_t>(cells[i], "id");
        info.name = cells[i + 1];
        info.effectType = Engine::ParseEnumOrThrow<EffectType>(cells[i + 2]);
        info.value = ParseNumber<int>(cells[i + 3], "value");
        info.lifetime = ParseNumber<int>(cells[i + 4], "lifetime");
        effectInfoList.push_back(std::move(info));
    }
    // Set last, so a first load that throws leaves the flag false and the next GetSumValue tries
    // again.
    isEffectInfoListReady = true;
}

void StatusEffect::Reload() {
    LoadAll();
    Engine::Object* manager = Utility::GetManager();
    if (PlayerManager* player = manager ? manager->GetComponent<PlayerManager>() : nullptr)
        player->UpdateStatusEffect(true);
}

void StatusEffect::AddEffect(std::string_view name, EffectType eType, int value, int lifetime) {
    const std::string db = DBHelper::StatusDBPath();
    // Adding a longsight row replaces the earlier ones whatever their name, and adding
    // "mind_toughness" replaces rows of that name whatever their type. Other rows pile up, even
    // with equal name and type.
    if (std::find(UNIQ_EFFECT_TYPE_LIST.begin(), UNIQ_EFFECT_TYPE_LIST.end(), eType) != UNIQ_EFFECT_TYPE_LIST.end())
        DBHelper::ExeQuery(db, "delete from status_effect where type = ?", {Engine::EnumName(eType)});
    if (std::find(UNIQ_EFFECT_NAME_LIST.begin(), UNIQ_EFFECT_NAME_LIST.end(), name) != UNIQ_EFFECT_NAME_LIST.end())
        DBHelper::ExeQuery(db, "delete from status_effect where name = ?", {name});
    DBHelper::ExeQuery(db, "insert into status_effect (name, type, value, lifetime) values (?, ?, ?, ?)",
                       {name, Engine::EnumName(eType), value, lifetime});
    Reload();
}

void StatusEffect::DelEffectByNameList(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from status_effect where name = ?", {name});
    // One reload after the whole batch is enough; it also runs for an empty list.
    Reload();
}

void StatusEffect::DelEffectByType(EffectType eType) {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from status_effect where type = ?", {Engine::EnumName(eType)});
    Reload();
}

// Two hp_buff rows of 5 and 3 give 8, and no matching row gives 0. The lifetime is not looked at.
int StatusEffect::GetSumValue(EffectType eType) {
    if (!isEffectInfoListReady) LoadAll();
    int sum = 0;
    for (const EffectInfo& info : effectInfoList)
        if (info.effectType == eType) sum += info.value;
    return sum;
}

void StatusEffect::Dump() {
    for (const EffectInfo& info : effectInfoList) Engine::Log::Info("status effect {}", info.name);
}
