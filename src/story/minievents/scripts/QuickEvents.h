#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "story/minievents/IRunable.h"

namespace Quarn {
class MyRandom;
}

// The scripts of the quick events, where the player's choices in the talk decide the outcome.
namespace MiniEvent {

// A ring game: each try costs WP and may win a ring of rarity 5. The chart keeps its own WP and ring counts.
class PickRingEvent final : public RunableBase {
  public:
    static constexpr int Cost = 2;
    static constexpr float SuccessRate = 0.5f;
    void Run() override;
};

// A travelling smith raises the equipped weapon by one level, for a price that grows steeply with the level.
class EncountBlacksmithEvent final : public RunableBase {
  public:
    static int LevelUpPrice(int weaponLevel);
    void Run() override;

  private:
    int weaponID_ = -1;
};

// Wolves howl nearby; unless the player slips away, every enemy around notices the player.
class BarkOfIcewolfEvent final : public RunableBase {
  public:
    static constexpr float NoticeHalfSize = 300.0f;
    void Run() override;
};

// A peddler slumped by the road: a potion given earns room on the peddler's cart for ten minutes.
class CrouchingFigure final : public RunableBase {
  public:
    static constexpr int InventoryUp = 50;
    static constexpr int Duration = 600;
    void Run() override;
};

// A collector of old maps trades a reward for each magick map that can no longer be used.
class EncountMapManiaEvent : public RunableBase {
  public:
    // One reward, from the private stream.
    static nlohmann::ordered_json DrawReward(Quarn::MyRandom& random, int playerLevel);
    void Run() override;

  protected:
    // The maps the collector may take.
    virtual std::vector<std::int64_t> CollectMaps() const;

  private:
    std::vector<std::int64_t> mapIDs_;
};

// The developer's variant: it takes the first magick map whether or not it still works.
class MiniEventTestEvent final : public EncountMapManiaEvent {
  protected:
    std::vector<std::int64_t> CollectMaps() const override;
};

}  // namespace MiniEvent
