/*
 * Turns rings into triangles by feeding them to one GLU tessellator that is kept between calls.
 * Fill resets the shared State and passes it along as the polygon's data; the callbacks write
 * triangle corners, crossing points and the error flag back into it. The corners reach the
 * caller's list only after the polygon has ended well.
 */
#include "platform/map/Tessellator.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <stdexcept>

namespace Engine::Map {

struct Tessellator::State {
    GLUtesselator* tess = nullptr;
    // Points the tessellator holds by address until the polygon ends, and those it makes where edges cross.
    std::deque<std::array<GLdouble, 3>> points;
    std::vector<glm::dvec2> triangles;
    bool failed = false;
};

namespace {

using State = Tessellator::State;

#ifndef CALLBACK
#define CALLBACK
#endif
using Callback = void(CALLBACK*)();

void CALLBACK OnBegin(GLenum, void*) {}
void CALLBACK OnEnd(void*) {}
// Registering an edge flag makes the tessellator give separate triangles only, never fans or strips.
void CALLBACK OnEdgeFlag(GLboolean, void*) {}

void CALLBACK OnVertex(void* vertex, void* data) {
    // The pointer is the one given to gluTessVertex or set by OnCombine, so both must point to
    // three doubles; z is dropped.
    auto* p = static_cast<const GLdouble*>(vertex);
    static_cast<State*>(data)->triangles.emplace_back(p[0], p[1]);
}

void CALLBACK OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto* state = static_cast<State*>(data);
    // A deque leaves its elements in place as it grows at the end, so addresses handed out earlier
    // stay valid; a vector could move them.
    state->points.push_back({coords[0], coords[1], coords[2]});
    *out = state->points.back().data();
}

void CALLBACK OnError(GLenum, void* data) {
    static_cast<State*>(data)->failed = true;
}

}  // namespace

Tessellator::Tessellator() : state_(std::make_unique<State>()) {
    state_->tess = gluNewTess();
    if (!state_->tess) throw std::runtime_error("the polygon tessellator could not be made");
    GLUtesselator* t = state_->tess;
    gluTessCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&OnBegin));
    gluTessCallback(t, GLU_TESS_END_DATA, reinterpret_cast<Callback>(&OnEnd));
    gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&OnEdgeFlag));
    gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&OnVertex));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&OnCombine));
    gluTessCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&OnError));
    gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // Fill gives every point z = 0, so the normal is known, and the tessellator need not derive
    // one from the rings.
    gluTessNormal(t, 0.0, 0.0, 1.0);
}

Tessellator::~Tessellator() {
    gluDeleteTess(state_->tess);
}

bool Tessellator::Fill(const std::vector<std::vector<glm::dvec2>>& rings, std::vector<glm::dvec2>& out) {
    State& s = *state_;
    s.points.clear();
    s.triangles.clear();
    s.failed = false;
    gluTessBeginPolygon(s.tess, &s);
    for (const auto& ring : rings) {
        // Fewer than three points enclose no area; the other rings are still filled.
        if (ring.size() < 3) continue;
        gluTessBeginContour(s.tess);
        for (const glm::dvec2& p : ring) {
            s.points.push_back({p.x, p.y, 0.0});
            gluTessVertex(s.tess, s.points.back().data(), s.points.back().data());
        }
        gluTessEndContour(s.tess);
    }
    gluTessEndPolygon(s.tess);
    // Three corners make a triangle, so a count such as 7 means a broken run.
    if (s.failed || s.triangles.size() % 3 != 0) return false;
    out.insert(out.end(), s.triangles.begin(), s.triangles.end());
    return true;
}

}  // namespace Engine::Map
