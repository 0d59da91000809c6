#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enum.h"

// Named, typed status values kept in the table status_effect of the status database, with a copy in memory. The
// effects the game applies live on the effect holder; of this table the game still creates it, loads it when the
// player status starts, and clears the long-sight rows when every skill is forgotten.
class StatusEffect {
  public:
    ENGINE_NESTED_ENUM(EffectType, int, hp_buff, wp_buff, longsight, poison)

    struct EffectInfo {
        std::int64_t id = 0;
        std::string name;
        EffectType effectType = EffectType::hp_buff;
        int value = 0;
        int lifetime = 0;
    };

    static constexpr std::string_view CreateTableQuery =
        "create table if not exists status_effect (id integer primary key autoincrement, name text, type string, "
        "value integer, lifetime integer)";

    // At most one row of these types, and of these names.
    static inline const std::vector<EffectType> UNIQ_EFFECT_TYPE_LIST{EffectType::longsight};
    static inline const std::vector<std::string> UNIQ_EFFECT_NAME_LIST{"physical_toughness", "mind_toughness"};

    static void MakeTable();
    // Refills the list from the table, in the order the database gives the rows. A stored type the game does not
    // know, or a number that is none, stops the load with an error.
    static void LoadAll();
    // LoadAll, then the player status recomputes its maxima.
    static void Reload();
    static void AddEffect(std::string_view name, EffectType eType, int value, int lifetime);
    static void DelEffectByNameList(const std::vector<std::string>& names);
    static void DelEffectByType(EffectType eType);
    static int GetSumValue(EffectType eType);
    static void Dump();

    static const std::vector<EffectInfo>& EffectInfoList() { return effectInfoList; }
    static bool IsEffectInfoListReady() { return isEffectInfoListReady; }

  private:
    static inline std::vector<EffectInfo> effectInfoList;
    static inline bool isEffectInfoListReady = false;
};
