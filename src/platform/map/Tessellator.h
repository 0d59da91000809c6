#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine::Map {

// Fills polygons with triangles through the GLU tessellator, which needs no GL context. Rings are given together,
// outer ones and holes alike, and filled by the odd-winding rule, so a hole is a hole whichever way it turns;
// crossing edges get new points where they cross. One per thread.
class Tessellator {
  public:
    Tessellator();
    ~Tessellator();
    Tessellator(const Tessellator&) = delete;
    Tessellator& operator=(const Tessellator&) = delete;

    // Appends the triangles, three points each, to `out`. False (and nothing appended) when the tessellator
    // reports an error.
    bool Fill(const std::vector<std::vector<glm::dvec2>>& rings, std::vector<glm::dvec2>& out);

    // What the tessellator's callbacks write into.
    struct State;

  private:
    std::unique_ptr<State> state_;
};

}  // namespace Engine::Map
