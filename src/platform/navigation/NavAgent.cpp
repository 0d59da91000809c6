/*
 * Moves an object along a planned route on the navigation mesh, using a Detour path corridor to
 * stay on its polygons. A route is a list of legs joined by links: the corridor holds the current
 * leg, and CrossLink jumps to the next. Sync ties it together by comparing the object's position
 * and the mesh generation with what the agent last saw, then placing and planning again where they
 * differ. Update syncs before it moves, and most queries sync before they answer, so they can
 * change state although they are const.
 */
#include "platform/navigation/NavAgent.h"

#include <DetourPathCorridor.h>

#include <cmath>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavLink.h"
#include "platform/navigation/NavRoute.h"

namespace Engine {

namespace Detail {

struct NavAgentState {
    dtPathCorridor corridor;  // the walk of the current leg
    bool placed = false;      // stands on the mesh
    // The mesh generation last handled by Sync; a different one in NavWorld means place and plan
    // again.
    std::uint64_t generation = 0;
    bool hasDestination = false;
    // A destination is set but could not be planned yet, for want of a mesh or a place on it.
    bool pending = false;
    std::optional<NavRoute> route;
    std::size_t leg = 0;
    float speed = 0.0f;
    glm::vec3 velocity{0.0f};
    // NaN compares as near to nothing, so before the first attempt no position passes for one
    // already tried.
    glm::vec3 written{NAN};  // where the agent last put its object
    glm::vec3 triedAt{NAN};  // where it last failed to find the mesh
    float remaining = 0.0f;  // cached RemainingDistance
    bool remainingValid = false;

    // The corridor needs its polygon buffer before any other call; 2048 is the most polygons it
    // can hold.
    NavAgentState() { corridor.init(2048); }

    glm::vec3 Position() const { return {corridor.getPos()[0], corridor.getPos()[1], corridor.getPos()[2]}; }
    std::vector<dtPolyRef> CorridorPolys() const {
        return {corridor.getPath(), corridor.getPath() + corridor.getPathCount()};
    }
    glm::vec3 LegEnd() const { return {corridor.getTarget()[0], corridor.getTarget()[1], corridor.getTarget()[2]}; }
    bool LastLeg() const { return route && leg + 1 >= route->legs.size(); }
};

}  // namespace Detail

namespace {

// Arrived, to rounding.
constexpr float kArrived = 1e-3f;

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(kArrived)));
}

// The point `distance` along the corners from their first.
glm::vec3 AlongCorners(const std::vector<glm::vec3>& corners, float distance) {
    // Expects at least one corner. With corners (0,0,0), (3,0,0), (3,0,4) and a distance of 5, the
    // first segment uses up 3 and the remaining 2 of 4 give (3,0,2). A distance past the end gives
    // the last corner.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        float segment = glm::distance(corners[i - 1], corners[i]);
        if (distance <= segment)
            return segment > 0.0f ? corners[i - 1] + (corners[i] - corners[i - 1]) * (distance / segment) : corners[i];
        distance -= segment;
    }
    return corners.back();
}

}  // namespace

NavAgent::NavAgent() : state_(std::make_unique<Detail::NavAgentState>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    state_->generation = 0;
    // Forgetting the place and the failed position makes Sync look up the mesh afresh from where
    // the object now stands.
    state_->placed = false;
    state_->triedAt = glm::vec3(NAN);
    Sync();
}

void NavAgent::OnDisable() {
    // Clears the destination too, so enabling the agent again does not resume the old walk.
    ResetPath();
    state_->placed = false;
    state_->generation = 0;
}

void NavAgent::Update() {
    Sync();
    auto& s = *state_;
    if (!s.placed || !s.route || stopped_) {
        // Sync has still run, so a stopped agent keeps its route up to date. It starts again from
        // rest.
        s.speed = 0.0f;
        s.velocity = glm::vec3(0.0f);
        return;
    }
    Move(Clock::DeltaTime());
}

void NavAgent::Sync() const {
    auto& self = const_cast<NavAgent&>(*this);
    auto& s = *state_;
    if (!IsActiveAndEnabled()) return;
    auto& world = Detail::NavWorld::Get();
    Detail::NavMesh* mesh = world.Mesh();
    const glm::vec3 at = Owner().Position();
    if (s.placed && !Near(at, s.written)) {
        // Moved from outside: it stands where it was put, and its old path no longer fits.
        self.ResetPath();
        // ResetPath has cleared the destination, so nothing is planned from the new place.
        self.Place(at);
    } else if (!s.placed && mesh && s.generation == world.Generation() && !Near(at, s.triedAt)) {
        // On an unchanged mesh the same spot would fail again, so the search is repeated only once
        // the object has moved. A destination given in the meantime can then be planned.
        self.Place(at);
        if (s.placed && s.hasDestination) self.Plan();
    }
    if (s.generation == world.Generation()) return;
    s.generation = world.Generation();
    s.remainingValid = false;
    if (!mesh) {
        // Without a mesh the old polygons mean nothing. Dropping the place and route also keeps
        // Update from calling Move, which needs a mesh; a known destination goes back to pending.
        s.placed = false;
        s.route.reset();
        s.pending = s.hasDestination;
        return;
    }
    // The polygons it knew may be gone: find its place again, then its way.
    self.Place(s.placed ? s.Position() : at);
    if (s.hasDestination) self.Plan();
}

