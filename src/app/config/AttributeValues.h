#pragma once

#include <utility>
#include <vector>

#include "app/config/G.h"

// Values per attribute, in the order they were written: where two values tie, the first written wins.
using AttributeValues = std::vector<std::pair<G::AttributeType, int>>;
