#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

namespace Engine {

// A rim of one colour around the meshes of its object and of everything below it, drawn after the rest of the
// scene. The meshes keep their own look; only the band beyond their silhouette is coloured, so that a model of many
// parts gets one rim around the whole.
class Outline : public Component {
  public:
    // Visible: the rim only where the model can be seen. All: also where something stands in front of it, so that a
    // model behind a wall still shows where it is.
    ENGINE_NESTED_ENUM(Mode, int, OutlineVisible, OutlineAll)

    Mode OutlineMode() const { return mode_; }
    void SetOutlineMode(Mode mode) { mode_ = mode; }
    const glm::vec4& OutlineColor() const { return color_; }
    void SetOutlineColor(const glm::vec4& color) { color_ = color; }
    // Pixels of the 1920-high canvas, the same on screen at any distance.
    float OutlineWidth() const { return width_; }
    void SetOutlineWidth(float width) { width_ = width; }

    // Every enabled outline on an active object.
    static const std::vector<Outline*>& Enabled();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Mode mode_ = Mode::OutlineAll;
    glm::vec4 color_{1.0f};
    float width_ = 2.0f;
    std::size_t slot_ = 0;
};

}  // namespace Engine
