#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Browser {

// Opens a web address in the system's browser, as its own program with the address as its one argument (never
// through a shell). Only http and https addresses are opened; others are refused and logged. False when refused or
// when the browser could not be started.
bool Open(std::string_view url);

// While recording (the driver, tests), addresses are kept instead of opened: nothing starts.
void SetRecording(bool on);
bool Recording();
const std::vector<std::string>& Recorded();
void ClearRecorded();

}  // namespace Engine::Browser
