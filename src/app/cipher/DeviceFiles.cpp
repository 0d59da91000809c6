#include "app/cipher/DeviceFiles.h"

#include "app/random/RandomFunctions.h"
#include "app/random/SystemRandom.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"

namespace Utility {
namespace {

std::optional<std::string> ReadIfPresent(const char* name) {
    auto path = Engine::Paths::DataDir() / name;
    if (!Engine::Files::Exists(path)) return std::nullopt;
    return Engine::Files::Read(path);
}

}  // namespace

void TryGenRandID() {
    auto path = Engine::Paths::DataDir() / kRandIDFileName;
    if (Engine::Files::Exists(path)) return;
    Engine::Files::ReplacePrivate(path, Quarn::SystemRandom::Text(kRandIDLength, RandomCharSet));
}

std::optional<std::string> GetRandID() {
    return ReadIfPresent(kRandIDFileName);
}

std::optional<std::string> GetNickname() {
    return ReadIfPresent(kNicknameFileName);
}

void SetNickname(std::optional<std::string_view> nickname) {
    Engine::Log::Info("SetNickname");
    Engine::Log::Info("{}", nickname.value_or(""));
    std::string_view stored = nickname && !nickname->empty() ? *nickname : kDefaultNickname;
    Engine::Files::Replace(Engine::Paths::DataDir() / kNicknameFileName, stored);
}

}  // namespace Utility
