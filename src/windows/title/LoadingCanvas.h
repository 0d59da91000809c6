#pragma once

// Registers the loading screen's template under the scene change's path: a canvas over everything that says the game
// is loading, with a turning sign and one of the game's tips to read meanwhile.
void RegisterLoadingCanvas();
