/*
 * Loads and saves numbers in the intstatus table by key. The KeyName forms make sure that the
 * table exists, turn the key into its name and go on to the text forms, which leave the SQL to
 * IntStatusTable.
 */
#include "app/status/SQLiteIntStatusRepository.h"

#include "app/db/DBHelper.h"
#include "app/status/IntStatusTable.h"

namespace Quarn::Models::IntStatus {

int SQLiteIntStatusRepository::Load(KeyName key, int defaultValue) {
    CreateStatusTable();
    // The name is text, so this picks the string_view overload and does not call itself.
    return Load(Engine::EnumName(key), defaultValue);
}

bool SQLiteIntStatusRepository::Save(KeyName key, int value) {
    CreateStatusTable();
    return Save(Engine::EnumName(key), value);
}

int SQLiteIntStatusRepository::Load(std::string_view key, int defaultValue) {
    return IntStatusTable::LoadOrInsert(key, defaultValue, "レコード数が２つ以上あります");
}

bool SQLiteIntStatusRepository::Save(std::string_view key, int value) {
    // Choosing between update and insert keeps one row per name; a second row would make Load
    // throw.
    if (HasRecord(key))
        IntStatusTable::Update(key, value);
    else
        IntStatusTable::Insert(key, value);
    return true;
}

bool SQLiteIntStatusRepository::HasRecord(std::string_view key) {
    return IntStatusTable::HasRecord(key);
}

void SQLiteIntStatusRepository::Delete(std::string_view key) {
    CreateStatusTable();
    // After this, the next Load of the name stores its default anew.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from intstatus where name = ?", {key});
}

void SQLiteIntStatusRepository::CreateStatusTable() {
    if (alreadyTryCreateTable_) return;
    IntStatusTable::CreateTable();
    alreadyTryCreateTable_ = true;
}

}  // namespace Quarn::Models::IntStatus
