#pragma once

#include "app/sound/ISpeaker.h"
#include "platform/core/Component.h"

// The one sound player of a scene. It registers itself in the registry when it wakes.
class Speaker final : public Engine::Component, public ISpeaker {
  public:
    // The cached speaker while it lives; else the scene's, or a new one from its template.
    static ISpeaker& Instance();

    // TODO(sound): effects and music through the scene's two audio sources.
    void PlaySound(const std::string& path, float volume = 0.4f) override;

  protected:
    void Awake() override;
};
