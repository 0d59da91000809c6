/*
 * Keeps the one repository in a function-local static and builds the database one when a request
 * finds none.
 */
#include "app/status/RepositoryLocator.h"

#include "app/status/SQLiteIntStatusRepository.h"

namespace Quarn::ServiceLocator {

namespace {
std::unique_ptr<Models::IntStatus::IIntStatusRepository>& Registered() {
    static std::unique_ptr<Models::IntStatus::IIntStatusRepository> repository;
    return repository;
}
}  // namespace

Models::IntStatus::IIntStatusRepository& RepositoryLocator::GetIntStatusRepository() {
    auto& repository = Registered();
    if (!repository) repository = std::make_unique<Models::IntStatus::SQLiteIntStatusRepository>();
    return *repository;
}

void RepositoryLocator::RegisterIntStatusRepository(
    std::unique_ptr<Models::IntStatus::IIntStatusRepository> repository) {
    // Destroys the repository held before, so references handed out earlier must no longer be
    // used. Registering null makes the next request build the database one again.
    Registered() = std::move(repository);
}

}  // namespace Quarn::ServiceLocator
