#include "tools/driver/Answer.h"

#include <nlohmann/json.hpp>

namespace Driver {

std::string OkAnswer(const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json answer = {{"ok", true}};
    if (fields.is_object())
        for (const auto& [key, value] : fields.items()) answer[key] = value;
    // Invalid UTF-8 from the game (a broken term) is replaced rather than ending the run.
    return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string OkAnswer() {
    return OkAnswer(nlohmann::ordered_json::object());
}

std::string ErrorAnswer(std::string_view error) {
    nlohmann::ordered_json answer = {{"ok", false}, {"error", std::string(error)}};
    return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Driver