// Snaps the object to the nearest mesh point and shrinks the corridor to that one polygon. It
// leaves the route alone, so callers reset the path or plan again around it.
void NavAgent::Place(const glm::vec3& position) const {
    auto& s = *state_;
    Detail::NavMesh* mesh = Detail::NavWorld::Get().Mesh();
    Detail::NavPoint point = mesh ? mesh->Nearest(position) : Detail::NavPoint{};
    if (!point) {
        s.placed = false;
        s.triedAt = position;
        return;
    }
    s.placed = true;
    s.corridor.reset(point.ref, &point.position.x);
    const_cast<NavAgent&>(*this).WritePosition(point.position);
}

void NavAgent::Plan() const {
    auto& s = *state_;
    s.route.reset();
    s.leg = 0;
    s.remainingValid = false;
    auto& world = Detail::NavWorld::Get();
    Detail::NavMesh* mesh = world.Mesh();
    // Pending and failed differ: a pending destination waits for a mesh or a place, while an
    // invalid plan leaves no route and is tried again when the mesh generation changes.
    s.pending = !mesh || !s.placed;
    if (s.pending) return;
    Detail::NavPoint from{s.Position(), s.corridor.getFirstPoly()};
    Detail::NavRoute route = Detail::PlanRoute(*mesh, world.LinkWays(*mesh), from, destination_);
    if (route.status == NavPathStatus::Invalid || route.legs.empty()) return;
    s.route = std::move(route);
    const Detail::NavLeg& first = s.route->legs.front();
    // The corridor already stands at the start of the leg, so only its target and polygons are
    // set.
    s.corridor.setCorridor(&first.end.x, first.polys.data(), static_cast<int>(first.polys.size()));
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    if (!IsActiveAndEnabled()) return false;
    // Must come before the new destination is stored: if the object was moved from outside, Sync
    // resets the path and would wipe it.
    Sync();
    destination_ = target;
    state_->hasDestination = true;
    Plan();
    return state_->pending || state_->route.has_value();
}

void NavAgent::ResetPath() {
    auto& s = *state_;
    s.hasDestination = false;
    s.pending = false;
    s.route.reset();
    s.leg = 0;
    s.speed = 0.0f;
    s.velocity = glm::vec3(0.0f);
    s.remainingValid = false;
    // Shrinks the corridor to the polygon underfoot, so that its target is the agent's own
    // position.
    if (s.placed) s.corridor.reset(s.corridor.getFirstPoly(), s.corridor.getPos());
}

bool NavAgent::Warp(const glm::vec3& position) {
    if (!IsActiveAndEnabled()) return false;
    Sync();
    Detail::NavMesh* mesh = Detail::NavWorld::Get().Mesh();
    // Looked up before anything changes, so a failed warp keeps both place and path.
    if (!mesh || !mesh->Nearest(position)) return false;
    ResetPath();
    Place(position);
    return true;
}

bool NavAgent::IsOnNavMesh() const {
    Sync();
    return IsActiveAndEnabled() && state_->placed;
}

bool NavAgent::HasPath() const {
    Sync();
    return state_->route.has_value();
}

bool NavAgent::PathPending() const {
    Sync();
    return state_->pending;
}

NavPathStatus NavAgent::PathStatus() const {
    Sync();
    return state_->route ? state_->route->status : NavPathStatus::Invalid;
}

float NavAgent::RemainingDistance() const {
    Sync();
    auto& s = *state_;
    if (s.pending) return kUnknownDistance;
    if (!s.route) return 0.0f;
    if (!s.remainingValid) {
        Detail::NavMesh* mesh = Detail::NavWorld::Get().Mesh();
        // Only the current leg is measured from the agent; later legs add their planned lengths.
        // With 4 left here and legs of 6 and 2 to come the result is 12, kept until the agent
        // moves or its path changes.
        float left = Detail::PolylineLength(Detail::StraightPath(*mesh, s.Position(), s.LegEnd(), s.CorridorPolys()));
        for (std::size_t i = s.leg + 1; i < s.route->legs.size(); ++i) left += s.route->legs[i].length;
        s.remaining = left;
        s.remainingValid = true;
    }
    return s.remaining;
}

// Does not sync, so it gives the velocity as last stored.
glm::vec3 NavAgent::Velocity() const {
    return state_->velocity;
}

