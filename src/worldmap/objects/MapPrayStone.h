#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/Enum.h"
#include "worldmap/MapObject.h"

// A prayer stone of the world map, where the player turns WP into a skill point. A prayer's cost grows with every
// point prayed for so far, and a prayer that the player's WP cannot pay spends what there is: the rest is owed, at
// any stone, until it is paid off. A stone prayed at turns blue and keeps that until it expires.
class MapPrayStone : public MapObject {
  public:
    ENGINE_NESTED_ENUM(Type, int, skill)

    static constexpr std::string_view PrefabPath = "Prefabs/PrayStone/skill_stone";
    static constexpr std::string_view kPrayedLook = "Materials/PrayStone/Dungeon_Material_02";
    // The row of the status database's pray_progress that holds what the next prayer for a skill point costs.
    static constexpr std::string_view kProgressName = "skill";

    // The WP cost of a prayer after that many pray skill points.
    static int PrayCostFor(int prayedPoints);

    void Init(std::int64_t id, float lat, float lon, std::int32_t expireTime, bool isPrayed);
    bool Prayed() const { return prayed_; }
    Type PrayType() const { return prayType_; }

    // Its own tap: within reach and not yet prayed at, the question with the cost; yes prays.
    void Click();
    void OnClick() override { Click(); }
    // {"WP": cost}: the owed rest of an earlier prayer, else the cost after the points so far (then stored).
    static nlohmann::ordered_json GetPrayCost();
    void Pray();
    void SetPrayedInDB();

  private:
    void TurnBlue();

    bool prayed_ = false;
    Type prayType_ = Type::skill;
};
