#pragma once

#include "app/status/KeyName.h"

namespace Quarn::Models::IntStatus {

// Where the player's saved numbers are kept. A status that has never been stored reads as the caller's default and
// is stored with it, so that it exists from its first read on.
class IIntStatusRepository {
  public:
    virtual ~IIntStatusRepository() = default;
    virtual int Load(KeyName key, int defaultValue) = 0;
    virtual bool Save(KeyName key, int value) = 0;
    virtual void PrepareForFirstUse() = 0;
};

}  // namespace Quarn::Models::IntStatus
