#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

// Marks a scene object as showing a ring: which one, by name and storage row id. It does nothing by itself.
class Ring : public Engine::Component {
  public:
    std::string name;
    std::int64_t itemID = 0;
};
