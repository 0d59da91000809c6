/*
 * Passes status reads and writes by free name on to IntStatusTable.
 */
#include "app/status/DBAccessManager.h"

#include "app/status/IntStatusTable.h"

namespace Quarn::DB {

DBAccessManager& DBAccessManager::Instance() {
    static DBAccessManager instance;
    return instance;
}

int DBAccessManager::GetIntPlayerStatus(std::string_view paramName, int defaultValue) {
    if (!isCreateStatusTableCalled_) {
        IntStatusTable::CreateTable();
        // Set only after the creation returns, so if that throws, the next read tries again.
        isCreateStatusTableCalled_ = true;
    }
    return IntStatusTable::LoadOrInsert(paramName, defaultValue, "Levelレコード数が２つ以上あります");
}

void DBAccessManager::UpdateIntPlayerStatus(std::string_view paramName, int value) {
    // Unlike the read, this creates no table and relies on it being there.
    IntStatusTable::Update(paramName, value);
}

}  // namespace Quarn::DB
