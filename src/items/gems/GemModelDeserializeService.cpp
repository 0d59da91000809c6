/*
 * Turns an item's dictionary, or its JSON text, into socket models. The text and socket set reads
 * both go through DeserializeFromItemDict, which walks the numbered keys and lets CreateGemEffect
 * choose the model class. Errors from bad names or targets pass through to the caller.
 */
#include "items/gems/GemModelDeserializeService.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Quarn::Item::Gems {

std::vector<std::shared_ptr<const AbstractGemModel>> GemModelDeserializeService::DeserializeFromItemDict(
    const nlohmann::ordered_json& dictionary) {
    // The list outlives the call, so models from an earlier read, even one that ended in an
    // exception, must go first.
    models_.clear();
    for (int i = 0; i < GemSocket::MAXSocket; ++i) {
        auto it = dictionary.find(GemSocket::GetSocketNameByIndex(i));
        // With socket0 and socket2 but no socket1, only socket0 is read.
        if (it == dictionary.end()) break;
        auto effect = Engine::ParseEnumOrThrow<Gem::EffectType>(it->get<std::string>());
        models_.push_back(CreateGemEffect(effect, i, dictionary));
    }
    return models_;
}

std::vector<std::shared_ptr<const AbstractGemModel>> GemModelDeserializeService::DeserializeFromItemJson(
    std::string_view json) {
    auto dictionary = nlohmann::ordered_json::parse(json, nullptr, false);
    // With exceptions turned off, malformed text parses to a discarded value, which fails this
    // test just as an array does.
    if (!dictionary.is_object()) throw std::invalid_argument("the item's JSON is not a dictionary");
    return DeserializeFromItemDict(dictionary);
}

GemSocketSet GemModelDeserializeService::DeserializeAsSocketSet(const nlohmann::ordered_json& dictionary) {
    std::vector<std::shared_ptr<GemSocket>> sockets;
    // Counting positions gives the true socket numbers because the read stops at the first gap.
    int index = 0;
    for (auto& model : DeserializeFromItemDict(dictionary))
        sockets.push_back(std::make_shared<GemSocket>(index++, model));
    return GemSocketSet(std::move(sockets));
}

std::shared_ptr<const AbstractGemModel> GemModelDeserializeService::CreateGemEffect(
    Gem::EffectType effectType, int socketIndex, const nlohmann::ordered_json& dictionary) {
    if (effectType == Gem::EffectType::specific_killer)
        return SpecificEnemyGemModel::Create(effectType, socketIndex, dictionary);
    return SimpleGemModel::Create(effectType);
}

}  // namespace Quarn::Item::Gems
