/*
 * Keeps the scene's tiles in step with a moving centre. Each Update first passes finished
 * downloads to the loader, then places ready tiles, and lastly lets Refresh drop far tiles and ask
 * for near ones. A tile's id sits in pending_ from the request until it is placed or dropped, in
 * downloads_ as well while its bytes are fetched, and in loaded_ once placed. Results whose id is
 * no longer pending are ignored, which is how work already handed to the thread is called off.
 */
#include "platform/map/TileMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/io/Settings.h"
#include "platform/location/LocationManager.h"
#include "platform/map/MapFeature.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace Engine::Map {
namespace {

// The sum of pending_.size() over all maps; whatever adds to or removes from pending_ has to
// change this too, or InFlight drifts.
int inFlight = 0;

// A download larger than this is no tile: plain ground.
constexpr std::size_t kLargestDownload = 8u << 20;

// A scene without a location manager is searched again this often, in frames.
constexpr std::int64_t kLocationLookUpFrames = 30;

// The centre may drift this far, metres, before the wanted tiles are worked out again.
constexpr double kRefreshStep = 40.0;

}  // namespace

TileMap::TileMap() = default;

TileMap::~TileMap() {
    // Takes off nothing when OnDestroy has run, as that leaves pending_ empty.
    inFlight -= static_cast<int>(pending_.size());
}

int TileMap::InFlight() {
    return inFlight;
}

void TileMap::SetSource(std::unique_ptr<ITileSource> source) {
    for (auto& [id, handle] : loaded_)
        if (auto* o = handle.Get()) Object::Destroy(*o);
    loaded_.clear();
    inFlight -= static_cast<int>(pending_.size());
    pending_.clear();
    for (auto& [id, request] : downloads_) request.Cancel();
    downloads_.clear();
    // Joins the loading thread, which may first have to finish the tile in hand. Results of the
    // old source go with it, so none can land among the new tiles.
    loader_.reset();
    source_ = std::move(source);
    // Makes the next Refresh do its work even if the centre has not moved.
    lastCenterTile_.reset();
    lastRefresh_ = glm::dvec3(1e30);
}

bool TileMap::UseSettings() {
    auto& settings = Settings::Get();
    std::string value = settings.IsDeclared("map.tiles") ? settings.String("map.tiles") : std::string();
    std::string error;
    auto source = SourceFromSetting(value, error);
    if (!error.empty()) Log::Error("map: map.tiles: {}", error);
    SetSource(std::move(source));
    return error.empty();
}

int TileMap::Zoom() const {
    if (!source_) return kFinestZoom;
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires. A source of levels 0 to 14 gives 14, one of 0 to 18 gives 15.
    return std::clamp(kFinestZoom, source_->MinZoom(), std::max(source_->MinZoom(), source_->MaxZoom()));
}

std::string TileMap::Attribution() const {
    return source_ ? source_->Attribution() : std::string();
}

Object* TileMap::TileObject(const TileId& id) const {
    auto it = loaded_.find(id);
    return it == loaded_.end() ? nullptr : it->second.Get();
}

LocationManager* TileMap::Location() const {
    if (auto* found = location_.Get()) return found;
    std::int64_t frame = Clock::FrameCount();
    // The start value of -1000 lets a search through at frame 0; after a failed one at frame 100
    // the next comes at frame 130.
    if (frame - locationLookedUp_ < kLocationLookUpFrames) return nullptr;
    locationLookedUp_ = frame;
    location_ = World::Get().FindObjectOfType<LocationManager>();
    return location_.Get();
}

std::optional<GeoPosition> TileMap::FollowedCenter() const {
    if (followLocation_)
        if (auto* location = Location())
            if (location->HasLocation()) return location->CurrentLocation().Position();
    return std::nullopt;
}

std::optional<GeoPosition> TileMap::Center() const {
    if (auto followed = FollowedCenter()) return followed;
    if (center_) return center_;
    if (source_) return source_->Middle();
    return std::nullopt;
}

