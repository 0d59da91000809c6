#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

// Marks the canvas that holds every entity's floating name label, so the screen registry finds it and a battle can
// hide them all at once.
class EntityHUDCanvas final : public Engine::Component {};

// The name label that floats over an entity of the map or a field (an enemy with its level, a dungeon entrance with
// its state). It follows the entity's top on screen every frame and hides while the player is out of range.
class EntityHUD final : public Engine::Component {
  public:
    static constexpr const char* kTextPath = "Prefabs/UI/HUDText";
    static constexpr glm::vec3 Offset{0, 15, 0};
    static constexpr float SleepWait = 2;
    static constexpr float FieldSleepWait = 1;
    static constexpr float MapVisibleDistance = 300;
    static constexpr float FieldVisibleDistance = 6;
    static constexpr glm::vec3 outScreenPos{-1000, -1000, 0};
    static constexpr float RainbowLoopWait = 0.05f;

    // While true every entity's name label shows at any distance.
    static inline bool isLongSight = false;
    static void SetLongSightMode(bool b) { isLongSight = b; }

    void SetText(const std::string& text);
    std::optional<std::string> GetText() const;
    void Remove();
    Engine::Routine RainbowLoop();

    Engine::Object* TextObject() const { return textObj_.Get(); }
    // The world map's avatar, the object named "Avatar", found once and kept.
    static Engine::Object* MapPlayerTrans();
    bool GeneralFieldMode() const { return generalFieldMode_; }
    void SetGeneralFieldMode(bool b) { generalFieldMode_ = b; }
    bool IsSleep() const { return isSleep_; }

    // Whether a label at `distance` shows.
    static bool InRange(float distance, bool fieldMode, bool longSight);
    // Where the label of an entity whose top projects to `screen` stands; behind the camera, out of sight.
    static glm::vec3 LabelPosition(const glm::vec3& screen);
    // One step of the colour cycle: the next hue, starting again after 1.
    static float NextHue(float hue);
    // The visibility check, once.
    void CheckDistance();

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void GenTextObj();
    Engine::Routine SleepLoop();
    glm::vec3 EntityTop() const;

    Engine::Handle<Engine::Object> textObj_;
    // The top of the entity's model from its position, measured at each distance check rather than every frame.
    glm::vec3 topOffset_{0.0f};
    bool measured_ = false;
    bool isSleep_ = false;
    bool generalFieldMode_ = false;
};
