/*
 * Resolves each setting from three layers: the command-line override, then the saved value, then
 * the declared default. Declarations come first, because Load, Override, Set and the getters all
 * look the key up and refuse an unknown one. Values from the file, the command line and Set pass
 * through the same Check before they are stored, so the getters need only test the type. Bad user
 * input raises SettingsError, while a mistake in the calling code, such as a key declared twice or
 * read as the wrong type, raises std::logic_error.
 */
#include "platform/io/Settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/io/Files.h"
#include "platform/map/TileSource.h"

namespace Engine {

using Json = nlohmann::ordered_json;

namespace {

// Being noreturn, it lets the callers below end a branch with a refusal and go on as if the check
// had passed.
[[noreturn]] void Refuse(std::string_view line) {
    throw SettingsError(fmt::format("settings: {}", line));
}

// Renders a value for a refusal message: text gets quotes, numbers and booleans do not, so '5' and
// 5 can be told apart. Secrets must not be passed here.
std::string Quoted(const Settings::Value& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    return fmt::format("'{}'", std::get<std::string>(value));
}

}  // namespace

Settings& Settings::Get() {
    static Settings settings;
    return settings;
}

// The returned reference stays good while further keys are added, because map nodes do not move;
// Reset ends it. The callers fill in the rest of the key, and the default is not run through
// Check, so it must itself fit the range, choices or validator wanted.
Settings::Key& Settings::Declare(std::string key, Kind kind) {
    auto [it, fresh] = keys_.try_emplace(std::move(key));
    if (!fresh) throw std::logic_error("settings: '" + it->first + "' is declared twice");
    it->second.kind = kind;
    return it->second;
}

void Settings::DeclareString(std::string key, std::string fallback, Validator validator) {
    Key& k = Declare(std::move(key), Kind::String);
    k.fallback = std::move(fallback);
    k.validator = std::move(validator);
}

void Settings::DeclareSecret(std::string key, Validator validator) {
    Key& k = Declare(std::move(key), Kind::String);
    // Set explicitly because an untouched Value holds its first alternative, a bool, and String
    // would then throw for a secret that was never given.
    k.fallback = std::string();
    k.validator = std::move(validator);
    k.secret = true;
}

void Settings::DeclareBool(std::string key, bool fallback) {
    Declare(std::move(key), Kind::Bool).fallback = fallback;
}

// Both bounds are inclusive: with min 1 and max 5, both 1 and 5 pass and 6 is refused.
void Settings::DeclareInt(std::string key, std::int64_t fallback, std::int64_t min, std::int64_t max) {
    Key& k = Declare(std::move(key), Kind::Int);
    k.fallback = fallback;
    k.min = min;
    k.max = max;
}

void Settings::DeclareChoice(std::string key, std::string fallback, std::vector<std::string> choices) {
    Key& k = Declare(std::move(key), Kind::Choice);
    k.fallback = std::move(fallback);
    k.choices = std::move(choices);
}

bool Settings::IsDeclared(std::string_view key) const {
    return keys_.find(key) != keys_.end();
}

const Settings::Key& Settings::Find(std::string_view key) const {
    auto it = keys_.find(key);
    if (it == keys_.end()) Refuse(fmt::format("unknown key '{}'", key));
    return it->second;
}

// Returns quietly when the value fits the key and throws otherwise. The type is tested first in
// each case, since the later tests read the value through that type.
void Settings::Check(std::string_view name, const Key& key, const Value& value) const {
    switch (key.kind) {
        case Kind::Bool:
            if (!std::holds_alternative<bool>(value))
                Refuse(fmt::format("'{}' must be true or false, not {}", name, Quoted(value)));
            return;
        case Kind::Int: {
            auto* i = std::get_if<std::int64_t>(&value);
            if (!i) Refuse(fmt::format("'{}' must be a whole number, not {}", name, Quoted(value)));
            if (*i < key.min || *i > key.max)
                Refuse(fmt::format("'{}' must be from {} to {}, not {}", name, key.min, key.max, *i));
            return;
        }
        case Kind::Choice: {
            auto* s = std::get_if<std::string>(&value);
            // The comparison is exact, so a word in another letter case is refused.
            if (!s || std::find(key.choices.begin(), key.choices.end(), *s) == key.choices.end())
                Refuse(
                    fmt::format("'{}' must be one of {}, not {}", name, fmt::join(key.choices, ", "), Quoted(value)));
            return;
        }
        case Kind::String: {
            auto* s = std::get_if<std::string>(&value);
            if (!s)
                Refuse(key.secret ? fmt::format("'{}' must be text", name)
                                  : fmt::format("'{}' must be text, not {}", name, Quoted(value)));
            if (key.validator) {
                // The validator's reason is put into the message unchanged, so the validator of a
                // secret must not repeat the text it was given.
                if (auto reason = key.validator(*s)) {
                    if (key.secret) Refuse(fmt::format("'{}' {}", name, *reason));
                    Refuse(fmt::format("'{}' {}, not {}", name, *reason, Quoted(value)));
                }
            }
            return;
        }
    }
}

// A value typed on the command line: words and numbers are read as the key's type wants them.
Settings::Value Settings::FromText(std::string_view name, const Key& key, std::string_view text) const {
    switch (key.kind) {
        case Kind::Bool:
            if (text == "true") return true;
            if (text == "false") return false;
            Refuse(fmt::format("'{}' must be true or false, not '{}'", name, text));
        case Kind::Int: {
            std::int64_t v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // from_chars stops at the first character it cannot use, so the end must be compared
            // too: '12px' reads 12 but stops at 'p' and is refused. A leading '+' or space and a
            // number beyond 64 bits are refused as well.
            if (ec != std::errc() || end != text.data() + text.size() || text.empty())
                Refuse(fmt::format("'{}' must be a whole number, not '{}'", name, text));
            return v;
        }
        case Kind::String:
        case Kind::Choice:
            // Taken as typed; the choice list and the validator are applied by Check afterwards.
            return std::string(text);
    }
    return std::string(text);
}

void Settings::Load(const std::filesystem::path& file) {
    if (!Files::Exists(file)) {
        // Remembered even though there is nothing to read, so that a later Save creates the file
        // here.
        file_ = file;
        return;
    }
    std::string text;
    try {
        text = Files::Read(file);
    } catch (const Files::FileError& e) {
        Refuse(e.what());
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) Refuse(fmt::format("{} is not a JSON object", file.string()));
    // Entries are gathered aside and moved into saved_ only after the last one has passed, so a
    // refusal halfway changes neither the values nor file_.
    std::vector<std::pair<std::string, Value>> saved;
    for (auto& [name, item] : json.items()) {
        const Key& key = Find(name);
        Value value;
        // JSON 5.0 is a float and is refused even for a whole-number key. The unsigned test stops
        // 9223372036854775808, one above INT64_MAX, from turning negative in the conversion. Null,
        // lists and objects are refused too.
        if (item.is_boolean()) {
            value = item.get<bool>();
        } else if (item.is_number_integer() && !(item.is_number_unsigned() && item.get<std::uint64_t>() > INT64_MAX)) {
            value = item.get<std::int64_t>();
        } else if (item.is_string()) {
            value = item.get<std::string>();
        } else {
            Refuse(key.secret ? fmt::format("'{}' has a value of the wrong kind", name)
                              : fmt::format("'{}' has a value of the wrong kind: {}", name, item.dump()));
        }
        Check(name, key, value);
        saved.emplace_back(name, std::move(value));
    }
    saved_ = std::move(saved);
    file_ = file;
}

void Settings::Override(std::string_view assignment) {
    // Splits at the first '=', so the value may contain more of them: 'a=b=c' sets a to 'b=c'.
    // 'a=' gives an empty text, and '=b' is refused for having no key.
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) Refuse(fmt::format("'{}' is not KEY=VALUE", assignment));
    auto name = assignment.substr(0, eq);
    const Key& key = Find(name);
    Value value = FromText(name, key, assignment.substr(eq + 1));
    Check(name, key, value);
    // When a key is overridden twice, the later value wins.
    overrides_.insert_or_assign(std::string(name), std::move(value));
}

