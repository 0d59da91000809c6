#include "app/sound/Speaker.h"

#include "app/registry/Locator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

namespace {

Engine::Handle<Speaker>& Cached() {
    static Engine::Handle<Speaker> speaker;
    return speaker;
}

}  // namespace

ISpeaker& Speaker::Instance() {
    if (Speaker* cached = Cached().Get()) return *cached;
    Speaker* found = Engine::World::Get().FindObjectOfType<Speaker>(true);
    if (!found) {
        Engine::Object* made =
            Engine::Templates::Has("Prefabs/Speaker") ? Engine::Templates::Instantiate("Prefabs/Speaker") : nullptr;
        found = made ? made->GetComponent<Speaker>() : nullptr;
        if (!found) found = &Engine::Object::Create("Speaker").AddComponent<Speaker>();
    }
    Cached() = Engine::Handle<Speaker>(found);
    return *found;
}

void Speaker::PlaySound(const std::string& path, float volume) {
    // TODO(sound): play through the effect source; until then the request is only logged.
    Engine::Log::Debug("sound {} at {}", path, volume);
}

void Speaker::Awake() {
    Cached() = Engine::Handle<Speaker>(this);
    Locator::ProvideSpeaker(this);
}
