/*
 * Reads the shipped master quests from a JSON file in the content folder and finds them by name.
 * Lookups go through Get, which loads the file when needed and keeps the result in one static
 * list, while LoadFile only parses and keeps nothing. Pointers and references handed out lead into
 * that static list, so they hold only until Get loads it again.
 */
#include "story/quests/MainQuestList.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "story/quests/Quest.h"

namespace Quarn::Quest {

namespace {

// A value that is present but no string is refused like a missing one, so a bare 5 fails where "5"
// passes. The file serves only the message.
std::string Field(const nlohmann::json& entry, const char* key, const std::filesystem::path& file) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string())
        throw std::runtime_error(file.string() + ": a main quest lacks the text '" + key + "'");
    return it->get<std::string>();
}

// Every single quote is replaced: {'num': '3'} becomes {"num": "3"}. The values in these fields
// therefore cannot contain an apostrophe.
std::string Unquoted(std::string json) {
    std::replace(json.begin(), json.end(), '\'', '"');
    return json;
}

}  // namespace

std::filesystem::path MainQuestList::File() {
    return Engine::Paths::ContentRoot() / (std::string(Quest::MainQuestInfoPath) + ".json");
}

std::vector<MainQuestEntry> MainQuestList::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) Engine::ReportMissing("quest list", file.string());
    if (!in) throw std::runtime_error(file.string() + ": the main quest list is missing");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, a broken text comes back as a discarded value, so it ends in
    // the same error as a file without the list.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("main_quests") ||
        !parsed["main_quests"].is_array())
        throw std::runtime_error(file.string() + ": no list 'main_quests'");
    std::vector<MainQuestEntry> list;
    // One bad entry fails the whole load; no partial list is returned.
    for (const nlohmann::json& entry : parsed["main_quests"]) {
        if (!entry.is_object()) throw std::runtime_error(file.string() + ": a main quest that is no object");
        list.push_back({Field(entry, "name", file), Field(entry, "condition_type", file),
                        Unquoted(Field(entry, "condition_json", file)), Field(entry, "reward_type", file),
                        Unquoted(Field(entry, "reward_json", file)), Field(entry, "main_title", file),
                        Field(entry, "quest_title", file), Field(entry, "description", file)});
    }
    return list;
}

const std::vector<MainQuestEntry>& MainQuestList::Get() {
    static std::filesystem::path loadedFrom;
    static std::vector<MainQuestEntry> list;
    // An empty list counts as not loaded and is read again on the next call. The folder is noted
    // only after a successful load, so a throw leaves the former list in place and the next call
    // tries again.
    if (loadedFrom != Engine::Paths::ContentRoot() || list.empty()) {
        list = LoadFile(File());
        loadedFrom = Engine::Paths::ContentRoot();
    }
    return list;
}

// The first entry wins if a name occurs twice. An unknown name gives null, but a missing or broken
// file still throws from Get.
const MainQuestEntry* MainQuestList::Find(std::string_view name) {
    for (const MainQuestEntry& entry : Get())
        if (entry.name == name) return &entry;
    return nullptr;
}

const MainQuestEntry& MainQuestList::FindOrThrow(std::string_view name) {
    if (const MainQuestEntry* entry = Find(name)) return *entry;
    throw std::runtime_error("There is no quest '" + std::string(name) + "' in JSON");
}

}  // namespace Quarn::Quest
