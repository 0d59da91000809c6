/*
 * Turns a template key into an object by trying the packaged templates, then the replaceable
 * bundle function, then the placeholder. A packaged template finishes within the call, while a
 * bundle may finish later.
 */
#include "app/templates/PrefabLoad.h"

#include "app/templates/LoadErrorDummy.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"

namespace Quarn::Asset {
namespace {

// The content bundles carry music only; every template ships with the game, so a key that is not packaged has no
// bundle to come from either.
void NoBundles(const std::string&, std::optional<Placement>, std::function<void(Engine::Object*)> done) {
    // Reports failure at once, so by default the placeholder is made before LoadTemplate returns.
    done(nullptr);
}

BundleInstantiator& Instantiator() {
    static BundleInstantiator instantiator = NoBundles;
    return instantiator;
}

}  // namespace

void SetBundleInstantiator(BundleInstantiator instantiator) {
    // Calling an empty std::function throws, so an empty one is swapped for the default here.
    Instantiator() = instantiator ? std::move(instantiator) : BundleInstantiator(NoBundles);
}

void LoadTemplate(const std::string& key, std::optional<Placement> at, bool logStart,
                  std::function<void(Engine::Object&)> finish) {
    if (Engine::Templates::Has(key)) {
        Engine::Object* o =
            at ? Engine::Templates::Instantiate(key, at->position, at->rotation) : Engine::Templates::Instantiate(key);
        // A packaged template that gives no instance falls through to the bundles.
        if (o) {
            finish(*o);
            return;
        }
    }
    if (logStart) Engine::Log::Info("start Instantiate task");
    // The key is captured by value because the callback may outlive the caller's string.
    Instantiator()(key, at, [key, finish = std::move(finish)](Engine::Object* loaded) {
        if (!loaded) {
            Engine::Log::Warning("Fail to load");
            loaded = &LoadErrorDummy::Create(key);
        }
        finish(*loaded);
    });
}

glm::quat FromEulerDegrees(glm::vec3 degrees) {
    constexpr float kDegreesToRadians = 0.017453292f;
    // glm takes the angles in radians, as x, y and z: 90 degrees becomes about 1.5708.
    return glm::quat(degrees * kDegreesToRadians);
}

}  // namespace Quarn::Asset
