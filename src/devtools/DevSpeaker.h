#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace Quarn::Dev {

// A check that the sound player takes sounds and music it cannot find, and empty ones, without failing: when the
// screen starts it asks for each, and a check counts as ended only once every call of it has returned. The screen
// shows which checks ended.
class DevSpeaker final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/DevSpeaker";
    // What the checks ask for: paths that name nothing.
    static constexpr std::string_view kMissingSound = "foo bar!!";
    static constexpr std::string_view kMissingMusic = "foo bar!";
    static constexpr std::string_view kSoundEnded = "CheckPlaySound Call was END";
    static constexpr std::string_view kMusicEnded = "CheckPlayBGM Call was END";

    static void RegisterTemplate();

    bool _endPlaySound = false;
    static inline bool _endPlayBGM = false;

  protected:
    void Start() override;

  private:
    void CheckPlaySound();
    void CheckPlayBGM();
};

}  // namespace Quarn::Dev