NavPath NavAgent::Path() const {
    Sync();
    auto& s = *state_;
    NavPath path;
    if (!s.route) return path;
    path.status = s.route->status;
    Detail::NavMesh* mesh = Detail::NavWorld::Get().Mesh();
    Detail::NavRoute ahead;
    ahead.status = s.route->status;
    // A copy, cut down to what is still ahead, so the stored route stays whole.
    Detail::NavLeg current = s.route->legs[s.leg];
    current.start = s.Position();
    current.polys = s.CorridorPolys();
    ahead.legs.push_back(std::move(current));
    for (std::size_t i = s.leg + 1; i < s.route->legs.size(); ++i) ahead.legs.push_back(s.route->legs[i]);
    return Detail::ToPath(*mesh, ahead);
}

// Runs only from Update, once Sync has left the agent placed and with a route; the mesh and the
// current leg are used on that footing.
void NavAgent::Move(float deltaTime) {
    auto& s = *state_;
    Detail::NavMesh& mesh = *Detail::NavWorld::Get().Mesh();
    const bool last = s.LastLeg();
    const glm::vec3 from = s.Position();
    std::vector<glm::vec3> corners = Detail::StraightPath(mesh, from, s.LegEnd(), s.CorridorPolys());
    const float legLeft = Detail::PolylineLength(corners);
    // Already at the link: crossing it takes up this update.
    if (!last && legLeft <= kArrived) {
        CrossLink();
        return;
    }
    // On the last leg it walks until it is within its stopping distance of the end, braking to arrive there.
    const float allowed = last ? legLeft - stoppingDistance_ : legLeft;
    if (allowed <= kArrived) {
        s.speed = 0.0f;
        s.velocity = glm::vec3(0.0f);
        return;
    }
    // Without acceleration it walks at full speed at once.
    s.speed = acceleration_ > 0.0f ? std::min(speed_, s.speed + acceleration_ * deltaTime) : speed_;
    // The highest speed from which it can still stop in the distance left, v = sqrt(2ad): at an
    // acceleration of 8 and 1 unit to go, that is 4. With the default speed of 3.5, braking starts
    // about 0.77 units before the stop. Legs that end in a link are not braked.
    if (last && acceleration_ > 0.0f) s.speed = std::min(s.speed, std::sqrt(2.0f * acceleration_ * allowed));
    float step = s.speed * deltaTime;
    // Never steps past the end, and takes up a leftover too small to matter.
    if (step >= allowed - kArrived) step = allowed;
    const glm::vec3 to = AlongCorners(corners, step);
    s.corridor.movePosition(&to.x, &mesh.Query(), &mesh.Filter());
    // The corridor keeps the move on the mesh and may stop short of the point asked for, so
    // velocity comes from where the agent really got to.
    const glm::vec3 now = s.Position();
    s.velocity = deltaTime > 0.0f ? (now - from) / deltaTime : glm::vec3(0.0f);
    s.remainingValid = false;
    WritePosition(now);

    if (updateRotation_) {
        glm::vec2 flat(s.velocity.x, s.velocity.z);
        if (glm::length(flat) > 1e-4f) {
            const glm::vec3 forward = Owner().Rotation() * glm::vec3(0, 0, 1);
            const float current = glm::degrees(std::atan2(forward.x, forward.z));
            // The y of flat holds the world z, so 0 degrees faces +Z and 90 faces +X, the same
            // measure as for the current heading.
            const float wanted = glm::degrees(std::atan2(flat.x, flat.y));
            // Takes the short way round: from 170 to -170 the difference of -340 becomes 20.
            float turn = std::remainder(wanted - current, 360.0f);
            const float most = angularSpeed_ * deltaTime;
            turn = std::clamp(turn, -most, most);
            // Built from the heading alone, so any tilt the object had is dropped.
            Owner().SetRotation(glm::angleAxis(glm::radians(current + turn), glm::vec3(0, 1, 0)));
        }
    }
    // Comes last because crossing replaces the leg and corridor used above.
    if (!last && allowed - step <= kArrived) CrossLink();
}

void NavAgent::CrossLink() {
    auto& s = *state_;
    if (!s.route || s.LastLeg()) return;
    const Detail::NavLeg& leg = s.route->legs[s.leg];
    Handle<NavLink> link = leg.link;
    const Detail::NavPoint exit = leg.exit;
    ++s.leg;
    const Detail::NavLeg& next = s.route->legs[s.leg];
    // setCorridor does not move the agent, so the reset first puts it at the link's exit, then the
    // next leg's polygons are laid from there.
    s.corridor.reset(exit.ref, &exit.position.x);
    s.corridor.setCorridor(&next.end.x, next.polys.data(), static_cast<int>(next.polys.size()));
    s.remainingValid = false;
    WritePosition(exit.position);
    // Raised last, when leg, corridor and object agree, so a handler may give a new destination or
    // reset the path.
    if (link) LinkCrossed(*this, *link);
}

void NavAgent::WritePosition(const glm::vec3& position) {
    Owner().SetPosition(position);
    // Read back rather than copied from the argument, so rounding in the object's transform does
    // not look like a move from outside to Sync.
    state_->written = Owner().Position();
}

}  // namespace Engine
