/*
 * Keeps the field kinds in one map by name, from which Find looks up a kind and Ensure puts its
 * component on an object that lacks it.
 */
#include "field/scene/FieldKindRegistry.h"

#include <map>

namespace Quarn::Field::Scene {
namespace {

// Built on first use, so it is ready whenever registration starts; std::less<> lets find take a
// string_view without making a string.
std::map<std::string, FieldKind, std::less<>>& Kinds() {
    static std::map<std::string, FieldKind, std::less<>> kinds;
    return kinds;
}

}  // namespace

void FieldKindRegistry::Register(std::string name, FieldKind kind) {
    Kinds()[std::move(name)] = std::move(kind);
}

const FieldKind* FieldKindRegistry::Find(std::string_view name) {
    auto found = Kinds().find(name);
    return found == Kinds().end() ? nullptr : &found->second;
}

Engine::Component* FieldKindRegistry::Ensure(Engine::Object& object, std::string_view name) {
    const FieldKind* kind = Find(name);
    if (!kind) return nullptr;
    if (Engine::Component* there = kind->find(object)) return there;
    return &kind->add(object);
}

std::vector<std::string> FieldKindRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, kind] : Kinds()) out.push_back(name);
    return out;
}

// Pointers got from Find dangle after this.
void FieldKindRegistry::Clear() {
    Kinds().clear();
}

}  // namespace Quarn::Field::Scene
