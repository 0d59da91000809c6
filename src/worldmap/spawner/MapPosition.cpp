#include "worldmap/spawner/MapPosition.h"

namespace {

MapPosition::Provider& Installed() {
    static MapPosition::Provider provider;
    return provider;
}

}  // namespace

std::optional<Engine::GeoPosition> MapPosition::Current() {
    if (Installed()) return Installed()();
    return Engine::PositionOverride::Get();
}

void MapPosition::SetProvider(Provider provider) {
    Installed() = std::move(provider);
}
