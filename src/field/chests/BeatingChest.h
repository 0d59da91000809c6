#pragma once

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {
class Object;
class AudioSource;
}  // namespace Engine

namespace Quarn::Field {

// The living chest of rarity 100, beside its FieldChest: its heart beats loud while the player is near, and once it
// is opened the lid swings up on its own and the beat stops for good. Every item of such a chest comes from its own
// table.
class BeatingChest : public Engine::Component {
  public:
    static constexpr double BeatCheckWait = 0.2;
    static constexpr float BeatSoundRange = 10.0f;
    // The model's parts and states.
    static constexpr const char* kLidPart = "lid";
    static constexpr const char* kBeatState = "beat";
    static constexpr const char* kStillState = "still";

    float openSpeed = 2.5f;

    // One item of at most maxLevel: one draw, then the chosen generator's own draws.
    static nlohmann::ordered_json GenItem(int maxLevel);

    void Open();
    bool IsOpen() const { return open_; }
    bool OpenFinished() const { return openFinished_; }
    // How the lid stands when it is open, against its parent.
    glm::quat LidOpenRotation() const { return lidOpen_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    Engine::Routine WatchBeat();
    Engine::Object* Lid();

    Engine::Handle<Engine::Object> lid_;
    glm::quat lidOpen_{1, 0, 0, 0};
    bool open_ = false;
    bool openFinished_ = false;
};

}  // namespace Quarn::Field
