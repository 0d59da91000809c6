#pragma once

class BattleUI;
class PlayerStatusUI;

namespace Quarn::Battle::BattleScreen {

// What a battle changes in the scene around it while it runs, and puts back when it ends.

// The player's own model is hidden while the battle camera looks out of the player's eyes.
void ShowPlayerModel(bool shown);
// Shows the battle canvas and hides the map's panel and the floating labels, or the reverse.
void SwitchBattleCanvases(bool battle);
// The player's reach ring and the rings of the enemies around: hidden for a battle, then back where they notice.
void SetAccessRingVisibility(bool shown);
// Null where the scene has no such canvas.
BattleUI* FindBattleUI();
PlayerStatusUI* FindPlayerStatusUI();

}  // namespace Quarn::Battle::BattleScreen
