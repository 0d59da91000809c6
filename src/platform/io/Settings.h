#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// A settings file or a --set that names an unknown key or holds a bad value. The message is the one line to show
// ("settings: unknown key 'servr.host'"); the program then exits with a failing status.
class SettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The player's and the developer's settings: settings.json in the data folder, overridden by `--set KEY=VALUE` on the
// command line. Every key is declared by code with its type and default before the file is read, so a misspelt key
// is an error rather than a setting that silently does nothing. Overrides last for the run and are never saved.
class Settings {
  public:
    using Value = std::variant<bool, std::int64_t, std::string>;
    // Returns why a value is refused ("must be an .mbtiles file"), or nothing when it is accepted.
    using Validator = std::function<std::optional<std::string>(const std::string&)>;

    static Settings& Get();

    void DeclareString(std::string key, std::string fallback, Validator validator = {});
    // A text that is a secret (a key): a refusal names the key and the reason, never the value.
    void DeclareSecret(std::string key, Validator validator);
    void DeclareBool(std::string key, bool fallback);
    void DeclareInt(std::string key, std::int64_t fallback, std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX);
    // One of a fixed list of words; the default is one of them.
    void DeclareChoice(std::string key, std::string fallback, std::vector<std::string> choices);
    bool IsDeclared(std::string_view key) const;

    // Reads the file when it exists; throws SettingsError for a file that is not a JSON object, an unknown key or a
    // bad value, and leaves the settings as they were.
    void Load(const std::filesystem::path& file);
    // Applies one "KEY=VALUE" from the command line; throws SettingsError.
    void Override(std::string_view assignment);

    std::string String(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::int64_t Int(std::string_view key) const;

    // Changes the saved value (checked like a file's); Save writes every saved value to the file it was loaded from.
    void Set(std::string_view key, Value value);
    void Save() const;

    // Forgets declarations and values (tests).
    void Reset();

  private:
    enum class Kind { String, Bool, Int, Choice };
    struct Key {
        Kind kind = Kind::String;
        Value fallback;
        Validator validator;
        std::int64_t min = INT64_MIN;
        std::int64_t max = INT64_MAX;
        std::vector<std::string> choices;
        bool secret = false;
    };
    Key& Declare(std::string key, Kind kind);
    const Key& Find(std::string_view key) const;
    const Value& Current(std::string_view key) const;
    void Check(std::string_view name, const Key& key, const Value& value) const;
    Value FromText(std::string_view name, const Key& key, std::string_view text) const;

    std::map<std::string, Key, std::less<>> keys_;
    // Saved values in file order, and the run's overrides.
    std::vector<std::pair<std::string, Value>> saved_;
    std::map<std::string, Value, std::less<>> overrides_;
    std::filesystem::path file_;
};

// Declares the keys that the platform itself reads: server.host, server.data, map.tiles, location.source, developer.
void DeclarePlatformSettings(Settings& settings);

}  // namespace Engine
