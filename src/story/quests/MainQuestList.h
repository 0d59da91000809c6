#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn::Quest {

// One master quest of the list the game ships ("Quest/MainQuest"): what it asks, what it pays and the terms of its
// texts.
struct MainQuestEntry {
    std::string name;
    std::string conditionType;
    // JSON texts; single quotes in the file stand for double quotes.
    std::string conditionJson;
    std::string rewardType;
    std::string rewardJson;
    std::string mainTitle;
    std::string questTitle;
    std::string description;
};

class MainQuestList {
  public:
    // The list in the content folder, read once per content folder; throws when the file is missing or broken.
    static const std::vector<MainQuestEntry>& Get();
    static std::vector<MainQuestEntry> LoadFile(const std::filesystem::path& file);
    static std::filesystem::path File();
    static const MainQuestEntry* Find(std::string_view name);
    // Throws "There is no quest '{0}' in JSON" for a name the list lacks.
    static const MainQuestEntry& FindOrThrow(std::string_view name);
};

}  // namespace Quarn::Quest
