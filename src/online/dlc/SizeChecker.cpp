/*
 * Waits for the size query and keeps its outcome; on failure Size stays unset, so it cannot be
 * mistaken for 0 bytes left to fetch.
 */
#include "online/dlc/SizeChecker.h"

#include <memory>

#include "online/dlc/ContentBundles.h"

namespace Quarn::QuarnDLC {

Engine::Routine SizeChecker::TryCheck(std::vector<std::string> keys) {
    auto op = std::make_shared<ContentBundles::SizeOperation>();
    co_await ContentBundles::QuerySize(std::move(keys), op);
    Success = op->success;
    if (op->success) Size = op->bytes;
}

}  // namespace Quarn::QuarnDLC