// The reference points into the stored values, so it is good only until they change; the public
// getters return copies.
const Settings::Value& Settings::Current(std::string_view name) const {
    const Key& key = Find(name);
    if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
    for (auto& [savedName, value] : saved_)
        if (savedName == name) return value;
    return key.fallback;
}

std::string Settings::String(std::string_view key) const {
    auto* s = std::get_if<std::string>(&Current(key));
    if (!s) throw std::logic_error(fmt::format("settings: '{}' is not text", key));
    return *s;
}

bool Settings::Bool(std::string_view key) const {
    auto* b = std::get_if<bool>(&Current(key));
    if (!b) throw std::logic_error(fmt::format("settings: '{}' is not true or false", key));
    return *b;
}

std::int64_t Settings::Int(std::string_view key) const {
    auto* i = std::get_if<std::int64_t>(&Current(key));
    if (!i) throw std::logic_error(fmt::format("settings: '{}' is not a number", key));
    return *i;
}

// Changes the saved layer only: while the key has an override, the getters keep returning that.
// Nothing reaches the disk until Save.
void Settings::Set(std::string_view name, Value value) {
    const Key& key = Find(name);
    Check(name, key, value);
    for (auto& [savedName, saved] : saved_) {
        if (savedName == name) {
            saved = std::move(value);
            return;
        }
    }
    saved_.emplace_back(std::string(name), std::move(value));
}

void Settings::Save() const {
    Json json = Json::object();
    // Only saved_ is written, so defaults are not frozen into the file. The name is copied into
    // the lambda because C++17 cannot capture a structured binding directly.
    for (auto& [name, value] : saved_) std::visit([&, n = name](auto& v) { json[n] = v; }, value);
    // file_ is empty until Load has succeeded once, so Load must come before Save.
    Files::Replace(file_, json.dump(2) + "\n");
}

void Settings::Reset() {
    keys_.clear();
    saved_.clear();
    overrides_.clear();
    file_.clear();
}

// Call this once per Settings, before Load; a second call without Reset throws for the repeated
// keys.
void DeclarePlatformSettings(Settings& settings) {
    // Empty: the built-in server on a free loopback port.
    settings.DeclareString("server.host", "");
    // Empty: the built-in server's packaged schedule, notices and mail.
    settings.DeclareString("server.data", "");
    // Empty: the sample map; otherwise an .mbtiles file, a {z}/{x}/{y} address, or "none".
    settings.DeclareString("map.tiles", "", Map::CheckTilesSetting);
    settings.DeclareChoice("location.source", "simulated", {"simulated", "gpsd"});
    settings.DeclareBool("developer", false);
}

}  // namespace Engine
