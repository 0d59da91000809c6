#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace Engine {
class MeshRenderer;
}

// Keeps the player in sight: whatever on the covering layers stands between the camera it sits on and the subject
// is hidden, and shown again in the first frame it no longer blocks the view; the map's buildings, which are drawn in
// large pieces, are opened round the subject instead (the camera's sight). During a battle everything hidden is
// shown.
class CameraCoverTransparent : public Engine::Component {
  public:
    static constexpr const char* kTransparentLayer = "CameraTransparent";
    static constexpr const char* kFieldObjectLayer = "CameraTransparentFieldObject";
    static constexpr std::size_t kMaxHits = 32;
    // The point kept in sight stands this high over the subject's feet, and the opening round it is this wide, metres.
    static constexpr float kSightHeight = 1.0f;
    static constexpr float kSightRadius = 4.0f;

    void SetSubject(Engine::Object* subject) { subject_ = Engine::Handle<Engine::Object>(subject); }
    // Without a subject set, the scene object of this name is followed once it exists.
    std::string subjectName_;
    std::vector<std::string> coverLayerNameList_;

    // What is hidden now.
    const std::vector<Engine::Handle<Engine::MeshRenderer>>& Hidden() const { return rendererHitsList_; }
    bool InBattle() const { return inBattle_; }

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void ShowAgain(const std::vector<Engine::Handle<Engine::MeshRenderer>>& renderers);
    void Subscribe();

    Engine::Handle<Engine::Object> subject_;
    Engine::LayerMask layerMask_;
    std::vector<Engine::Handle<Engine::MeshRenderer>> rendererHitsList_, rendererHitsPrevs_;
    std::array<Engine::RaycastHit, kMaxHits> _hits{};
    std::vector<Engine::Handle<Engine::Object>> layerChangedFieldObjects;
    int transparentLayer_ = -1, fieldObjectLayer_ = -1;
    bool inBattle_ = false;
    bool subscribed_ = false;
};

// A water plane over the shoals whose ripples drift slowly along its texture.
class ShoalAreaPlane : public Engine::Component {
  public:
    static constexpr float kLift = 4.0f;
    float speed = 0.01f;  // texture lengths a second
    float YTexOffset() const { return yTexOffset; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    Engine::Handle<Engine::MeshRenderer> myRenderer;
    float yTexOffset = 0.0f;
};
