#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace Engine {
class NavLink;
}

namespace Quarn::Field {

// A stored join as its row's JSON reads back: the end's scene name and its partner's. Nothing for a row that cannot
// be read.
struct IMovePointParam {
    std::string name;
    std::string pairName;

    static std::optional<IMovePointParam> FromJson(const std::string& json);
};

// One end of a doorway. The scene's designer sets its groups, its room and its marker points; the layout joins it
// with another end, and using it takes the player to where the partner's arrivals stand.
class MovePoint final : public Engine::Component, public IFieldInteract, public IMovePoint, public IParamJSON {
  public:
    static constexpr float ReachDistance = 3.5f;
    static inline const std::vector<FieldObject::InteractType> InteractTypes{FieldObject::InteractType::move,
                                                                             FieldObject::InteractType::use_move_point};

    // The stored join; its JSON is the end's row.
    struct Param {
        std::string name;
        std::string pairName;
    };

    // The designer's values.
    bool osu = false;
    std::vector<int> groupList;
    int mesuPriority = 0;
    bool isBlockedByDengeonMaster = false;
    int onlyOneGroupNum = -1;
    Engine::Handle<Engine::Object> parrentRoom;
    Engine::Handle<Engine::Object> comeRotationTarget;
    Engine::Handle<Engine::Object> comePositionTarget;
    Engine::Handle<Engine::Object> distanceCalcPoint;
    std::vector<Engine::Handle<Engine::Object>> extraDistanceCalcPoints;
    bool CanUse = true;
    // A scene file names the marker points as children: "come" (where arrivals stand and face), "reach" (the
    // doorway's reach point) and any further reach points; the room is the end's parent. Resolved when it wakes.
    std::vector<std::string> extraDistanceCalcPointNames;

    // IFieldInteract
    bool IsReach(const glm::vec3& actorPos) override;
    // Doorways offer no check.
    void Check() override;
    std::vector<FieldObject::InteractType> GetInteractTypeList() override { return InteractTypes; }

    // IMovePoint
    void UseMovePoint() override;
    void InsertParam2DB() override;
    void SetPair(IMovePoint* movePoint, bool allowOverwrite) override;
    glm::vec3 ComePosition() const override;
    glm::vec3 ComeRotation() const override;
    const std::vector<int>& GroupList() const override { return groupList; }
    IMovePoint* PairPoint() const override;
    Engine::Object* ParrentRoom() const override { return parrentRoom.Get(); }
    const std::string& Name() const override { return Owner().Name(); }
    bool Osu() const override { return osu; }
    int MesuPriority() const override { return mesuPriority; }
    int OnlyOneGroupNum() const override { return onlyOneGroupNum; }

    // IParamJSON
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;

    const Param& GetParam() const { return param_; }
    // The reach point of the doorway, where a walk to it ends; the end's own object without one.
    Engine::Object& DistanceCalcPoint() const;

    // A teleport of the navigation mesh from this doorway to where the partner's arrivals stand, so a path to a
    // place in the joined room leads through the doorway. Made once the end is joined.
    void LinkToPair();

  protected:
    void Awake() override;
    void Start() override;

  private:
    Param param_;
    Engine::Handle<Engine::Component> pairPoint_;
    Engine::Handle<Engine::NavLink> link_;
};

}  // namespace Quarn::Field
