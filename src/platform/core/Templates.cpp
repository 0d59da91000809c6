/*
 * Maps paths to builder functions and runs them on objects. Instantiate creates the root, places
 * it and then fills it, while BuildInto fills an object the caller supplies. Both hold a
 * World::Batch during the build, so components wake only when the outermost batch closes, even if
 * one builder calls another template. Failed lookups go through ReportMissing, which counts,
 * records and logs them.
 */
#include "platform/core/Templates.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Engine {
namespace {

// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

int gMissing = 0;

std::vector<std::string>& Missing() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void Templates::Register(std::string path, Builder builder) {
    // Registering a path again replaces its builder.
    Registry()[std::move(path)] = std::move(builder);
}

bool Templates::Has(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (auto& [path, builder] : Registry()) out.push_back(path);
    return out;
}

Object* Templates::Instantiate(std::string_view path, Object* parent) {
    return Instantiate(path, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parent);
}

Object* Templates::Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                               Object* parent) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        ReportMissing("template", path);
        return nullptr;
    }
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name; "Prefabs/UI/LoadingCanvas" gives "LoadingCanvas".
    std::string_view leaf = path.substr(path.rfind('/') + 1);
    World::Batch batch;
    Object& root = Object::Create(std::string(leaf), parent);
    // The pose is set before the builder runs, so the builder can read or override it.
    root.SetLocalPosition(position);
    root.SetLocalRotation(rotation);
    it->second(root);
    return &root;
}

bool Templates::BuildInto(std::string_view path, Object& root) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        ReportMissing("template", path);
        return false;
    }
    World::Batch batch;
    // The builder may register templates itself; keep a copy so that the registry can change under it.
    Builder builder = it->second;
    builder(root);
    return true;
}

void Templates::Clear() {
    // The missing count and names survive this.
    Registry().clear();
}

void ReportMissing(std::string_view kind, std::string_view name) {
    ++gMissing;
    // Repeated names are kept, so the list stays as long as the count.
    Missing().emplace_back(name);
    Log::Error("missing {}: {}", kind, name);
}

int MissingCount() {
    return gMissing;
}

const std::vector<std::string>& MissingNames() {
    return Missing();
}

}  // namespace Engine
