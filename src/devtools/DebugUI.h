#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "ui/UIManager.h"
#include "worldmap/location/MoveTester.h"

namespace Quarn::Dev {

// What the debug panel writes for the item generators to read.
struct DebugGenSettings {
    static inline int maxItemGen = 10;
};

// The developer's panel of the world map: each button drives one part of the game at once. The world map's debug
// button opens it, and only the developer's nickname sees that button.
// TODO(devtools): the panel's other operations (quests, the spawn-grid test, quest dump, equipment, the rare-stone
// shop, mini events, the mail window, summoned enemies, the game-over test and the item buttons A to D and G to I),
// the overlays (map area and battle turn; the frame-rate counter is made but no scene holds it yet), the error-log
// dumper and the developer screens other than the game clock are still to come.
class DebugUI final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = UIManager::kDebugCanvasPath;
    static constexpr std::int64_t kOneHourSec = 150;
    static constexpr std::int64_t kOneDaySec = 3600;
    static constexpr std::int64_t kOneMonthSec = 108000;

    static constexpr float kManualStep = 4.0f;
    static constexpr float kAutoDriveSpeed = 20.0f;
    static constexpr float kFieldSpeed = 25.0f;

    static void RegisterTemplate();

    // One step of the device position in that direction, remembered for the auto-drive.
    void MoveUp() { Move(Location::MoveTester::Direction::north); }
    void MoveDown() { Move(Location::MoveTester::Direction::south); }
    void MoveRight() { Move(Location::MoveTester::Direction::east); }
    void MoveLeft() { Move(Location::MoveTester::Direction::west); }
    void OnAutoDriveToggleChanged(bool on);
    // Whether the location manager follows the device's location service.
    static void SwitchGPS(bool on);
    void FieldSpeed();
    void AddHouseSeed();
    void TutorialTest();
    void FButton();

    void HealPlayer();
    void GetItemByNameTest();
    // Throws std::invalid_argument (and changes nothing) for a text that is not a whole number.
    static void ChangeMaxItemGen(const std::string& text);
    void SwitchDebugMode(bool on);
    static void CheckDontDelEvent(bool on);
    void AddLockpick();
    void DeleteMapObjects();
    void OneHourButton();
    void OneDayButton();
    void OneMonthButton();
    void EButton();
    // Brings the player to the next level: the experience still needed, or three single points at the last level.
    void OnLevelUPButton();
    // Logs the avatar's position and how many map objects stand within kMapObjectCountRadius of it.
    void CountInCircleMapObject();
    static constexpr float kMapObjectCountRadius = 100.0f;
    void OnZeroDivideBtn() {}
    void DictionaryTest() {}
    // Opens the developer's game clock.
    void OpenGameTimeWindow();
    void OnDebugUICloseButton();

    Location::MoveTester::Direction LastDirection() const { return lastDirection_; }

  private:
    void Move(Location::MoveTester::Direction direction);

    Location::MoveTester::Direction lastDirection_ = Location::MoveTester::Direction::north;
};

}  // namespace Quarn::Dev
