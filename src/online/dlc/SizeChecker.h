#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::QuarnDLC {

// One size query of the download flow, on the manager's object for as long as it runs.
class SizeChecker : public Engine::Component {
  public:
    // Bytes still to fetch; unset until the query has succeeded.
    std::optional<std::int64_t> Size;
    // Unset until the query has ended.
    std::optional<bool> Success;

    Engine::Routine TryCheck(std::vector<std::string> keys);
};

}  // namespace Quarn::QuarnDLC
