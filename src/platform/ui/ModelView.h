#pragma once

#include <memory>

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/ui/WidgetBehaviour.h"

namespace Engine {
class Camera;
class Renderer;
class RenderTarget;
}  // namespace Engine

namespace Engine::Ui {

// A model drawn inside a widget (an item on view, a character portrait): a subtree seen from its own camera, drawn
// into a picture of the widget's size before the widgets are painted, and shown as the widget's image. Drags over it
// are reported, so that the window can turn or zoom the model.
class ModelView : public WidgetBehaviour {
  public:
    ~ModelView() override;

    void SetModel(Object* root);
    Object* Model() const { return model_.Get(); }
    void SetCamera(Camera* camera);
    Camera* GetCamera() const { return camera_.Get(); }
    // Shown behind the model, and alone while there is no picture (no model, camera or graphics device).
    const glm::vec4& Background() const { return background_; }
    void SetBackground(const glm::vec4& c) { background_ = c; }
    // Pixels of the picture per canvas unit (the frame is drawn at half the canvas size).
    void SetResolution(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }

    // Canvas units the pointer moved, for each move of a drag that started here.
    Signal<glm::vec2> Dragged;

    // Draws every visible model view's model into its picture; the frame loop calls it before painting widgets.
    static void RenderAll(Renderer& renderer);

    bool TakesPointers() const override { return true; }
    bool OnBeginDrag(PointerData&) override { return true; }
    void OnDrag(PointerData& data) override { Dragged(data.delta); }
    void Draw(Painter& painter, const DrawState& state) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Render(Renderer& renderer);

    Handle<Object> model_;
    Handle<Camera> camera_;
    glm::vec4 background_{0.0f, 0.0f, 0.0f, 0.0f};
    float pixelsPerUnit_ = 0.5f;
    std::unique_ptr<RenderTarget> target_;
    bool rendered_ = false;
};

}  // namespace Engine::Ui
