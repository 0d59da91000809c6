#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/Localization.h"

namespace Engine::TermFile {

using Sink = std::function<void(Language, std::string term, std::string text)>;

// The category of a term file at `relative` under the terms folder: its path without the extension, so that
// terms/ui/shop.yaml holds "ui/shop/...", and without a further part of the name, so that terms/Item.generated.yaml
// adds to "Item/...". The top-level file "bare.yaml" holds the few terms that have no category
// ("NotEnoughWP"): its category is empty.
std::string CategoryOf(const std::filesystem::path& relative);

// Reads one term file whose terms all belong to `category` (none when empty); returns the problems, each naming file
// and entry.
std::vector<std::string> Read(const std::filesystem::path& file, const std::string& category, const Sink& sink);

// The language of a code used in term files ("en", "ja").
std::optional<Language> LanguageOfCode(std::string_view code);

}  // namespace Engine::TermFile
