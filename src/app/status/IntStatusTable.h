#pragma once

#include <string_view>

// The reads and writes of the intstatus table that both of its accessors share.
namespace IntStatusTable {

// The value of the name's only row; with no row, the default is stored under the name and returned. Two or more
// rows raise an error with the message given, and nothing is changed.
int LoadOrInsert(std::string_view name, int defaultValue, const char* duplicateMessage);
bool HasRecord(std::string_view name);
void Update(std::string_view name, int value);
void Insert(std::string_view name, int value);
void CreateTable();

}  // namespace IntStatusTable
