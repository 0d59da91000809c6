#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine {

// A YAML file read as JSON values, for content whose meaning the platform does not know: plain scalars become
// numbers, true and false, or null where they read as such, and texts otherwise; quoted scalars stay texts. The line
// of every value is kept under its JSON pointer ("/objects/3/name"), so a reader can name where a fault stands.
class YamlDocument {
  public:
    YamlDocument();
    ~YamlDocument();
    YamlDocument(YamlDocument&&) noexcept;
    YamlDocument& operator=(YamlDocument&&) noexcept;

    // Throws std::runtime_error "file:line: problem" for a file that is missing or does not parse, or that repeats
    // a key of a mapping.
    static YamlDocument ReadFile(const std::filesystem::path& path);
    static YamlDocument Parse(std::string_view text, std::string file = "text");

    const nlohmann::ordered_json& Root() const { return *root_; }
    const std::string& File() const { return file_; }
    // The 1-based line of the value at the pointer, or of its nearest ancestor; 0 when unknown.
    int LineOf(std::string_view pointer) const;
    // "file:line" for the value at the pointer.
    std::string Where(std::string_view pointer) const;
    // A key as one step of a pointer, with '~' and '/' escaped: "a/b" is "a~1b".
    static std::string PointerStep(std::string_view key);

  private:
    std::unique_ptr<nlohmann::ordered_json> root_;
    std::map<std::string, int, std::less<>> lines_;
    std::string file_;
};

}  // namespace Engine
