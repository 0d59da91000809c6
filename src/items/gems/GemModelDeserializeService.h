#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "items/gems/GemSocket.h"

namespace Quarn::Item::Gems {

// Reads the socket models of an item dictionary: sockets 0 to 3, up to the first missing key.
class GemModelDeserializeService {
  public:
    std::vector<std::shared_ptr<const AbstractGemModel>> DeserializeFromItemDict(
        const nlohmann::ordered_json& dictionary);
    // A text that is not a JSON object is an error.
    std::vector<std::shared_ptr<const AbstractGemModel>> DeserializeFromItemJson(std::string_view json);
    GemSocketSet DeserializeAsSocketSet(const nlohmann::ordered_json& dictionary);
    static std::shared_ptr<const AbstractGemModel> CreateGemEffect(Gem::EffectType effectType, int socketIndex,
                                                                   const nlohmann::ordered_json& dictionary);

  private:
    std::vector<std::shared_ptr<const AbstractGemModel>> models_;
};

}  // namespace Quarn::Item::Gems
