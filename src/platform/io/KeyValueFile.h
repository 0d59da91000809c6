#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine {

// A small save file of named, typed values in the data folder: start counters, weapon slots, area overwrites. It is
// kept as readable JSON whose keys stay in the order they were first set, and every Save replaces the file whole, so
// a kill never leaves half of it. A file that cannot be parsed is logged and moved aside (".corrupt" is added to its
// name) and the store starts empty: a damaged counter must never stop the game from starting.
class KeyValueFile {
  public:
    // Reads DataDir()/NAME.json when it exists. The name is the store's, never a path.
    explicit KeyValueFile(std::string_view name);
    ~KeyValueFile();
    KeyValueFile(KeyValueFile&&) noexcept;
    KeyValueFile& operator=(KeyValueFile&&) noexcept;

    static std::filesystem::path PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    // Removes the file of that name; the store of a later construction is empty.
    static void Remove(std::string_view name);

    const std::filesystem::path& Path() const { return path_; }

    bool Has(std::string_view key) const;
    // A value that is missing, or of another type, or out of the type's range, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // Lists and dictionaries; a missing key reads as null.
    nlohmann::ordered_json GetJson(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetInt64(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);
    void SetJson(std::string_view key, const nlohmann::ordered_json& value);
    void Delete(std::string_view key);

    // Writes the file (atomically); throws Files::FileError when the disk refuses, leaving the old file.
    void Save() const;

  private:
    void Load();
    std::filesystem::path path_;
    std::unique_ptr<nlohmann::ordered_json> values_;
};

}  // namespace Engine
