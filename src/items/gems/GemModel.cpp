/*
 * Builds the models of socket contents and writes them back into item dictionaries. The Create
 * functions check their input before constructing, so a simple model never carries the killer
 * effect and a killer model has a parsed target. Both serializers take their key from GemSocket,
 * which keeps reading and writing in step.
 */
#include "items/gems/GemModel.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "items/gems/GemSocket.h"

namespace Quarn::Item::Gems {

std::shared_ptr<const SimpleGemModel> SimpleGemModel::Create(Gem::EffectType effectType) {
    // An empty enum name marks a number that is no named effect, for instance one cast from an
    // int.
    if (effectType == Gem::EffectType::specific_killer || Engine::EnumName(effectType).empty())
        throw std::out_of_range("effectType: a simple gem cannot hold " + std::to_string(static_cast<int>(effectType)));
    return std::shared_ptr<const SimpleGemModel>(new SimpleGemModel(effectType));
}

void SimpleGemModel::SerializeAsItemDict(int socketIndex, nlohmann::ordered_json& dictionary) const {
    // Just the effect key is written. A "_target" key already in the dictionary stays there, and
    // the deserializer reads it only for a killer.
    dictionary[GemSocket::GetSocketNameByIndex(socketIndex)] = std::string(Engine::EnumName(EffectType()));
}

std::shared_ptr<const SpecificEnemyGemModel> SpecificEnemyGemModel::Create(Gem::EffectType effectType, int socketIndex,
                                                                           const nlohmann::ordered_json& dictionary) {
    if (effectType != Gem::EffectType::specific_killer)
        throw std::invalid_argument("effectType: only the killer gem has a target");
    const std::string key = GemSocket::GetSocketNameByIndex(socketIndex) + "_target";
    auto target = Engine::ParseEnumOrThrow<G::EnemyType>(dictionary.at(key).get<std::string>());
    return std::shared_ptr<const SpecificEnemyGemModel>(new SpecificEnemyGemModel(target));
}

void SpecificEnemyGemModel::SerializeAsItemDict(int socketIndex, nlohmann::ordered_json& dictionary) const {
    const std::string key = GemSocket::GetSocketNameByIndex(socketIndex);
    dictionary[key] = std::string(Engine::EnumName(EffectType()));
    dictionary[key + "_target"] = std::string(Engine::EnumName(target_));
}

}  // namespace Quarn::Item::Gems
