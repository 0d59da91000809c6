/*
 * Keeps one start count per version text in a key-value file.
 */
#include "app/startup/SaveFileStartUpCounter.h"

#include <stdexcept>

#include "platform/io/KeyValueFile.h"

namespace Quarn::Init {

SaveFileStartUpCounter::SaveFileStartUpCounter(std::string currentVersion)
    : currentVersion_(std::move(currentVersion)) {
    if (currentVersion_.empty()) throw std::invalid_argument("currentVersion must not be empty");
}

int SaveFileStartUpCounter::GetCurrentVersionCount() {
    if (!Engine::KeyValueFile::Exists(SaveFileName)) return 1;
    return Engine::KeyValueFile(SaveFileName).GetInt(currentVersion_, 1);
}

void SaveFileStartUpCounter::AddCurrentVersionCount() {
    Engine::KeyValueFile file(SaveFileName);
    // A missing entry counts from 0 here but reads as 1 above, so the first add stores 1 and the
    // count is 1 both before and after it.
    file.SetInt(currentVersion_, file.GetInt(currentVersion_, 0) + 1);
    file.Save();
}

}  // namespace Quarn::Init
