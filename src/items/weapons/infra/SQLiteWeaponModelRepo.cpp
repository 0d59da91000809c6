/*
 * Turns a storage row into a weapon model: a missing row or empty text gives nothing, while a
 * failed conversion becomes a DamagedItemError carrying the item's id.
 */
#include "items/weapons/infra/SQLiteWeaponModelRepo.h"

#include "items/Storage.h"
#include "items/weapons/WeaponData.h"

namespace Quarn::Item::Weapons::infra {

std::optional<Weapon> SQLiteWeaponModelRepo::Load(int itemID) {
    auto row = Storage::GetSQLDataByID(itemID);
    if (!row || row->Json.empty()) return std::nullopt;
    try {
        return WeaponData(row->Json, std::nullopt).Convert2WeaponModel();
    } catch (const std::exception& e) {
        // Named, and left as it is.
        throw DamagedItemError(itemID, e.what());
    }
}

}  // namespace Quarn::Item::Weapons::infra
