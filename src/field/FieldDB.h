#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"

// The store of the field records: one row per field in the table "field" of the field database.
// TODO(fields): the record, its reads and writes and the expiry come with the fields.
class FieldDB {
  public:
    static constexpr std::string_view CreateTableQuery =
        "create table if not exists field (id integer primary key autoincrement, field_name text, json text)";
    static constexpr std::string_view CreateIndexQuery =
        "create index if not exists field_name_index on field(field_name)";

    // Creates the table and its name index when the table is missing, whether or not the file exists: a file
    // without the table (left by a start that stopped half way) would otherwise never get one.
    static void CreateTable();

    ENGINE_NESTED_ENUM(FieldState, int, none, share, own, cleared, abandon_by_player)

    // One field's record, stored as the row's JSON under these names.
    // TODO(fields): the rest of the record.
    struct FieldParam {
        std::string sceneName;
        std::string fieldName;
        FieldState state = FieldState::none;
        int expireTime = 0;  // Unix seconds; 0 or less: never
        std::int64_t mapObjID = 0;
        int level = 0;
        // Expiring, and no longer ahead of the time given.
        bool IsExpiredAt(std::int64_t unixTime) const { return expireTime > 0 && expireTime <= unixTime; }
    };

    static bool HasRecord(std::string_view fieldName);
    // The first row of that name; a name without a row is std::out_of_range.
    static FieldParam Load(std::string_view fieldName);
};
