/*
 * Ties ten storage and device classes to the names under which the kind registry knows them.
 */
#include "field/devices/DeviceKinds.h"

#include "field/devices/FieldAlchemyTable.h"
#include "field/devices/FieldMMEProvider.h"
#include "field/devices/FieldStorages.h"
#include "field/devices/FieldWarpDevices.h"
#include "field/devices/FieldWorkshop.h"
#include "field/scene/FieldKindRegistry.h"

namespace Quarn::Field {

void RegisterDeviceKinds() {
    using Scene::FieldKindRegistry;
    // The text is independent of the C++ type, so a class can be renamed or moved to another
    // namespace without touching stored names. Changing the text instead would leave templates and
    // rows that use the old name without a match.
    FieldKindRegistry::Register<FieldStorage::FieldIceBarrel>("FieldIceBarrel");
    FieldKindRegistry::Register<FieldStorage::FieldWeaponRack>("FieldWeaponRack");
    FieldKindRegistry::Register<Device::FieldAlchemyTable>("FieldAlchemyTable");
    FieldKindRegistry::Register<Device::FieldMMEProvider>("FieldMMEProvider");
    FieldKindRegistry::Register<Device::FieldSmallWorkbench>("FieldSmallWorkbench");
    FieldKindRegistry::Register<Device::FieldBigWorkbench>("FieldBigWorkbench");
    FieldKindRegistry::Register<Device::FieldMagickForge>("FieldMagickForge");
    FieldKindRegistry::Register<Device::FieldSingingTree>("FieldSingingTree");
    FieldKindRegistry::Register<Device::FieldPlayerWarpRune>("FieldPlayerWarpRune");
    FieldKindRegistry::Register<Device::WarpAnchor>("WarpAnchor");
}

}  // namespace Quarn::Field
