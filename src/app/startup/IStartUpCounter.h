#pragma once

namespace Quarn::Init {

// Counts the starts of the app's current version, so that the first start of a new version can be told.
class IStartUpCounter {
  public:
    virtual ~IStartUpCounter() = default;
    virtual int GetCurrentVersionCount() = 0;
    virtual void AddCurrentVersionCount() = 0;
};

}  // namespace Quarn::Init
