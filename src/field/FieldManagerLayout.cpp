// The dungeon's rooms joined by their move points.
#include "field/FieldManager.h"

namespace Quarn::Field {

// TODO(fields): the move points' pairs from the stored rows and the field's seed; rooms without a pair go.
void FieldManager::InitMovePoints(const std::string& dbFilePath) {
    (void)dbFilePath;
}

}  // namespace Quarn::Field
