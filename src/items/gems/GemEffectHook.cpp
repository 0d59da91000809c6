/*
 * Keeps a single holder for the gem effects and makes one on demand. Lookup goes from the cached
 * handle to the loaded world and then to the template, and the result is cached. Each hook
 * compares itself with that result when enabled and whenever a scene is loaded, and a duplicate
 * destroys its own owner.
 */
#include "items/gems/GemEffectHook.h"

#include "items/gems/GemEffects.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace {

Engine::Handle<GemEffectHook>& Cached() {
    static Engine::Handle<GemEffectHook> cached;
    return cached;
}

}  // namespace

GemEffectHook& GemEffectHook::Instance() {
    if (GemEffectHook* cached = Cached().Get()) return *cached;
    GemEffectHook* found = Engine::World::Get().FindObjectOfType<GemEffectHook>(true);
    if (!found) {
        // Instantiate needs the template, so it is registered first if nothing has done so yet.
        if (!Engine::Templates::Has(TemplatePath)) RegisterTemplate();
        Engine::Object* made = Engine::Templates::Instantiate(TemplatePath);
        found = made->GetComponent<GemEffectHook>();
        Engine::Log::Warning("GemEffectHookが見つかりませんでした。GemEfefctHook was created");
    }
    Cached() = Engine::Handle<GemEffectHook>(found);
    return *found;
}

void GemEffectHook::RegisterTemplate() {
    Engine::Templates::Register(TemplatePath, [](Engine::Object& root) {
        root.SetName("GemEffectHook");
        root.AddComponent<GemEffectHook>();
    });
}

void GemEffectHook::UpdateGemInfo() {
    // Destroyed at once, because Gem::UpdateGemHook adds the new effects to the same owner right
    // after this call.
    for (GemEffect* effect : Owner().GetComponents<GemEffect>()) Engine::Object::DestroyImmediate(*effect);
}

void GemEffectHook::OnEnable() {
    CheckSingle();
}

void GemEffectHook::Start() {
    Engine::Log::Info("add OnSceneLoad Func");
    sceneLoaded_ = Engine::World::Get().SceneLoaded.Connect([this](Engine::Scene&) { CheckSingle(); });
}

void GemEffectHook::CheckSingle() {
    if (&Instance() != this) {
        Engine::Object::Destroy(Owner());
        return;
    }
    if (!Owner().Parent()) Engine::Object::DontDestroyOnLoad(Owner());
}
