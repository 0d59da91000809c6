/*
 * Remembers two figures from Storage. After the first read they change only through the Count
 * methods, so a change in storage shows here only after a recount.
 */
#include "items/InventoryCounter.h"

#include "items/Storage.h"

namespace Quarn::Item {

int InventoryCounter::Current() {
    // An empty inventory is a real 0, which is remembered too.
    if (_current == -1) CountCurrentNum();
    return _current;
}

int InventoryCounter::Max() {
    if (_max == -1) CountMaxInventoryNum();
    return _max;
}

void InventoryCounter::CountCurrentNum() {
    _current = Storage::SumCountableItem(InventoryPlaceName);
}

void InventoryCounter::CountMaxInventoryNum() {
    _max = Storage::MaxInventoryNow();
}

void InventoryCounter::CountAll() {
    CountCurrentNum();
    CountMaxInventoryNum();
}

}  // namespace Quarn::Item
