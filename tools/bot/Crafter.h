#pragma once

#include <string>
#include <vector>

#include "tools/bot/Player.h"
#include "tools/bot/Screen.h"

namespace Bot {

// Makes something useful at a crafting window from what the bag carries: each recipe is opened, its list of needs
// read, and the first whose every need is met is crafted and the thing made taken.
class Crafter {
  public:
    explicit Crafter(Player& player) : player_(player) {}

    // With a recipe list open (the house's workbench): crafts one recipe that the bag has the materials for, the
    // wanted ones first; the name of what was made, or empty when nothing could be. Leaves the list open. Given
    // `only` (a campfire's dishes), those alone are tried, in that order, and what is made goes untold. Without a
    // campfire yet (`campfireWanted`), nothing else that takes wood is made: the wood waits for the campfire's six.
    std::string CraftFromList(const std::vector<std::string>& only = {}, bool campfireWanted = false);

    // Whether a recipe's needs, as "have/need" figures, are all met; false when it shows none.
    static bool NeedsMet(const Screen& recipe);
    // Whether a recipe shows wood among its needs.
    static bool TakesWood(const Screen& recipe);

  private:
    void ToList(const Screen& recipe);

    Player& player_;
};

}  // namespace Bot
