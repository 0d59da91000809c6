#pragma once

#include <string_view>

namespace Quarn::Interface {

// The older way to the player's saved numbers, by free names ("exp", "ex_exp", "pray_skill_point").
class IDataAccessManager {
  public:
    virtual ~IDataAccessManager() = default;
    // A name never read before is stored with the default.
    virtual int GetIntPlayerStatus(std::string_view paramName, int defaultValue) = 0;
    // Changes a stored name only; its callers read it first, which stores it.
    virtual void UpdateIntPlayerStatus(std::string_view paramName, int value) = 0;
};

}  // namespace Quarn::Interface
