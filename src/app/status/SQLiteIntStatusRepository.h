#pragma once

#include <string_view>

#include "app/status/IIntStatusRepository.h"

namespace Quarn::Models::IntStatus {

// The saved numbers in the intstatus table of the status database, one row per name. The KeyName forms create the
// table on their first use by this object; the text forms expect it to exist.
class SQLiteIntStatusRepository : public IIntStatusRepository {
  public:
    static constexpr std::string_view CreateTableQuery =
        "create table if not exists intstatus (id integer primary key autoincrement, name text, value integer)";

    int Load(KeyName key, int defaultValue) override;
    bool Save(KeyName key, int value) override;
    void PrepareForFirstUse() override { CreateStatusTable(); }

    // Throws when the name has two or more rows; changes nothing then.
    int Load(std::string_view key, int defaultValue);
    bool Save(std::string_view key, int value);
    bool HasRecord(std::string_view key);
    void Delete(std::string_view key);
    void CreateStatusTable();

  private:
    bool alreadyTryCreateTable_ = false;
};

}  // namespace Quarn::Models::IntStatus
