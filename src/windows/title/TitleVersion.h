#pragma once

#include <string>

// The version text of the running game ("0.1.0"), as the title shows it and the server's notices are named.
// TODO(online): the version checker's own once it is in the game.
std::string TitleVersion();
