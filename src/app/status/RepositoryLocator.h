#pragma once

#include <memory>

#include "app/status/IIntStatusRepository.h"

namespace Quarn::ServiceLocator {

// Hands out the store of the player's saved numbers; another store (a test's, a tool's) can take its place.
class RepositoryLocator {
  public:
    // The registered repository; the database one is made and registered on first use.
    static Models::IntStatus::IIntStatusRepository& GetIntStatusRepository();
    static void RegisterIntStatusRepository(std::unique_ptr<Models::IntStatus::IIntStatusRepository> repository);
};

}  // namespace Quarn::ServiceLocator
