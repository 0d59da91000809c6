/*
 * Keeps one place on disk as JSON, with writes and deletions queued and reads done at once. The
 * two readers therefore wait for the queue first; without that they could miss a fresh save or
 * still see a deleted file.
 */
#include "field/PlayerFieldLocationSaver.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "field/FieldDB.h"
#include "platform/io/FileWriter.h"

namespace Quarn::Field {

std::filesystem::path PlayerFieldLocationSaver::SavePath() {
    return FieldDB::LocationFile();
}

bool PlayerFieldLocationSaver::ExistLocationData() {
    Engine::Files::WaitForWrites();
    // With the error code a failed check answers false instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(SavePath(), ec);
}

void PlayerFieldLocationSaver::Save(const glm::vec3& pos, const std::string& fieldName) {
    nlohmann::ordered_json saved{{"position", {{"x", pos.x}, {"y", pos.y}, {"z", pos.z}}}, {"fieldName", fieldName}};
    // Saved every few seconds in a field: written off the game's thread, which waits for no disk.
    Engine::Files::ReplaceLater(SavePath(), saved.dump());
}

PlayerFieldLocationSaver::PlayerLocaionInfo PlayerFieldLocationSaver::Load() {
    Engine::Files::WaitForWrites();
    std::ifstream in(SavePath());
    if (!in) throw std::runtime_error("no data");
    // The last argument turns exceptions off: broken text gives a discarded value, which fails the
    // is_object check below and so ends in the same error as a wrong shape.
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    const auto bad = [] { return std::runtime_error("the saved location cannot be read"); };
    if (!saved.is_object() || !saved.contains("fieldName") || !saved["fieldName"].is_string()) throw bad();
    const auto position = saved.find("position");
    if (position == saved.end() || !position->is_object()) throw bad();
    PlayerLocaionInfo info;
    const char* keys[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        auto value = position->find(keys[i]);
        // Whole numbers pass as well, so a hand-written 3 is as good as 3.0.
        if (value == position->end() || !value->is_number()) throw bad();
        info.position[i] = value->get<float>();
    }
    info.fieldName = saved["fieldName"].get<std::string>();
    return info;
}

void PlayerFieldLocationSaver::Delete() {
    Engine::Files::RemoveLater(SavePath());
}

}  // namespace Quarn::Field
