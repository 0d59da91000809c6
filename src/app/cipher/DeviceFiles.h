#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two plain files in the data folder that identify the installation and the player: "rid" (G::RandIDFileName),
// the random id made once, which is the player's identity towards the game server and whose absence marks a first
// start; and "nickname" (G::NicknameFileName). Write errors propagate.
namespace Utility {

// Writes a new random id when the file is missing; an existing one is never changed. The id is drawn from the
// system's entropy (it is the player's only credential), kept readable by the player alone, and never logged.
void TryGenRandID();
// Nothing when the file is missing.
std::optional<std::string> GetRandID();

std::optional<std::string> GetNickname();
// Stores "NoName" for nothing or the empty text.
void SetNickname(std::optional<std::string_view> nickname);

}  // namespace Utility
