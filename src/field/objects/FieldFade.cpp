/*
 * Lowers the alpha of an object's meshes step by step and then runs a closing action;
 * FadeOffTheField is FadeOut with the removal as that action.
 */
#include "field/objects/FieldFade.h"

#include <algorithm>
#include <vector>

#include "field/FieldObject.h"
#include "platform/core/Clock.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

namespace Quarn::Field {

Engine::Routine FadeOut(Engine::Object& object, float fadeSec, std::function<void()> done) {
    // Handles, because a mesh may be destroyed between two steps; a dead one is skipped.
    std::vector<Engine::Handle<Engine::MeshRenderer>> meshes;
    for (Engine::MeshRenderer* mesh : object.GetComponentsInChildren<Engine::MeshRenderer>(true))
        meshes.emplace_back(*mesh);
    const double start = Engine::Clock::Time();
    for (;;) {
        const float t = static_cast<float>(Engine::Clock::Time() - start);
        // After 0.75 s of 1.5 s alpha is 0.5. A fadeSec of 0 or less gives alpha 0 in the first
        // pass, so done runs without a wait.
        const float alpha = 1.0f - std::clamp(fadeSec > 0.0f ? t / fadeSec : 1.0f, 0.0f, 1.0f);
        for (auto& mesh : meshes)
            if (mesh) mesh->Material().alpha = alpha;
        if (alpha <= 0.0f) break;
        co_await Engine::Seconds(0.02);
    }
    if (done) done();
}

Engine::Routine FadeOffTheField(Engine::Object& object, float fadeSec) {
    // The object is captured by reference and must still exist when the fade ends.
    return FadeOut(object, fadeSec, [&object] {
        if (auto* fieldObject = object.GetComponent<FieldObject>())
            fieldObject->Delete(true);
        else
            Engine::Object::Destroy(object);
    });
}

}  // namespace Quarn::Field
