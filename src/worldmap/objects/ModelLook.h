#pragma once

#include <string_view>

#include "platform/core/Object.h"

// Another look for a placed model: the meshes of a variant model of the same parts (a golden chest, a prayed stone)
// replace those of the model's parts of the same names, and the variant's extra parts join the model under their
// parents. The model keeps its own objects, animator and colliders, so its states go on moving the new look.
namespace ModelLook {

// False when the variant is no template.
bool Apply(Engine::Object& model, std::string_view variantPath);

}  // namespace ModelLook
