#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace Engine {
class Object;
}

namespace Quarn::QuarnDLC {

// Small services over the content store for the rest of the game, and the panel that darkens and blocks what lies
// behind a download dialog.
class Util {
  public:
    // Whether the content store knows the key (from the catalogue fetched or stored); the packaged content knows none.
    static bool HasKey(std::string_view key);
    // Bytes still to fetch for the key; 0 for the packaged content and when cached; nothing for an unknown key.
    static std::optional<std::int64_t> GetDownloadSize(std::string_view key);
    // A "BlockPanel" covering the target's parent, directly behind the target: black at half alpha when no colour
    // is given. It takes the touches meant for what lies beneath.
    static Engine::Object& GenBlockPanel(Engine::Object& target, std::optional<glm::vec4> color = std::nullopt);
};

}  // namespace Quarn::QuarnDLC
