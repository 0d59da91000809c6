#include "tools/bot/Crafter.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "tools/bot/Journal.h"

namespace Bot {
namespace {

// What is worth making, best first: the camp fire is a device to set down in the farm, the storage builds up the
// house, a torch lights a dungeon's dark and the mana combiner sets gems into the weapon. Then whatever else the bag
// allows, but for what only takes room in it (the merchants buy those from the bag).
constexpr const char* kWanted[] = {"Campfire", "House storage", "Torch", "Mana combiner"};
// The campfire's scroll teaches nothing the workbench does not show already, and eats the wood of a campfire.
constexpr const char* kUnwanted[] = {"Crop Checker", "Recipe Book", "Recipe: Campfire"};
constexpr const char* kCampfire = "Campfire";

}  // namespace

bool Crafter::NeedsMet(const Screen& recipe) {
    int needs = 0;
    for (const Widget& w : recipe.widgets) {
        // A material's count shows as what the bag has over what the recipe needs: "12/10". In a field the bag's
        // own count shows beside the window, as "90/100": no need.
        if (w.name != "CountText") continue;
        const auto slash = w.text.find('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 >= w.text.size()) continue;
        char* end = nullptr;
        const long have = std::strtol(w.text.c_str(), &end, 10);
        if (end != w.text.c_str() + slash) continue;
        const char* needText = w.text.c_str() + slash + 1;
        const long need = std::strtol(needText, &end, 10);
        if (end == needText || *end != '\0') continue;
        ++needs;
        if (have < need) return false;
    }
    return needs > 0;
}

void Crafter::ToList(const Screen& recipe) {
    // The recipe's own back button, else the player's back.
    if (const Widget* back = recipe.Showing("Back"))
        player_.Tap(*back);
    else
        player_.Back();
    player_.Wait(0.5);
}

bool Crafter::TakesWood(const Screen& recipe) {
    for (const Widget& w : recipe.widgets)
        if (w.text == "Wood") return true;
    return false;
}

std::string Crafter::CraftFromList(const std::vector<std::string>& only, bool campfireWanted) {
    // The wanted recipes first, then any other that the list shows, top to bottom.
    std::vector<std::string> names(std::begin(kWanted), std::end(kWanted));
    if (!only.empty()) names = only;
    for (const Widget& w : player_.Look().widgets)
        if (only.empty() && w.tappable && w.name == "CraftRecipeNode" &&
            std::find(names.begin(), names.end(), w.text) == names.end() &&
            std::find(std::begin(kUnwanted), std::end(kUnwanted), w.text) == std::end(kUnwanted))
            names.push_back(w.text);
    for (const std::string& wanted : names) {
        const Screen list = player_.Look();
        const Widget* row = nullptr;
        for (const Widget& w : list.widgets)
            if (w.tappable && w.name == "CraftRecipeNode" && w.text == wanted) row = &w;
        if (!row) continue;
        player_.Tap(*row);
        player_.Wait(0.5);
        // The recipe's panel slides in before its buttons take taps.
        Screen recipe = player_.Look();
        for (int i = 0; i < 3 && !recipe.Showing("Craft") && !recipe.Showing("Back"); ++i) {
            player_.Wait(0.5);
            recipe = player_.Look();
        }
        const Widget* craft = recipe.Showing("Craft");
        if (!craft || !NeedsMet(recipe) || (campfireWanted && wanted != kCampfire && TakesWood(recipe))) {
            ToList(recipe);
            continue;
        }
        player_.Tap(*craft);
        player_.Wait(2);
        // What was made waits to be taken, unless it was the house's own.
        if (const Widget* take = player_.Look().Showing("Take")) {
            player_.Tap(*take);
            player_.Wait(1);
        }
        if (only.empty()) Milestone(player_, "item crafted: " + wanted);
        ToList(player_.Look());
        return wanted;
    }
    return {};
}

}  // namespace Bot
