#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/FieldObjectInfo.h"
#include "worldmap/entrances/FieldKinds.h"

namespace Quarn::Field {

class MovePoint;

// Lays out a field's rooms once, when its scene starts: restores the joins stored as move-point rows, draws from the
// field's seed which room of each only-one group stays and which doorway ends are joined, stores the new joins,
// and removes the rooms that ended up with no joined doorway. The same seed and scene always give the same layout.
class MovePointController {
  public:
    static constexpr std::size_t kMaxStoredPoints = 1000;

    // `fieldType` decides whether joins are stored; `fieldDBPath` is the connection text of the field's object
    // database, from which stale rows are deleted.
    MovePointController(FieldType fieldType, std::string fieldDBPath);

    void AddMovePointFieldObjectInfos(const FieldObjectInfo& info) { movePointFieldObjectInfos_.push_back(info); }
    void InitMovePoints(std::int32_t seed);

    // The castle, cave and snow dungeons draw their layout afresh on every visit.
    static bool StoresJoins(FieldType fieldType);

    const std::vector<std::string>& InDBLoadableNames() const { return inDBLoadableNames_; }

  private:
    void DeterminePairs(std::int32_t seed);
    // Joins from stored rows; the names of rows whose ends have gone are deleted with their rows.
    void RestorePairs(const std::vector<MovePoint*>& points);

    FieldType fieldType_;
    std::string fieldDBPath_;
    std::vector<FieldObjectInfo> movePointFieldObjectInfos_;
    std::vector<std::string> inDBLoadableNames_;
    std::vector<std::string> willDeleteMovePointNameinDBList_;
};

}  // namespace Quarn::Field
