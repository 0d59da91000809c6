#pragma once

// The stacking of every canvas the game shows, from the labels over the world up to the loading screen: a canvas of a
// higher layer draws over one of a lower layer and sees taps first. Every window takes its layer from here, so that
// a window that opens another (a device and its crafting list, a shop and a good's details) always has the one it
// opened on top. Equal layers stack in the order they were shown. The widget kit's drop-down lists open above all of
// these on their own.
namespace Quarn::Layer {

// ---- over the world, beneath every window ----
// The floating names and marks over the world's objects.
inline constexpr int kEntityLabels = 2;
// The frost that creeps in from the screen's edges while the player is cold.
inline constexpr int kFrost = 5;
// The HUD: the world map's panels and compass, the house hub's panel and the title screen's backdrop.
inline constexpr int kHud = 10;
inline constexpr int kBattleHud = 11;
inline constexpr int kPlayerStatus = 12;

// ---- the screens ----
inline constexpr int kNotebook = 30;
inline constexpr int kInventoryList = 40;
// The name that rises over a got item.
inline constexpr int kItemNamePopUp = 40;
// The weapon and ring sort panels, over the inventory list they narrow.
inline constexpr int kSortFilter = 45;
// The map merchant's talk window.
inline constexpr int kCommunication = 45;
// The merchant's shop and the house shops.
inline constexpr int kShop = 50;
// A field device's window (storage, forge, warp stone and the like).
inline constexpr int kDeviceWindow = 50;
// A crafting list, over the workbench or station that opened it.
inline constexpr int kCraftList = 55;
// One item's details, over the inventory list, a shop or a crafting list that asked for them.
inline constexpr int kItemWindow = 60;
inline constexpr int kStatusEffects = 110;
inline constexpr int kWeaponSlotSelect = 130;
inline constexpr int kTitle = 200;
inline constexpr int kSkillList = 240;
inline constexpr int kSkillGet = 241;
inline constexpr int kConfig = 250;
// The developer's list of screens over the debug panel, and each screen over the list.
inline constexpr int kDevScreenList = 252;
inline constexpr int kDevScreen = 254;
inline constexpr int kEventScore = 260;
inline constexpr int kNickname = 300;

// ---- battle pop-ups, over the screens ----
inline constexpr int kBattleMovePanel = 440;
inline constexpr int kDamagePopUp = 450;

// ---- talks and the field's own panels, under the dialogs so that a notice still shows over them ----
// The world map's field panel, the magic map and the field's interaction menu.
inline constexpr int kFieldPanel = 550;
inline constexpr int kSayDialog = 550;
inline constexpr int kMenuDialog = 560;
// The lock-picking and item placing windows.
inline constexpr int kFieldTool = 560;

// ---- dialogs and what must cover them ----
// Questions, notices, inputs, the message log and the dungeon escape question.
inline constexpr int kDialog = 600;
inline constexpr int kGameOver = 650;
// Toasts, downloads, the help page and the sleep fade: over every window.
inline constexpr int kToast = 900;
inline constexpr int kDownload = 900;
inline constexpr int kHelpPage = 900;
inline constexpr int kSleepFade = 900;
// The loading panels, over everything and taking every tap.
inline constexpr int kFieldLoading = 9000;
inline constexpr int kSceneLoading = 10000;

static_assert(kPlayerStatus < kNotebook && kNotebook < kInventoryList && kInventoryList < kSortFilter);
static_assert(kShop < kItemWindow && kDeviceWindow < kCraftList && kCraftList < kItemWindow);
static_assert(kItemWindow < kSkillList && kConfig < kFieldPanel && kMenuDialog < kDialog && kDialog < kToast);
static_assert(kToast < kFieldLoading && kFieldLoading < kSceneLoading);

}  // namespace Quarn::Layer
