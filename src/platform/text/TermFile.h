#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/Localization.h"

namespace Engine::TermFile {

using Sink = std::function<void(Language, std::string term, std::string text)>;

// Reads one term file whose terms all belong to `category`; returns the problems, each naming file and entry.
std::vector<std::string> Read(const std::filesystem::path& file, const std::string& category, const Sink& sink);

// The language of a code used in term files ("en", "ja").
std::optional<Language> LanguageOfCode(std::string_view code);

}  // namespace Engine::TermFile
