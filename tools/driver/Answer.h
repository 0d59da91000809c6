#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Driver {

// The one line of JSON that answers a command: {"ok":true,...fields} or {"ok":false,"error":"..."}.
std::string OkAnswer(const nlohmann::ordered_json& fields);
std::string OkAnswer();
std::string ErrorAnswer(std::string_view error);

}  // namespace Driver
