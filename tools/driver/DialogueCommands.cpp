/*
 * Starts a conversation from a chart template by making an instance of it and running its block
 * "Start", then answers with the template's path.
 */
#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/dialogue/Flowchart.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"

namespace Driver {

std::string ScriptRunner::StartDialogue(const std::string& templatePath) {
    if (!Engine::Templates::Has(templatePath)) return ErrorAnswer("no chart \"" + templatePath + "\"");
    Engine::Object* object = Engine::Templates::Instantiate(templatePath);
    auto* chart = object ? object->GetComponent<Engine::Dialogue::Flowchart>() : nullptr;
    if (!chart) {
        // Whether a template holds a Flowchart shows only on the finished instance, so one without
        // it is destroyed again.
        if (object) Engine::Object::Destroy(*object);
        return ErrorAnswer("\"" + templatePath + "\" is no chart");
    }
    if (!chart->ExecuteBlock("Start")) return ErrorAnswer("\"" + templatePath + "\" has no block \"Start\"");
    return OkAnswer(nlohmann::ordered_json{{"chart", templatePath}});
}

}  // namespace Driver
