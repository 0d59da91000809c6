#pragma once

#include <string>

#include "platform/core/Routine.h"

namespace Utility {

// The screenshot that sharing writes into the data folder.
inline constexpr const char* kShareImageName = "image.png";

// Takes a screenshot into the data folder and shares it with the text: on the desktop the text goes to the
// clipboard and the log names the picture. A failed capture ends the routine and is logged.
Engine::Routine ShareSNS(std::string msg, std::string url);

}  // namespace Utility
