#pragma once

#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/core/World.h"

// The one holder of the active gem effects: one effect component per filled socket of the equipped gear. It lives
// for the rest of the run once made, across scene loads, and changes only when the gear's gems are read again.
class GemEffectHook : public Engine::Component {
  public:
    static constexpr const char* TemplatePath = "Prefabs/GemEffectHook";

    // The holder: the cached one, else one found in the loaded scenes, else a new one from the template.
    static GemEffectHook& Instance();
    static void RegisterTemplate();

    // Removes every effect component at once.
    void UpdateGemInfo();

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    // A second holder removes itself; the single one survives scene loads.
    void CheckSingle();
    Engine::Signal<Engine::Scene&>::Connection sceneLoaded_;
};
