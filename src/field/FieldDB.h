#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worldmap/entrances/FieldKinds.h"

// The store of the field records: one row per field in the table "field" of the field database, the record kept as
// JSON.
// TODO(fields): deleting fields with their files and events, the expiry at start, visits and coordinates.
class FieldDB {
  public:
    static constexpr std::string_view CreateTableQuery =
        "create table if not exists field (id integer primary key autoincrement, field_name text, json text)";
    static constexpr std::string_view CreateIndexQuery =
        "create index if not exists field_name_index on field(field_name)";
    static constexpr std::string_view CurrentVersion = "2.0.0";
    using FieldState = Quarn::Field::FieldState;

    // A field's record. Its JSON has one key per member, in this order; enumerations as numbers.
    struct FieldParam {
        std::string version;
        Quarn::Field::FieldType type = Quarn::Field::FieldType::none;
        Quarn::Field::FieldState state = Quarn::Field::FieldState::none;
        Quarn::Field::GenType genType = Quarn::Field::GenType::none;
        std::string sceneName;
        std::string fieldName;
        std::string readableName;
        // The map_object row that leads to the field; below 0 for none.
        std::int64_t mapObjID = -1;
        std::int32_t seed = 0;
        // 0 or below never; 2147483647 for a conquered field.
        std::int32_t expireTime = 0;
        std::int32_t level = 0;
        std::int32_t rarity = 0;
        std::int32_t difficulty = 0;
        std::int32_t canEnterTime = 0;
        bool unstable = false;
        std::int32_t lastSpawnTime = 0;

        std::string ToJson() const;
        // Throws on a record that cannot be read.
        static FieldParam FromJson(std::string_view json);
        bool operator==(const FieldParam&) const = default;
        // Expiring, and no longer ahead of the time given.
        bool IsExpiredAt(std::int64_t unixTime) const { return expireTime > 0 && expireTime <= unixTime; }
    };

    // Creates the table and its name index when the table is missing, whether or not the file exists: a file
    // without the table (left by a start that stopped half way) would otherwise never get one.
    static void CreateTable();

    static bool HasRecord(const std::string& fieldName);
    // The record must exist: callers ask HasRecord first.
    static FieldParam Load(const std::string& fieldName);
    static std::optional<FieldParam> TryLoad(const std::string& fieldName);
    static std::vector<FieldParam> LoadAll();
    // Rewrites the record when there is one, else inserts it.
    static void Save(const std::string& fieldName, const FieldParam& param);
    static void UpdateFieldParam(const std::string& fieldName, const FieldParam& param);
    static void Insert(const std::string& fieldName, const FieldParam& param);
};
