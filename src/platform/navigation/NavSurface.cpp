/*
 * Takes a surface's build from request to installed mesh. StartBuild gathers the geometry on the
 * calling thread and builds there or on a thread of its own; CollectBuild polls that job, and
 * Install swaps the mesh in, tells NavWorld and raises Built. The counter and the list of building
 * surfaces have no lock and must change together with job_ wherever one is set or dropped.
 */
#include "platform/navigation/NavSurface.h"

#include <chrono>
#include <future>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavWorld.h"

namespace Engine {

namespace Detail {
struct NavBuildJob {
    std::future<NavBuildResult> result;
};
}  // namespace Detail

namespace {
int inFlight = 0;
// The surfaces whose build runs on a thread now.
std::vector<NavSurface*> building;
void Untrack(NavSurface* surface) {
    std::erase(building, surface);
}
}  // namespace

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() {
    // A build under way is waited for: its thread holds nothing of the scene.
    if (job_) {
        --inFlight;
        Untrack(this);
    }
}

int NavSurface::InFlight() {
    return inFlight;
}

bool NavSurface::WaitForBuilds(double seconds) {
    // One deadline for all builds, so that three of them together still wait no longer than
    // `seconds`.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (NavSurface* surface : building)
        if (surface->job_ && surface->job_->result.wait_until(until) != std::future_status::ready) return false;
    return true;
}

void NavSurface::OnEnable() {
    Detail::NavWorld::Get().AddSurface(*this);
    if (buildOnEnable_ && !mesh_ && !job_) buildRequested_ = true;
}

void NavSurface::OnDisable() {
    Detail::NavWorld::Get().RemoveSurface(*this);
}

// Dropping the job blocks until its thread is done, as the future comes from std::async. With job_
// empty, the destructor does not count it down a second time.
void NavSurface::OnDestroy() {
    if (job_) {
        job_.reset();
        --inFlight;
        Untrack(this);
    }
    buildRequested_ = false;
}

void NavSurface::StartBuild() {
    buildRequested_ = false;
    std::vector<Object*> roots;
    if (collect_ == NavCollect::Children) {
        roots.push_back(&Owner());
    } else if (Scene* scene = Owner().GetScene()) {
        for (const auto& root : scene->Roots()) roots.push_back(root.get());
    }
    Detail::NavInput input = Detail::GatherNavInput(roots, layers_, settings_.agentHeight * 0.5f);
    if (job_) {
        job_.reset();  // waits: the newer geometry wins
        --inFlight;
        Untrack(this);
    }
    if (!asynchronous_) {
        Install(Detail::BuildNavMesh(input, settings_));
        return;
    }
    job_ = std::make_unique<Detail::NavBuildJob>();
    // Input and settings are captured by value, so the thread reads nothing of the surface, whose
    // settings may change meanwhile.
    job_->result = std::async(std::launch::async, [input = std::move(input), settings = settings_] {
        return Detail::BuildNavMesh(input, settings);
    });
    ++inFlight;
    building.push_back(this);
}

bool NavSurface::CollectBuild() {
    // A wait of zero only asks, so an unfinished build does not hold up the frame.
    if (!job_ || job_->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Detail::NavBuildResult result = job_->result.get();
    // Cleared before Install, so that handlers of Built no longer see this build as under way.
    job_.reset();
    --inFlight;
    Untrack(this);
    Install(std::move(result));
    return true;
}

// Clears the flag for the call so that StartBuild takes its synchronous branch, then puts the
// caller's choice back.
void NavSurface::BuildNow() {
    const bool async = asynchronous_;
    asynchronous_ = false;
    StartBuild();
    asynchronous_ = async;
}

void NavSurface::Install(Detail::NavBuildResult result) {
    lastBuild_ = result.stats;
    if (!result.error.empty()) Log::Warning("navigation surface \"{}\": {}", Owner().Name(), result.error);
    // Also replaces the old mesh when the build produced none. NavWorld hears of it before Built
    // is raised, so handlers query the new state.
    mesh_ = std::move(result.mesh);
    Detail::NavWorld::Get().SurfaceChanged();
    Built(*this);
}

}  // namespace Engine
