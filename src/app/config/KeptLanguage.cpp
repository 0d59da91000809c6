/*
 * Carries the chosen language from one run to the next by its name: Save replaces the file with
 * the current name, and Load hands the file's content back to the localization.
 */
#include "app/config/KeptLanguage.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/text/Localization.h"

namespace KeptLanguage {

void Save() {
    Engine::Files::Replace(Engine::Paths::DataDir() / kFileName, Engine::Localization::CurrentName());
}

void Load() {
    auto file = Engine::Paths::DataDir() / kFileName;
    // Before the first Save there is no file, and the current language simply stays.
    if (!Engine::Files::Exists(file)) return;
    if (!Engine::Localization::SetCurrent(Engine::Files::Read(file)))
        Engine::Log::Warning("the kept language in {} is not one of the game's", file.string());
}

}  // namespace KeptLanguage
