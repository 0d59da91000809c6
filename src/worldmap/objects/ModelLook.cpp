/*
 * Instantiates a variant model for a moment, copies its meshes and materials onto the parts of the
 * same name, moves its unmatched parts over and destroys the rest.
 */
#include "worldmap/objects/ModelLook.h"

#include <vector>

#include "platform/core/Templates.h"
#include "platform/render/MeshRenderer.h"

namespace ModelLook {

bool Apply(Engine::Object& model, std::string_view variantPath) {
    Engine::Object* variant = Engine::Templates::Instantiate(variantPath);
    if (!variant) return false;
    std::vector<Engine::Object*> extras;
    for (Engine::MeshRenderer* look : variant->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        Engine::Object& part = look->Owner();
        // The variant's root stands for the model's root, as the two may have different names.
        Engine::Object* own = part.Name() == variant->Name() ? &model : model.FindDeep(part.Name());
        auto* renderer = own ? own->GetComponent<Engine::MeshRenderer>() : nullptr;
        if (renderer) {
            renderer->SetMesh(look->Mesh());
            renderer->Material() = look->Material();
        } else {
            // Only noted here and moved after the loop, so that FindDeep matches against the
            // model's own parts and not against ones just added.
            extras.push_back(&part);
        }
    }
    for (Engine::Object* part : extras) {
        Engine::Object* parent = part->Parent();
        Engine::Object* own = !parent || parent == variant ? &model : model.FindDeep(parent->Name());
        if (!own) own = &model;
        // The local pose is read before the change of parent and written back after it, so the
        // part sits under its new parent as it did under the old.
        const glm::vec3 local = part->LocalPosition();
        const glm::quat turn = part->LocalRotation();
        const glm::vec3 size = part->LocalScale();
        part->SetParent(own, false);
        part->SetLocalPosition(local);
        part->SetLocalRotation(turn);
        part->SetLocalScale(size);
    }
    // The extras have left the variant by now, so they outlive it.
    Engine::Object::DestroyImmediate(*variant);
    return true;
}

}  // namespace ModelLook
