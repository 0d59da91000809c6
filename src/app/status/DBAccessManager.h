#pragma once

#include "app/status/IDataAccessManager.h"

namespace Quarn::DB {

// The data access manager over the intstatus table. The game reaches it through Locator::GetDataAccessManager,
// which keeps its own instance; Instance() is the older shared one.
class DBAccessManager : public Interface::IDataAccessManager {
  public:
    static DBAccessManager& Instance();

    // Creates the table on its first call; two or more rows of the name raise an error and change nothing.
    int GetIntPlayerStatus(std::string_view paramName, int defaultValue) override;
    void UpdateIntPlayerStatus(std::string_view paramName, int value) override;

  private:
    bool isCreateStatusTableCalled_ = false;
};

}  // namespace Quarn::DB
