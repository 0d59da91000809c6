#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine::Ui {
class Image;
}

// The frost that creeps in from the screen's edges while the player is cold. One overlay serves every cold effect;
// its colour tells how cold the player is.
class IceCanvas : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/IceCanvas";
    static void RegisterTemplate();
    // The overlay of the loaded scenes, or nothing.
    static IceCanvas* Find();
    // The overlay of the loaded scenes, made from its template when there is none.
    static IceCanvas* FindOrCreate();

    glm::vec4 Color() const;
    void SetColor(const glm::vec4& color);

  protected:
    void Awake() override;

  private:
    Engine::Handle<Engine::Ui::Image> frost_;
};
