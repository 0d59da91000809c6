#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Signal.h"
#include "platform/navigation/NavSettings.h"
#include "platform/physics/LayerMask.h"

namespace Engine {

namespace Detail {
class NavMesh;
class NavWorld;
struct NavBuildJob;
struct NavBuildResult;
}  // namespace Detail

// Which objects a surface builds from: every object of its scene, or only those under its own object.
ENGINE_ENUM(NavCollect, int, Scene, Children)

struct NavBuildStats {
    int triangles = 0;
    int tiles = 0;  // tile layers, each carved on its own
    int polygons = 0;
    double milliseconds = 0.0;  // the whole build, measured where it ran
};

// The walkable surface of a scene. It builds a navigation mesh from the static geometry: every collider that is no
// trigger, on a layer of `Layers`, and every mesh drawn under a NavGeometry that includes meshes; the objects of
// agents and obstacles and subtrees marked to be ignored are left out. The mesh is tiled, so that obstacles that
// come and go re-carve only the tiles they touch.
//
// A build gathers the geometry at the end of the frame in which it was asked for (so the scene's own start-up,
// a generated layout included, is done by then) and runs on a thread when `Asynchronous`; the finished mesh takes
// over at the start of a later frame, and agents then plan again. The most recently enabled surface with a mesh is
// the one that agents, obstacles and queries use.
class NavSurface : public Component {
  public:
    NavSurface();
    ~NavSurface() override;

    const NavSettings& Settings() const { return settings_; }
    void SetSettings(const NavSettings& settings) { settings_ = settings; }
    LayerMask Layers() const { return layers_; }
    void SetLayers(LayerMask layers) { layers_ = layers; }
    NavCollect Collect() const { return collect_; }
    void SetCollect(NavCollect collect) { collect_ = collect; }
    // Build when first enabled without a mesh (the default).
    bool BuildOnEnable() const { return buildOnEnable_; }
    void SetBuildOnEnable(bool on) { buildOnEnable_ = on; }
    // Build on a thread (the default) or on the main thread at the end of the frame.
    bool Asynchronous() const { return asynchronous_; }
    void SetAsynchronous(bool on) { asynchronous_ = on; }

    // Builds again at the end of this frame: after rooms were made, moved or removed.
    void RequestBuild() { buildRequested_ = true; }
    // Gathers and builds now, on this thread; a build under way is dropped.
    void BuildNow();

    bool HasMesh() const { return mesh_ != nullptr; }
    bool IsBuilding() const { return buildRequested_ || job_ != nullptr; }
    const NavBuildStats& LastBuild() const { return lastBuild_; }
    // Raised when a new mesh took over (or a build found nothing walkable and left none).
    Signal<NavSurface&> Built;

    // Builds under way in every surface: under the driver, time stands still meanwhile.
    static int InFlight();
    // Waits, up to `seconds` of real time, until every build under way has finished on its thread (it is taken in
    // at the surface's next update). Gives whether all have.
    static bool WaitForBuilds(double seconds);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Detail::NavWorld;

    // The geometry now, and a build of it on a thread or here.
    void StartBuild();
    // A finished build takes over; true when one did.
    bool CollectBuild();
    void Install(Detail::NavBuildResult result);

    NavSettings settings_;
    LayerMask layers_ = LayerMask::All();
    NavCollect collect_ = NavCollect::Scene;
    bool buildOnEnable_ = true;
    bool asynchronous_ = true;
    bool buildRequested_ = false;
    std::unique_ptr<Detail::NavBuildJob> job_;
    std::unique_ptr<Detail::NavMesh> mesh_;
    NavBuildStats lastBuild_;
};

}  // namespace Engine