void TileMap::Update() {
    if (!source_) return;
    auto center = Center();
    if (!center) return;
    MapOrigin::SetIfUnset(*center);
    // The loader takes a copy of the frame, so the origin has to be set before it is made.
    if (!loader_) loader_ = std::make_unique<TileLoader>(source_, MapOrigin::Frame());

    for (auto it = downloads_.begin(); it != downloads_.end();) {
        if (!it->second.Ready()) {
            ++it;
            continue;
        }
        std::optional<std::string> bytes;
        // A failed or oversized download passes on nothing, and the loader answers with plain
        // ground, so the tile does not stay pending for good.
        if (it->second.Succeeded() && it->second.Body().size() <= kLargestDownload) bytes = it->second.Body();
        loader_->Provide(it->first, std::move(bytes));
        it = downloads_.erase(it);
    }

    for (int placed = 0; placed < kTilesPlacedPerFrame;) {
        auto result = loader_->TakeResult();
        if (!result) break;
        if (result->download) {
            if (pending_.contains(result->meshes.id)) downloads_[result->meshes.id] = Net::Http::Get(*result->download);
            continue;
        }
        if (!pending_.contains(result->meshes.id)) continue;  // dropped while it was on its way
        Place(std::move(*result));
        ++placed;
    }

    Refresh(*center);
}

void TileMap::Refresh(GeoPosition center) {
    const GeoFrame& frame = MapOrigin::Frame();
    glm::dvec3 here = frame.ToWorld(center);
    TileId middle = TileId::At(center, Zoom());
    if (lastCenterTile_ == middle && glm::distance(here, lastRefresh_) < kRefreshStep) return;
    lastCenterTile_ = middle;
    lastRefresh_ = here;

    // Drop what has fallen behind, loaded or on its way; a tile destroyed from outside is loaded again.
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        // The drop radius is twice the load radius, so a centre moving to and fro at the edge does
        // not load and drop the same tile over and over.
        if (it->second.Get() && DistanceTo(it->first, here) <= kDropRadius) {
            ++it;
            continue;
        }
        if (auto* o = it->second.Get()) Object::Destroy(*o);
        it = loaded_.erase(it);
    }
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (DistanceTo(it->first, here) <= kDropRadius) {
            ++it;
            continue;
        }
        // A job already with the loader cannot be taken back; Update discards its result when the
        // id is no longer pending.
        if (auto d = downloads_.find(it->first); d != downloads_.end()) {
            d->second.Cancel();
            downloads_.erase(d);
        }
        --inFlight;
        it = pending_.erase(it);
    }

    // Ask for what has come near, nearest first.
    double tileMetres = 40075016.7 * std::cos(center.latitude * 3.14159265358979 / 180.0) / (1 << middle.z);
    // At latitude 60 and zoom 15 a tile is about 611 metres wide: 900 / 611 rounds up to 2, plus
    // one for margin, so 7 by 7 tiles are looked at. DistanceTo makes the real choice among them.
    int reach = static_cast<int>(std::ceil(kLoadRadius / std::max(tileMetres, 1.0))) + 1;
    std::vector<std::pair<double, TileId>> wanted;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            TileId id{middle.z, middle.x + dx, middle.y + dy};
            if (!id.Normalize()) continue;
            if (loaded_.contains(id) || pending_.contains(id)) continue;
            double d = DistanceTo(id, here);
            if (d <= kLoadRadius) wanted.emplace_back(d, id);
        }
    }
    std::sort(wanted.begin(), wanted.end());
    for (const auto& [d, id] : wanted) {
        if (pending_.contains(id)) continue;  // a narrow world: one column reached from both sides
        pending_[id] = true;
        ++inFlight;
        loader_->Request(id);
    }
}

double TileMap::DistanceTo(const TileId& id, const glm::dvec3& point) const {
    const GeoFrame& frame = MapOrigin::Frame();
    glm::dvec2 lo(1e300), hi(-1e300);
    for (auto [u, v] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
        glm::dvec3 w = frame.ToWorld(TileToGeo(id, u, v));
        lo = glm::min(lo, glm::dvec2(w.x, w.z));
        hi = glm::max(hi, glm::dvec2(w.x, w.z));
    }
    glm::dvec2 p(point.x, point.z);
    // The corners give a box along the world's x and z axes, and the point is pulled onto it, so a
    // point inside is at distance 0. For a box from 0 to 600 both ways, (700, 300) gives 100.
    glm::dvec2 nearest = glm::clamp(p, lo, hi);
    return glm::distance(p, nearest);
}

void TileMap::Forget(const TileId& id) {
    if (pending_.erase(id)) --inFlight;
}

