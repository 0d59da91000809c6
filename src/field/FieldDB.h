#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worldmap/entrances/FieldKinds.h"

// The store of the field records: one row per field in the table "field" of the field database, the record kept as
// JSON.
class FieldDB {
  public:
    struct Coordinates {
        double latitude = 0.0;
        double longitude = 0.0;
        double altitude = 0.0;
        bool operator==(const Coordinates&) const = default;
    };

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

    // False when there is no record; else the record goes, then the field's object and storage database files with
    // the mini events of its event symbols. The second argument is not consulted.
    static bool Delete(const std::string& fieldName, bool checkEixst = false);
    // The mini events named by the event symbols of that field object database; gives their ids.
    static std::vector<std::int64_t> DeleteEventDBinFieldSymbol(const std::string& dbPath);
    // At start-up: every record whose expiry has come, except the field the saved location names. The argument is
    // not consulted.
    static void DeleteExpiredFields(bool notDeleteResumeTargetField = true);
    // The house's place for the farm and the first dungeon; the entrance's row for the others; nothing without one.
    static std::optional<Coordinates> GetCoodinatesFromMapDB(const FieldParam& param);
    // The field has been entered at least once: its object database exists.
    static bool IsVisited(const std::string& fieldName);
    static bool IsUnstable(const std::string& fieldName) { return Load(fieldName).unstable; }
    static bool IsUnstable(const FieldParam& param) { return param.unstable; }

    // Whether a field name makes a file name inside the folder "field": no separator, not "." or "..", not empty.
    static bool IsSafeFieldName(std::string_view fieldName);
    // The files of a field (data folder + "/field/"), and the file of the saved location (data folder +
    // "/location"). A name that is not safe throws std::invalid_argument, so no record leads outside the folder.
    static std::filesystem::path ObjectDBFile(const std::string& fieldName);
    static std::filesystem::path StorageDBFile(const std::string& fieldName);
    static std::filesystem::path LocationFile();
    // The field the saved location names, or nothing when there is no file or it cannot be read.
    static std::optional<std::string> ResumeTargetFieldName();

    // The built-in record of a fixed field (the farm, the first dungeon): genType unique, never expiring, shared.
    static FieldParam FixedFieldParam(Quarn::Field::FieldType type);
};
