#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::Dev {

// Shows what the shared generator gives right after it is seeded with the Unix time, as the game seeds it for
// whatever need not be the same for every player: every second it seeds, draws once and logs the draw.
class RandomTest final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/RandomTest";

    static void RegisterTemplate();
    // Seeds the shared generator with that time and gives its first value, from 0 to 1.
    static float SeedAndDraw(std::int64_t unixTime);

  protected:
    void Start() override;

  private:
    Engine::Routine DrawEverySecond();
};

}  // namespace Quarn::Dev
