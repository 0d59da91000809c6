#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Plays charts as a player would, along every branch: each menu option and each outcome of each condition, tapping
// through every line, until the chart has nothing left to run. The game's shop commands are stood in for (they go
// on at once, and the block "EndShop" starts as if the shop had been closed).
namespace ChartWalker {

struct Report {
    std::string chart;
    int runs = 0;     // paths played to their end
    int choices = 0;  // menus chosen from, over every run
    int lines = 0;    // lines said, over every run
    std::vector<std::string> problems;
};

// Call once per process, before the charts are read: registers the game's dialogue commands, the stand-ins and
// the walk's own conditions, and the say and menu dialogs.
void Install();

// Walks the chart made from the template `path`.
Report Walk(const std::string& path);

}  // namespace ChartWalker
