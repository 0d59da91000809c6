#include "field/FieldDB.h"

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"

void FieldDB::CreateTable() {
    const std::string db = DBHelper::FieldDBPath();
    if (DBHelper::HasTable(db, "field")) return;
    DBTransaction transaction(db);
    DBHelper::ExeQuery(db, CreateTableQuery);
    DBHelper::ExeQuery(db, CreateIndexQuery);
    transaction.Commit();
}
