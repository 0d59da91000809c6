#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace Quarn::WorldMap::Areas {

// A roll of 1 to 100 read against a table of inclusive upper bounds: {{2, a}, {19, b}, {100, c}} gives a for 1-2,
// b for 3-19 and c for 20-100.
template <class T>
class RollTable {
  public:
    RollTable(std::initializer_list<std::pair<int, T>> rows) : rows_(rows) {}

    T Pick(int roll) const {
        for (const auto& [upTo, value] : rows_)
            if (roll <= upTo) return value;
        return rows_.back().second;
    }

  private:
    std::vector<std::pair<int, T>> rows_;
};

}  // namespace Quarn::WorldMap::Areas
