#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "field/FieldDB.h"

// Going into a field from the world map, by its entrance's panel or by a magic map.
namespace Quarn::UI::Fields {

// Why entering a field is refused: the term of the toast and, for a field that opens later, how long is left.
struct EntryRefusal {
    std::string term;
    std::int64_t waitSec = -1;
    bool operator==(const EntryRefusal&) const = default;
};

// The refusal of the entrance's panel. A field without a record cannot be entered: it has gone.
std::optional<EntryRefusal> EnterRefusal(const std::optional<FieldDB::FieldParam>& record, std::int64_t now, int hp);

// The refusal of a magic map's warp; the map is refused inside a dungeon that is not conquered yet.
std::optional<EntryRefusal> WarpRefusal(bool inUnconqueredDungeon, int hp,
                                        const std::optional<FieldDB::FieldParam>& record, std::int64_t now);

// Saves the walking record, runs `beforeLoad`, copies the field's record for its scene and loads the scene behind the
// loading screen. False when the field's scene cannot be loaded: then nothing has changed.
bool EnterField(const FieldDB::FieldParam& record, const std::function<void()>& beforeLoad = {});

}  // namespace Quarn::UI::Fields
