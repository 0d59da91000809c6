#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "field/FieldDB.h"
#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

// The player's own way between fields: a rune set to a stored field that warps there for mana energy, and the
// anchors that mark where in a field a rune may set the player down.
namespace Quarn::Field::Device {

class FieldPlayerWarpRune : public Engine::Component,
                            public IFieldInteract,
                            public IDevice,
                            public IParamJSON,
                            public IDumpable,
                            public IWarpable {
  public:
    static constexpr const char* ItemName = "player_warp_rune";
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/FieldPlayerWarpRune";
    static constexpr const char* UIPrefabPath = "Prefabs/UI/PlayerWarpRuneCanvas";
    static constexpr float ReachDistance = 2.5f;

    struct Param {
        std::string fieldName;
        int mmeSaveLevel = 0;
        bool warpEntrance = true;
        float x = 0, y = 0, z = 0;
    };
    Param param;

    // The rune whose window was opened last; the rune windows set its destination.
    static FieldPlayerWarpRune* LastAccessedRune();

    static void Put(std::int64_t itemID);

    void SetFieldName(const std::string& name);
    void SetDestEntrance();
    void SetDestPosition(float x, float y, float z);
    static void SetFieldName(FieldPlayerWarpRune& rune, const std::string& name) { rune.SetFieldName(name); }
    static void SetDestEntrance(FieldPlayerWarpRune& rune) { rune.SetDestEntrance(); }
    static void SetDestPosition(FieldPlayerWarpRune& rune, float x, float y, float z) { rune.SetDestPosition(x, y, z); }

    // Metres on the world map between the current field and the destination; 0 when either has no place there.
    static float CalcDistance(const FieldDB::FieldParam& dstFieldParam);
    // A tenth of the distance, then every warp-cost effect on the player in turn.
    static int CalcBaseWarpCost(float distance);
    // The cost as a plain function of the distance and the effects' rules, for the windows and the tests.
    static int BaseCostOf(float distance) { return static_cast<int>(distance / 10.0f); }

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string GetName() const override;
    void Use() override;
    void Warp() override;
    void Dump() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;

  private:
    void Save();
};

class WarpAnchor : public Engine::Component,
                   public IFieldInteract,
                   public IDevice,
                   public IParamJSON,
                   public IDumpable {
  public:
    static constexpr const char* ItemName = "player_warp_anchor";
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/WarpAnchor";
    static constexpr float ReachDistance = 5.0f;
    static constexpr int NameCharLimit = 20;

    struct Param {
        std::string anchorName;
        float anchorX = 0, anchorY = 0, anchorZ = 0;
    };
    Param param;

    // Sets the anchor down where the player stands, at once, and takes one of the item.
    static void Put(std::int64_t itemID);
    static std::optional<Param> ParseParam(const std::string& json);

    void SetName(const std::string& name);

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override;
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string GetName() const override;
    void Use() override;
    void Dump() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;
};

}  // namespace Quarn::Field::Device
