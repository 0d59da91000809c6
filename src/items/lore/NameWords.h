#pragma once

#include <string>
#include <vector>

#include "app/config/G.h"
#include "items/lore/DataSets.h"

// The words of a generated weapon's or ring's name. Both draw them from the shared generator in one order, which
// seeded items rely on: the rank word by rarity, at rarity 5 the two extra words (a cool adjective or a special
// word, then a special word), then the element word; the caller then draws its kind word.
struct NameWords {
    std::string rank;
    std::string extra1;
    std::string extra2;
    std::string element;

    // withPhysical: the slash, blow and thrust elements have words too (rings); without, they name none (weapons).
    static NameWords Draw(const WeaponNameDataSet& words, const StringDataSet& coolAdjectives, int rarity,
                          G::AttributeType attribute, bool withPhysical);
    // One word of the list; an empty list is an error.
    static std::string RandomWord(const std::vector<std::string>& texts);
    // "rank element kind", with the extra words on a second line in English and after a blank in Japanese.
    std::string Join(const std::string& kind, bool japanese) const;
};
