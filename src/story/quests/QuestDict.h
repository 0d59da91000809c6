#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quarn::Quest {

// A quest's condition, reward, progress or texts: text keys to text values, in the order they were set, stored as
// one JSON object of texts (numbers as decimal text).
class QuestDict {
  public:
    QuestDict() = default;
    QuestDict(std::initializer_list<std::pair<std::string, std::string>> entries);

    // A JSON text that is no object (or does not parse) gives nothing; non-text values are kept as their JSON text.
    static std::optional<QuestDict> FromJson(std::string_view json);
    std::string ToJson() const;

    bool Has(std::string_view key) const;
    std::optional<std::string> Get(std::string_view key) const;
    // The value as a whole number; `fallback` when absent or not a number.
    int Number(std::string_view key, int fallback = 0) const;
    void Set(std::string_view key, std::string value);
    bool Empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

    bool operator==(const QuestDict&) const = default;

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace Quarn::Quest
