#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "items/Item.h"

namespace Engine {
class Object;
}

namespace Quarn::UI {

// The turning model of the item window: a small rig of its own far from the world, with a camera that only the
// window's model view uses.
struct ItemPreview {
    struct Params {
        glm::vec3 rotation{0};  // Euler degrees
        float fieldOfView = 60;
        glm::vec4 background{0};
    };
    // The layer the rig stands on, which the world's cameras leave out.
    static constexpr int kLayer = 9;
    static constexpr float kDegreesPerSecond = 36;

    // Fixed angles for the types that need them, the item's own otherwise; its own field of view when not 0.
    static Params ParamsFor(const Quarn::Item::Item::ItemInfo& info);
    static Engine::Object& MakeRig(const Quarn::Item::Item::ItemInfo& info, const Params& params);
    // The horizontal move turns the model against it; the vertical one zooms, within 2 to 90 degrees.
    static void Drag(Engine::Object& rig, glm::vec2 delta);
};

}  // namespace Quarn::UI