void TileMap::Place(TileLoader::Result result) {
    TileMeshes& meshes = result.meshes;
    Forget(meshes.id);
    // The loader sets "missing" for a tile without bytes, which is ordinary and not logged.
    if (!meshes.error.empty() && meshes.error != "missing")
        Log::Info("map: tile {} shows plain ground: {}", meshes.id.ToString(), meshes.error);

    Object* tile = nullptr;
    std::vector<Object*> features;
    {
        World::Batch batch;
        tile = &Object::Create(meshes.id.ToString(), &Owner());
        tile->SetLocalPosition(glm::vec3(meshes.origin));
        for (std::size_t g = 0; g < meshes.groups.size(); ++g) {
            auto group = static_cast<FeatureGroup>(g);
            const auto& pieces = meshes.groups[g];
            // Water shapes need their holder even when no water piece is drawn.
            bool water = group == FeatureGroup::Water && !meshes.water.empty();
            if (pieces.empty() && !water) continue;
            Object& holder = Object::Create(std::string(EnumName(group)), tile);
            // One piece is drawn by the group itself, several by a child each.
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                Object& drawn = pieces.size() == 1 ? holder : Object::Create(fmt::format("Piece {}", i), &holder);
                auto& renderer = drawn.AddComponent<MeshRenderer>(pieces[i]);
                renderer.Material().castsShadow = false;
                renderer.Material().depthLayer = DepthLayer(group);
                // A player stands where the position says, often beside or inside a building: the camera sees
                // the player through it.
                renderer.Material().cutAway = group == FeatureGroup::Buildings;
            }
            if (group != FeatureGroup::Water) continue;
            for (auto& shape : meshes.water) {
                Object& feature = Object::Create(shape.kind, &holder);
                feature.SetTag(kWaterTag);
                feature.AddComponent<MapFeature>(shape.kind, shape.layer, FeatureGroup::Water);
                feature.AddComponent<MeshCollider>(shape.mesh);
                features.push_back(&feature);
            }
        }
    }
    if (!meshes.buildings.empty()) tile->AddComponent<BuildingFootprints>(std::move(meshes.buildings));
    // Entered before the signals, so that a listener can already find the tile through TileObject.
    loaded_[meshes.id] = Handle<Object>(*tile);
    Handle<Object> tileHandle(*tile);
    // Raised only once the tile is complete with all its features and plans, so a listener sees
    // the whole of it.
    for (Object* feature : features) {
        FeatureLoaded.Raise(*feature);
        if (!tileHandle.Get()) return;  // a listener took the tile away
    }
    TileLoaded.Raise(*tile);
}

std::pair<const BuildingPlan*, glm::vec2> TileMap::BuildingAt(glm::vec2 point) const {
    for (const auto& tile : Owner().Children()) {
        const BuildingFootprints* plans = tile->GetComponent<BuildingFootprints>();
        if (!plans) continue;
        glm::vec3 origin = tile->Position();
        glm::vec2 offset(origin.x, origin.z);
        // Plans are kept relative to their tile, so the point is moved into the tile's frame, and
        // the offset is returned for the way back. The plan belongs to the component and lasts no
        // longer than it.
        if (const BuildingPlan* plan = plans->Under(point - offset)) return {plan, offset};
    }
    return {nullptr, glm::vec2(0.0f)};
}

std::optional<glm::vec2> TileMap::ClearOfBuildings(glm::vec2 point, float margin) const {
    auto [plan, offset] = BuildingAt(point);
    if (!plan) return point;
    glm::vec2 out = WayOut(*plan, point - offset, margin) + offset;
    if (glm::distance(out, point) <= kBuildingSearchRadius && !BuildingAt(out).first) return out;
    // Houses wall to wall: the nearest free ground on rings round the point, the nearer rings first.
    constexpr int kDirections = 16;
    // With a margin of 2 the rings lie at 4, 6, 8 and so on up to 40 metres, each tried every 22.5
    // degrees. The margin is the step, so it must be above zero. A point is taken when it stands
    // in no building, which does not promise the full margin to the nearest wall.
    for (float radius = 2.0f * margin; radius <= kBuildingSearchRadius; radius += margin)
        for (int i = 0; i < kDirections; ++i) {
            float angle = 6.2831853f * static_cast<float>(i) / kDirections;
            glm::vec2 at = point + radius * glm::vec2(std::cos(angle), std::sin(angle));
            if (!BuildingAt(at).first) return at;
        }
    return std::nullopt;
}

void TileMap::OnDestroy() {
    for (auto& [id, request] : downloads_) request.Cancel();
    downloads_.clear();
    inFlight -= static_cast<int>(pending_.size());
    pending_.clear();
    loader_.reset();
}

}  // namespace Engine::Map
