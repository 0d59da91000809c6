#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}

// The notebook's seed page: the planted seeds five to a page, how they grow and how far away they are, and an arrow
// over the avatar that points to the one asked for. In the house, where there is no map, only names and growth show.
class SeedInfoUI final : public Engine::Component {
  public:
    static constexpr int kPlantFrameNum = 5;
    static constexpr const char* kArrowTemplate = "Models/map_seed_arrow";
    static constexpr float kArrowHeight = 30.0f;
    static constexpr float kArrowSeconds = 20.0f;

    // One row of the plant table.
    struct SeedInfo {
        int dbID = 0;
        G::SeedType seedType = G::SeedType::none;
        std::string json;
        float lat = 0, lon = 0;
        int mapObjID = 0;
        int expireTime = 0;
        bool isMature = false;
    };

    std::array<Engine::Handle<Engine::Object>, kPlantFrameNum> planFrameList;
    Engine::Handle<Engine::Object> pageText;
    Engine::Handle<Engine::Object> noteUI;

    static std::vector<SeedInfo> ReadSeeds();
    // "{name} {growth} {km:f1}km", or without the distance when there is none (no map).
    static std::string RowText(const SeedInfo& seed, std::optional<double> distanceUnits);
    // The arrow's turn about the vertical, in degrees, for a seed that far east and north of the avatar.
    static float ArrowYaw(double dx, double dz);

    void BuildList();
    void NextButton();
    void BackButton();
    void OnDetailButton(int frameIndex);
    const std::vector<SeedInfo>& Seeds() const { return seeds_; }

  protected:
    void OnEnable() override;

  private:
    std::vector<SeedInfo> seeds_;
    int pageIndex_ = 0;
    bool hasNextPage_ = false;
};
