#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/config/G.h"

namespace Quarn::GameLoopTest {

// The database checks that a test-lab device runs. Each writes its steps to the log and tells whether every result
// was the one expected; a database failure reaches the caller as a DBError.
class GameLoopDBTest {
  public:
    static constexpr std::array<int, 3> ChestRarities{0, 4, 5};
    static constexpr std::array<int, 3> Difficulties{0, 1, 2};
    static constexpr std::array<G::LockTrapType, 3> Traps{G::LockTrapType::notrap, G::LockTrapType::disapear,
                                                          G::LockTrapType::half_status};
    static constexpr std::string_view HPName = "hp";
    static constexpr int kMapObjectCount = 1000;
    static constexpr std::string_view CreateTableQuery =
        "create table if not exists intstatus (id integer primary key autoincrement, name text, value integer)";

    // Scenario 1: writes, changes and deletes a row of a test database, which is gone again afterwards. True when
    // the reads gave 100, 200 and -1 and no test database is left.
    static bool SimpleStatusTest();
    // Scenario 2: adds 1000 seeded chests at random places to the player's map database. True when the map holds
    // exactly that many more chest rows.
    static bool MapObjectTest();

    static void DeleteOldDB();
    static void CreateTable();
    static void InsertData(std::string_view name, int value);
    static void UpdateData(std::string_view name, int value);
    // The value of the one row of that name; -1 when there is none or more than one.
    static int ReadData(std::string_view name);
    static void DeleteData(std::string_view name);
};

}  // namespace Quarn::GameLoopTest
