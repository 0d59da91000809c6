#pragma once

#include <map>
#include <string>
#include <string_view>

// Named small numbers in the flag table of the status database: user settings, one-time and tutorial markers, cool-
// time deadlines, ring slots, unlocks, event progress and counters. Every call goes to the database; nothing is
// cached. There is one row per name (an update-or-insert never adds a second); a read that finds several uses the
// first. A stored value that is no 32-bit integer makes the read fail.
class Flag {
  public:
    static constexpr std::string_view CreateTableQuery =
        "create table if not exists flag (id integer primary key autoincrement, name text, flag integer)";

    static bool Check(std::string_view name);
    static int TryGetValue(std::string_view name, int defaultValue);
    // Throws std::runtime_error "There is no record name=..." when the flag is absent.
    static int GetValue(std::string_view name);

    static void UpdateOrInsertValue(std::string_view name, int value);
    // Changes every row of that name; inserts nothing.
    static void UpdateValue(std::string_view name, int value);
    // Both insert without looking: callers test that the name is absent first.
    static void InsertValue(std::string_view name, int value);
    static void CreateFlag(std::string_view name, int value);

    // An absent flag counts as 0. A sum that does not fit in 32 bits is logged and not stored, and the old value is
    // returned.
    static int Add(std::string_view name, int amount);
    static int Increment(std::string_view name) { return Add(name, 1); }
    static int Decrement(std::string_view name) { return Add(name, -1); }

    static void Delete(std::string_view name);

    // The flags whose names match an SQL LIKE pattern ("_feature_%": '%' any run, '_' any one character, ASCII
    // letters in either case).
    static std::map<std::string, int> GetDictByLike(std::string_view pattern);
};
