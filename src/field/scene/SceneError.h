#pragma once

#include <stdexcept>
#include <string>

namespace Quarn::Field::Scene {

// A fault of a scene description: the message names the file, the line where it is known, and the entry.
class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quarn::Field::Scene
