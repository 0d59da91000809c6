#pragma once

#include <cstdint>
#include <string>

namespace Quarn::DB {

// One row of a storage table, as the storage layer and its callers pass it around.
struct ItemSQLData {
    std::int64_t ID = 0;
    std::string Name;
    int Num = 0;
    std::string Json;
    std::string Place;
};

}  // namespace Quarn::DB
