/*
 * Enters a field by name and sets objects down in the field that is loaded. Entering leads from a
 * stored or built-in record to a scene change, then waits until FieldManager reports the field as
 * loaded. Placing depends on that state and refuses without it.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "field/FieldDB.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Physics.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"
#include "ui/fields/FieldEntry.h"

namespace Driver {
namespace {

using json = nlohmann::ordered_json;
constexpr int kFramesPerSecond = 30;

// The record a field is entered with: the stored one, else the built-in record of a fixed field.
std::optional<FieldDB::FieldParam> RecordOf(const std::string& name) {
    // A stored record wins over the built-in one, so a fixed field that has been saved comes back
    // as it was saved.
    if (auto stored = FieldDB::TryLoad(name)) return stored;
    using Quarn::Field::FieldType;
    if (name == "NewFarm") return FieldDB::FixedFieldParam(FieldType::farm);
    if (name == "TestDungeon") return FieldDB::FixedFieldParam(FieldType::dungeon);
    return std::nullopt;
}

}  // namespace

std::string ScriptRunner::EnterField(const std::string& name) {
    std::string error;
    if (!EnsureStarted(error)) return ErrorAnswer(error);
    // Comes before RecordOf, so that the lookup has a table to read.
    FieldDB::CreateTable();
    const std::optional<FieldDB::FieldParam> record = RecordOf(name);
    if (!record) return ErrorAnswer(fmt::format("there is no field \"{}\"", name));
    if (!Quarn::UI::Fields::EnterField(*record))
        return ErrorAnswer(fmt::format("the field \"{}\" has no scene to load", name));
    if (!WaitForScene(record->sceneName, 10))
        return ErrorAnswer(fmt::format("the scene \"{}\" did not load in 10 s", record->sceneName));
    // A loaded scene is not yet a loaded field. The first check comes before any frame is run, the
    // last after 20 * 30 = 600; Instance() is asked anew each time, as the manager may be missing
    // at first.
    for (int frame = 0; frame <= 20 * kFramesPerSecond; ++frame) {
        auto* field = Quarn::Field::FieldManager::Instance();
        if (field && field->IsLoaded())
            return OkAnswer(json{{"scene", record->sceneName}, {"field", field->FieldName()}});
        Advance(1);
    }
    return ErrorAnswer(fmt::format("the field \"{}\" did not finish loading in 20 s", name));
}

std::string ScriptRunner::PlaceFieldObject(const Command& c) {
    auto* field = Quarn::Field::FieldManager::Instance();
    if (!field || !field->IsLoaded()) return ErrorAnswer("no field has loaded to place anything in");
    if (!Engine::Templates::Has(c.text)) return ErrorAnswer(fmt::format("there is no template \"{}\"", c.text));
    // On whatever stands there, as a person setting it down would see it.
    glm::vec3 at{static_cast<float>(c.numbers[0]), 0.0f, static_cast<float>(c.numbers[1])};
    // The ray starts at height 50 and points down, so a higher surface is not met; with no hit the
    // object goes to height 0.
    if (auto ground = Engine::Physics::Raycast(at + glm::vec3(0, 50, 0), {0, -1, 0})) at.y = ground->point.y;
    Quarn::Field::FieldObject* object = nullptr;
    // A throw leaves object null and so ends in the same answer as a null result.
    try {
        object = Quarn::Field::FieldObject::MakeInstance(c.text, at, glm::vec3(0.0f));
    } catch (const std::exception&) {
    }
    if (!object) return ErrorAnswer(fmt::format("\"{}\" is no field object", c.text));
    const std::int64_t id = object->Insert2DB(c.text);
    if (auto* surface = Engine::World::Get().FindObjectOfType<Engine::NavSurface>()) surface->RequestBuild();
    Advance(2);
    return OkAnswer(json{{"name", object->Owner().Name()}, {"id", id}});
}

}  // namespace Driver
