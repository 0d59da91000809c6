#pragma once

// Registers the four crafting windows, their recipe buttons and needed-item rows, and the level-up notice's list of
// the recipes a new level brings.
void RegisterCraftWindows();
