#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Painter.h"

namespace Engine {

// A widget as a person sees it: what it shows, where, and whether a tap at its centre reaches it (nothing covers
// it and it takes taps).
struct VisibleWidget {
    std::string name;
    std::string text;  // plain text, without markup
    Rect rect;         // canvas units
    bool tappable = false;
};

// What is on screen, for the driver and the developer tools. The widget layer reports its widgets through a
// source; the driver reads them, but taps only through the input queue.
class Inspection {
  public:
    using WidgetSource = std::function<void(std::vector<VisibleWidget>&)>;

    // Returns a token for RemoveWidgetSource.
    static int AddWidgetSource(WidgetSource source);
    static void RemoveWidgetSource(int token);
    // Every source's widgets, back to front in the order the sources were added.
    static std::vector<VisibleWidget> Widgets();
};

}  // namespace Engine
