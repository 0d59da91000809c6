/*
 * Keeps the current position and passes on what its source delivers. Update polls the source, and
 * both polled fixes and positions set by the game end in Take, which stores them, settles the
 * shared map origin and raises LocationChanged. A list of existing managers, kept by the
 * constructor and destructor, serves the static lookups. The running flag and the source are
 * independent: either may be set first, and the source starts once both are there.
 */
#include "platform/location/LocationManager.h"

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/io/Settings.h"
#include "platform/location/GeoFrame.h"
#include "platform/location/GpsdLocationSource.h"
#include "platform/location/SimulatedLocationSource.h"

namespace Engine {

namespace {

// Every manager that exists, so that the usual case of one is found without a walk over the whole tree, which the
// map asks for several times a frame.
std::vector<LocationManager*>& Live() {
    // Never freed: managers may still go when the objects that outlive scenes are torn down at exit.
    static auto* live = new std::vector<LocationManager*>();
    return *live;
}

}  // namespace

LocationManager::LocationManager() {
    Live().push_back(this);
}

LocationManager::~LocationManager() {
    std::erase(Live(), this);
}

std::unique_ptr<ILocationSource> LocationManager::SourceFromSettings(GeoPosition start) {
    auto& settings = Settings::Get();
    // An undeclared setting, or a value other than `gpsd`, leads to the simulated walk.
    if (settings.IsDeclared("location.source") && settings.String("location.source") == "gpsd")
        return std::make_unique<GpsdLocationSource>();
    return std::make_unique<SimulatedLocationSource>(start);
}

LocationManager* LocationManager::Find() {
    if (Live().size() == 1) {
        LocationManager* only = Live().front();
        // The shortcut holds just for a live, active manager on an object of the expected name.
        // Otherwise, and with no manager or several, the search by name decides.
        if (only->IsAlive() && only->Owner().ActiveInHierarchy() && only->Owner().Name() == kObjectName) return only;
    }
    Object* o = World::Get().Find(kObjectName);
    return o ? o->GetComponent<LocationManager>() : nullptr;
}

// Looks at the whole list whatever the objects are called, unlike Find.
bool LocationManager::FollowingReceiver() {
    for (const LocationManager* m : Live())
        if (m->IsAlive() && m->running_ && m->source_ && m->source_->IsLive()) return true;
    return false;
}

bool LocationManager::WaitingForReceiver() {
    for (const LocationManager* m : Live())
        if (m->IsAlive() && m->running_ && m->source_ && m->source_->IsLive() &&
            m->source_->Status() == LocationStatus::Initializing)
            return true;
    return false;
}

LocationManager& LocationManager::FindOrStart(GeoPosition start) {
    // With a manager already there `start` is unused, and its source stays as it is.
    if (auto* found = Find()) return *found;
    Object& o = Object::Create(kObjectName);
    Object::DontDestroyOnLoad(o);
    auto& manager = o.AddComponent<LocationManager>();
    // Set while the service is still off, so that StartService starts the source once and not
    // twice.
    manager.SetSource(SourceFromSettings(start));
    manager.StartService();
    return manager;
}

void LocationManager::SetSource(std::unique_ptr<ILocationSource> source) {
    // The old source is stopped before it is replaced; the new one starts at once if the service
    // is on.
    if (source_) source_->Stop();
    source_ = std::move(source);
    if (running_ && source_) source_->Start();
}

void LocationManager::StartService() {
    running_ = true;
    if (source_) source_->Start();
}

void LocationManager::StopService() {
    running_ = false;
    if (source_) source_->Stop();
}

LocationStatus LocationManager::Status() const {
    if (!running_ || !source_) return LocationStatus::Stopped;
    return source_->Status();
}

void LocationManager::SetCurrentLocation(Coordinates location) {
    // Checked here as well as in Take, so that the source is not moved to a position that Take
    // would then ignore.
    if (!IsValidPosition(location.latitude, location.longitude)) return;
    if (source_) source_->MovedTo(location.Position());
    Take(location);
}

void LocationManager::Take(Coordinates location) {
    if (!IsValidPosition(location.latitude, location.longitude)) return;
    // HasLocation reads a timestamp of 0 as no fix, so a stored position must carry another value.
    if (location.timestampLastUpdate == 0.0) location.timestampLastUpdate = Clock::UnixTimeExact();
    current_ = location;
    // The first position known becomes the middle of the world, unless the map has set one already.
    MapOrigin::SetIfUnset(current_.Position());
    // Raised last: a listener that asks for CurrentLocation or WorldPosition already gets the new
    // position and a set origin.
    LocationChanged.Raise(current_);
}

glm::dvec3 LocationManager::WorldPosition() const {
    // The altitude is left out, so y is 0.
    return MapOrigin::Frame().ToWorld(current_.Position(), 0.0);
}

std::optional<double> LocationManager::TrueHeading() const {
    if (!compassEnabled_ || !source_) return std::nullopt;
    return source_->Heading();
}

void LocationManager::Update() {
    if (!running_ || !source_) return;
    if (auto fix = source_->Poll()) Take(*fix);
}

void LocationManager::OnDestroy() {
    if (source_) source_->Stop();
}

}  // namespace Engine
