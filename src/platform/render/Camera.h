#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace Engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Views the world from its owner: x right, y up, looking along the owner's +z, with a perspective projection.
// Screen points are pixels of the picture drawn into, origin at the bottom left, y up, like the canvas.
class Camera : public Component {
  public:
    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClip() const { return near_; }
    float FarClip() const { return far_; }
    void SetClipPlanes(float nearClip, float farClip) {
        near_ = nearClip;
        far_ = farClip;
    }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    // Cameras that draw the frame go in this order; the first clears it.
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // A point that no cut-away mesh (Material::cutAway) hides: such a mesh is opened, round the point and `radius`
    // metres wide at its distance, wherever it is nearer to the camera than the point.
    void KeepInSight(const glm::vec3& point, float radius) { sight_ = glm::vec4(point, radius); }
    void ClearSight() { sight_ = glm::vec4(0.0f); }
    // xyz the point, w the radius; a radius of 0 for none.
    const glm::vec4& Sight() const { return sight_; }

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    // x, y in pixels of a picture of that size; z is the distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreen(const glm::vec3& world, glm::vec2 screenSize) const;
    // From the near plane through the pixel.
    Ray ScreenPointToRay(glm::vec2 screen, glm::vec2 screenSize) const;

    // The enabled cameras, in order of depth and then creation; the second form reuses the caller's list.
    static std::vector<Camera*> Active();
    static void Active(std::vector<Camera*>& out);
    // The first of them, or none.
    static Camera* Main();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float fieldOfView_ = 40.0f;
    float near_ = 0.3f;
    float far_ = 400.0f;
    std::uint32_t cullingMask_ = 0xffffffffu;
    int depth_ = 0;
    glm::vec4 sight_{0.0f};
};

// Where a ray meets the horizontal plane y = height; false when it runs parallel or away from it.
bool IntersectGround(const Ray& ray, float height, glm::vec3& hit);

}  // namespace Engine
