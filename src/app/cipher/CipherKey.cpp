/*
 * Settles which key source the cipher works with: the configured one, else the one kept in the
 * data folder, else a fresh one that is drawn and written there. The setting and the kept file go
 * through the same check. KeySource holds nothing in memory, so each call asks the settings again
 * and, when they give no key, the file.
 */
#include "app/cipher/CipherKey.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "app/random/SystemRandom.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"

namespace Quarn::Cipher {
namespace {

// Printable ASCII without the blank, so that the text survives being written into a settings file by hand.
std::string PrintableAscii() {
    std::string chars;
    // From 33 to 126, which makes 94 characters; the loop ends at 127, which still fits a signed
    // char.
    for (char c = '!'; c <= '~'; ++c) chars.push_back(c);
    return chars;
}

// Returns the complaint, or nothing when the text is acceptable. Empty is acceptable here because
// it stands for a setting left unset.
std::optional<std::string> CheckKeySource(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (text.size() != kKeySourceLength) return "must be 70 characters";
    for (char c : text)
        if (c < '!' || c > '~') return "must hold printable ASCII characters only";
    return std::nullopt;
}

bool BuiltInServer(const Engine::Settings& settings) {
    return !settings.IsDeclared("server.host") || settings.String("server.host").empty();
}

}  // namespace

void DeclareSettings(Engine::Settings& settings) {
    settings.DeclareSecret(kKeySetting, CheckKeySource);
}

std::string KeySource() {
    auto& settings = Engine::Settings::Get();
    if (settings.IsDeclared(kKeySetting))
        if (std::string configured = settings.String(kKeySetting); !configured.empty()) return configured;
    // Thrown before the file is looked at, so a key made for the built-in server is never used
    // with a configured host.
    if (!BuiltInServer(settings))
        throw std::runtime_error("the setting cipher.key is needed to talk to the game server");

    auto file = Engine::Paths::DataDir() / kKeyFileName;
    if (Engine::Files::Exists(file)) {
        std::string kept = Engine::Files::Read(file);
        // CheckKeySource lets an empty text pass, so that case is tested apart. A damaged file
        // stops the call instead of being replaced: a new key could not read texts enciphered
        // under the old one.
        if (kept.empty() || CheckKeySource(kept))
            throw std::runtime_error(fmt::format("the kept cipher key {} is damaged", file.string()));
        return kept;
    }
    std::string made = SystemRandom::Text(kKeySourceLength, PrintableAscii());
    Engine::Files::ReplacePrivate(file, made);
    return made;
}

}  // namespace Quarn::Cipher
