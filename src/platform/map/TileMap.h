#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/map/BuildingFootprints.h"
#include "platform/map/TileId.h"
#include "platform/map/TileLoader.h"
#include "platform/map/TileSource.h"
#include "platform/net/Http.h"

namespace Engine {
class Object;
class LocationManager;
}  // namespace Engine

namespace Engine::Map {

// The map under the player: vector tiles around a centre, turned into flat-shaded ground, green land, water, roads
// and low buildings. Put it on the map's root object; each tile becomes a child named "z/x/y" holding one object
// for each group that it has ("Ground", "Green", "Water", "Roads", "Buildings"), and every water feature is an
// object of its own under "Water", tagged "Water", with a MapFeature and a collider, so that the game can ask whether
// a point lies on water. Tiles are fetched, decoded and built on a thread; the main loop places at most one a frame
// and drops those that have fallen far behind. A tile that is missing, cut off or unreadable shows plain ground.
//
// The centre follows the scene's LocationManager while it has a position, else the one set, else the middle of the
// map. The first centre becomes the origin of the shared map frame (MapOrigin) when none is set yet.
class TileMap : public Component {
  public:
    static constexpr const char* kWaterTag = "Water";
    // Tiles that come within this many metres of the centre are loaded, and those beyond the second dropped.
    static constexpr double kLoadRadius = 900.0;
    static constexpr double kDropRadius = 1800.0;
    static constexpr int kTilesPlacedPerFrame = 1;
    // Tiles are never of a finer level than this, whatever the source holds.
    static constexpr int kFinestZoom = 15;

    TileMap();
    ~TileMap() override;

    // The tiles come from here from now on; none: the map shows no tiles at all.
    void SetSource(std::unique_ptr<ITileSource> source);
    // The source of the `map.tiles` setting; false (and logged) when it cannot be used, and the map shows none.
    bool UseSettings();
    const ITileSource* Source() const { return source_.get(); }

    void SetCenter(GeoPosition center) { center_ = center; }
    // Where the map is centred now, when it knows.
    std::optional<GeoPosition> Center() const;
    void SetFollowLocation(bool on) { followLocation_ = on; }

    int Zoom() const;
    // The credit of the map's data, to show on screen; empty without a source.
    std::string Attribution() const;

    // A tile entered the scene (after its features), and a feature object did.
    Signal<Object&> TileLoaded;
    Signal<Object&> FeatureLoaded;

    // Tiles asked for and not yet in the scene.
    int Pending() const { return static_cast<int>(pending_.size()); }
    int LoadedCount() const { return static_cast<int>(loaded_.size()); }
    Object* TileObject(const TileId& id) const;
    // Tiles that the loading thread has built; the main loop only places them.
    int TilesBuilt() const { return loader_ ? loader_->TilesBuilt() : 0; }

    // Where a point of the ground (world x and z) stands clear of the buildings of the tiles in the scene: the point
    // itself when it is in none, else `margin` metres past the nearest wall of the one it is in, else (that lands in
    // the house next door) the nearest free ground, looked for on rings `margin` apart; nothing when there is none
    // within kBuildingSearchRadius. Each tile object keeps the plans of its buildings (BuildingFootprints).
    std::optional<glm::vec2> ClearOfBuildings(glm::vec2 point, float margin) const;
    static constexpr float kBuildingSearchRadius = 40.0f;

    // Tiles under way in every map: under the driver, time stands still meanwhile.
    static int InFlight();

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // The building the point stands in, and the offset of its tile's plans from world positions.
    std::pair<const BuildingPlan*, glm::vec2> BuildingAt(glm::vec2 point) const;
    std::optional<GeoPosition> FollowedCenter() const;
    // The scene's location manager, looked up once a second until there is one.
    LocationManager* Location() const;
    void Refresh(GeoPosition center);
    void Place(TileLoader::Result result);
    void Forget(const TileId& id);
    // The nearest distance, metres on the ground, from the point to the tile's square.
    double DistanceTo(const TileId& id, const glm::dvec3& point) const;

    mutable Handle<LocationManager> location_;
    mutable std::int64_t locationLookedUp_ = -1000;
    std::shared_ptr<ITileSource> source_;
    std::unique_ptr<TileLoader> loader_;
    std::optional<GeoPosition> center_;
    bool followLocation_ = true;
    std::optional<TileId> lastCenterTile_;
    glm::dvec3 lastRefresh_{1e30};
    std::map<TileId, Handle<Object>> loaded_;
    std::map<TileId, bool> pending_;
    std::map<TileId, Net::HttpRequest> downloads_;
};

}  // namespace Engine::Map
