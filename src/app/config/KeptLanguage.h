#pragma once

// The language the player chose, kept in the data folder as the file "language" holding the language's name, so that
// the next start speaks it before anything is loaded.
namespace KeptLanguage {

inline constexpr const char* kFileName = "language";

// Keeps the current language.
void Save();
// Makes the kept language current; a file naming no language of the game is logged and ignored.
void Load();

}  // namespace KeptLanguage
