/*
 * Intersects each pushed rectangle with the current top, so the top alone is the whole clip.
 */
#include "platform/render/ClipStack.h"

#include <algorithm>

namespace Engine {

void ClipStack::Push(const Rect& rect) {
    Rect r = rect;
    if (r.w < 0.0f) r.w = 0.0f;
    if (r.h < 0.0f) r.h = 0.0f;
    if (!stack_.empty()) {
        const Rect& outer = stack_.back();
        // Spans 0 to 10 and 8 to 15 leave 8 to 10; disjoint ones clamp to zero size.
        const float x0 = std::max(r.x, outer.x), y0 = std::max(r.y, outer.y);
        const float x1 = std::min(r.x + r.w, outer.x + outer.w), y1 = std::min(r.y + r.h, outer.y + outer.h);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    stack_.push_back(r);
}

void ClipStack::Pop() {
    if (!stack_.empty()) stack_.pop_back();
}

}  // namespace Engine
