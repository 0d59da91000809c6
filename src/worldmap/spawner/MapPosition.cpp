/*
 * Keeps one provider for the whole program in a function-local static, created on first use; while
 * one is installed its answer is final, even when it is empty.
 */
#include "worldmap/spawner/MapPosition.h"

#include "platform/location/LocationManager.h"

namespace {

MapPosition::Provider& Installed() {
    static MapPosition::Provider provider;
    return provider;
}

}  // namespace

std::optional<Engine::GeoPosition> MapPosition::Current() {
    if (Installed()) return Installed()();
    if (auto* location = Engine::LocationManager::Find())
        if (location->HasLocation()) return location->CurrentLocation().Position();
    return Engine::PositionOverride::Get();
}

void MapPosition::SetProvider(Provider provider) {
    Installed() = std::move(provider);
}
