/*
 * Builds the credit label from a widget and a text component, with the map's attribution as it
 * stands at the call; a later change needs a new SetText.
 */
#include "platform/map/AttributionLabel.h"

#include "platform/core/Object.h"
#include "platform/map/TileMap.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Engine::Map {
namespace {

constexpr float kFontSize = 22.0f;
constexpr float kMargin = 12.0f;

}  // namespace

Object& MakeAttributionLabel(Object& parent, const TileMap& map) {
    Object& o = Object::Create("Attribution", &parent);
    auto& widget = Ui::Widget::Of(o);
    widget.SetAnchors({1, 0}, {1, 0});
    widget.SetPivot({1, 0});
    // Anchor and pivot share one corner, so this shifts the label 12 units in from both edges.
    widget.SetAnchoredPosition({-kMargin, kMargin});
    widget.SetSize({700, kFontSize * 1.4f});
    auto& label = o.AddComponent<Ui::Label>();
    label.SetText(map.Attribution());
    label.SetFontSize(kFontSize);
    label.SetColor({0.96f, 0.93f, 0.85f, 0.8f});
    label.SetAlignment(Ui::Align::Right);
    label.SetRaycastTarget(false);
    return o;
}

}  // namespace Engine::Map
