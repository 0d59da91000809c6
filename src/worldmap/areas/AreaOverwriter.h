#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "worldmap/areas/AreaType.h"

namespace Quarn::WorldMap::Areas {

// An area type the player has put on an area with an area-overwrite item, until a Unix second.
struct OverwrittenArea {
    AreaType areaType = AreaType::none;
    int expireTime = 0;
};

// Where overwritten area types are kept, by the area's key.
class IAreaOverwriterRepository {
  public:
    virtual ~IAreaOverwriterRepository() = default;
    // The type of an overwrite that has not expired; an expired one is forgotten.
    virtual std::optional<AreaType> LoadAreaType(const std::string& mapAreaKey) = 0;
    virtual void SaveAreaType(const std::string& mapAreaKey, AreaType areaType, int limitTime) = 0;
};

// The save file "OWA": under each area's key the text {"AreaType":N,"ExpireTime":T}.
class SaveFileAreaOverwritterRepository final : public IAreaOverwriterRepository {
  public:
    static constexpr std::string_view SaveFileName = "OWA";

    std::optional<AreaType> LoadAreaType(const std::string& mapAreaKey) override;
    void SaveAreaType(const std::string& mapAreaKey, AreaType areaType, int limitTime) override;
};

// For tests: every area reads as overwritten to snowfield, and nothing is kept.
class DummyAreaOverwritterRepository final : public IAreaOverwriterRepository {
  public:
    std::optional<AreaType> LoadAreaType(const std::string&) override { return AreaType::snowfield; }
    void SaveAreaType(const std::string&, AreaType, int) override {}
};

class OverwriteAreaTypeService {
  public:
    // Puts the type on the area of the device's current position until expireTime, and empties the area cache so
    // that the next query sees it. Without a position nothing is stored.
    static void OverwriteCurrentArea(AreaType areaType, int expireTime);
    static void ClearMapAreaCache();
};

}  // namespace Quarn::WorldMap::Areas
