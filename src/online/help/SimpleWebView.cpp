/*
 * Builds a canvas, a holder and a web view when the component starts, then opens the page.
 */
#include "online/help/SimpleWebView.h"

#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/html/HtmlView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace {
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
}  // namespace

void SimpleWebView::Start() {
    Engine::Object& object = Engine::Object::Create("SimpleWebView");
    object.AddComponent<Engine::Ui::Canvas>();
    Engine::Object& holder = Engine::Object::Create("WebView", &object);
    // 1080 / 4 = 270 at the sides and 1920 / 4 = 480 above and below.
    float side = kCanvasWidth / 4, edge = kCanvasHeight / 4;
    Engine::Ui::Widget::Of(holder).Stretch(side, edge, side, edge);
    auto& view = holder.AddComponent<Engine::Ui::HtmlView>();
    // Set before Open, whose page name is relative to this folder.
    view.SetFolder(Engine::Paths::DataDir() / "html");
    view.Open("index.html");
}
