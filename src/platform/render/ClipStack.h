#pragma once

#include <vector>

#include "platform/render/Painter.h"

namespace Engine {

// Nested clip rectangles: each one pushed is cut down to the one beneath, so a child never draws outside its
// parent. Popping more than was pushed leaves the stack empty (and is ignored).
class ClipStack {
  public:
    void Push(const Rect& rect);
    void Pop();
    bool Empty() const { return stack_.empty(); }
    std::size_t Depth() const { return stack_.size(); }
    // The intersection of everything pushed; meaningful only when not empty. May have zero size.
    const Rect& Current() const { return stack_.back(); }
    void Clear() { stack_.clear(); }

  private:
    std::vector<Rect> stack_;
};

}  // namespace Engine
