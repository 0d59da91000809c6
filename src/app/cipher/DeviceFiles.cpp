/*
 * Keeps the random id and the nickname as whole files in the data folder, with no copy in memory,
 * so each getter goes to the disk. The id is written only while its file is missing, whereas the
 * nickname is replaced on every call.
 */
#include "app/cipher/DeviceFiles.h"

#include "app/config/G.h"
#include "app/random/RandomFunctions.h"
#include "app/random/SystemRandom.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"

namespace Utility {
namespace {

// Keeps a missing file (nothing) apart from an empty one (an empty text).
std::optional<std::string> ReadIfPresent(std::string_view name) {
    auto path = Engine::Paths::DataDir() / name;
    if (!Engine::Files::Exists(path)) return std::nullopt;
    return Engine::Files::Read(path);
}

}  // namespace

void TryGenRandID() {
    auto path = Engine::Paths::DataDir() / G::RandIDFileName;
    if (Engine::Files::Exists(path)) return;
    Engine::Files::ReplacePrivate(path, Quarn::SystemRandom::Text(G::RandIDLength, RandomCharSet));
}

std::optional<std::string> GetRandID() {
    return ReadIfPresent(G::RandIDFileName);
}

std::optional<std::string> GetNickname() {
    return ReadIfPresent(G::NicknameFileName);
}

void SetNickname(std::optional<std::string_view> nickname) {
    Engine::Log::Info("SetNickname");
    Engine::Log::Info("{}", nickname.value_or(""));
    // Both forms of "no name" end in the default, so this never writes an empty file.
    std::string_view stored = nickname && !nickname->empty() ? *nickname : G::DefaultNickname;
    Engine::Files::Replace(Engine::Paths::DataDir() / G::NicknameFileName, stored);
}

}  // namespace Utility
