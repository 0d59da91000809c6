#pragma once

#include <string_view>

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
};
