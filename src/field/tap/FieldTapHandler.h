#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/presentation/EffectPaths.h"
#include "field/FieldObject.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"

namespace Engine {
class Outline;
}

namespace Quarn::Field {

// The field's taps, beside its manager: every new press on the world picks one object under the finger, shows a
// mark where it landed, walks the figure on a second tap within a second, and for an object the player can use
// outlines it and opens its menu. A chosen button runs on that object at once, or once the figure has walked within
// the object's reach.
class FieldTapHandler : public Engine::Component {
  public:
    using InteractType = FieldObject::InteractType;

    static constexpr double kDoubleTapSec = 1.0;
    // How often a walk to act looks whether the figure is there.
    static constexpr double kReachCheckSec = 0.1;
    // Tilling acts within this of the spot tapped, not of the plot.
    static constexpr float kCultivateReach = 1.0f;
    static constexpr std::string_view TapEffectPath = Quarn::VisualEffect::EffectPaths::FieldTap;
    static constexpr double kTapEffectSec = 1.0;
    // Gold-yellow, 5 canvas pixels, seen through whatever stands in front.
    static constexpr glm::vec4 kOutlineColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr float kOutlineWidth = 5.0f;
    static constexpr std::string_view kFieldCanvasesName = "FieldCanvases";

    // A new press of the primary pointer on the world, when one came this frame and nothing holds taps back.
    void ReadTap();
    // What a tap that hit these does (every hit along the ray, any order).
    void OnTap(std::vector<Engine::RaycastHit> hits);

    Engine::Object* ClickedObject() const { return clickedObject_.Get(); }
    void SetClickedObject(Engine::Object* object) { clickedObject_ = Engine::Handle<Engine::Object>(object); }
    FieldObject* GetTalkingObject() const { return talkingFieldObject_.Get(); }
    const glm::vec3& LastTapPoint() const { return rayHitPoint_; }
    Engine::Object* InteractContextCanvas() const { return interactContextCanvas_.Get(); }
    bool IsWalkingToAct() const { return static_cast<bool>(walkAndAct_); }

    void Interact(InteractType itype);
    // Sends the figure to the tapped object's doorway, or else to the spot last tapped.
    void Move();
    void CancelInteractAndMove();
    void DeactivateInteract(const Engine::Object* go);
    void DestroyInteractContextCanvas();
    void RemoveOutlines();
    void StopPlayerMove();

    // The object a hit stands for: the nearest field object around its collider, else the collider's own object.
    static Engine::Object* TappedObjectOf(Engine::Object* hitObject);

  protected:
    void Awake() override;
    void Update() override { ReadTap(); }

  private:
    using Act = std::function<void(Engine::Object&)>;

    bool IsOverInterface() const;
    double SceneTime() const;
    void ShowTapEffect(const glm::vec3& point);
    void OpenMenu(Engine::Object& target, FieldObject& fieldObject);
    void AddOutline(Engine::Object& target);
    void StopWalkAndAct();
    void StartWalkAndAct(Act act);
    void StartWalkAndCultivate();
    Engine::Routine WalkAndAct(Engine::Handle<Engine::Object> target, Act act);
    Engine::Routine WalkAndCultivate(Engine::Handle<Engine::Object> target, glm::vec3 tapPoint);
    std::optional<glm::vec3> PlayerPosition() const;

    Engine::Handle<Engine::Object> clickedObject_;
    Engine::Handle<FieldObject> talkingFieldObject_;
    Engine::Handle<Engine::Object> interactContextCanvas_;
    std::vector<Engine::Handle<Engine::Outline>> outlineList_;
    Engine::RoutineId walkAndAct_;
    bool walkDone_ = false;  // set by a walk to act as it ends
    glm::vec3 rayHitPoint_{0.0f};
    double lastTapObjectTime_ = -1000.0;
    double sceneStart_ = 0.0;
};

}  // namespace Quarn::Field
