#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "story/quests/Quest.h"
#include "ui/UIManager.h"
#include "worldmap/location/MoveTester.h"

namespace Quarn::Item::Loot {
class LootManager;
}

namespace Quarn::Dev {

// What the debug panel writes for the item generators to read.
struct DebugGenSettings {
    static inline int maxItemGen = 10;
};

// The developer's panel of the world map: each button drives one part of the game at once. The world map's debug
// button opens it, and only the developer's nickname sees that button. Its controls stand on pages, one shown at a
// time, so that every one of them is large enough to tap.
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
    // Throws std::invalid_argument (and changes nothing) for a text that is not a 32-bit whole number.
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

    void AddQuest();
    // Places the spawn-grid test orbs around the device and logs the development seed server's seeds.
    void OnRandomGenMObjectButton();
    // Two log lines for each active quest.
    void DumpQuestInfo();
    static std::vector<std::string> QuestInfoLines(const Quarn::Quest::Quest& quest);
    void GetCurrentLevelEquipments();
    void RareStoneShopButton();
    // Starts the mini event named in the panel's "MiniEventInputField", or a random one when it is empty.
    void OnMiniEventBtn();
    // The same for a given text: a text that names no scenario toasts "wrong minievent id" and makes nothing. The
    // started event's chart, or nothing.
    static Engine::Object* StartMiniEvent(const std::string& scenarioName);
    // Takes the number in the panel's "MaxItemGenInputField".
    void OnMaxItemGenButton();
    void CheckPostAndGetItem();
    void OnSummonEnemyButton();
    void GameOverTest();

    // The item buttons.
    void AButton();
    void BButton();
    void CButton();
    void DButton();
    void GButton();
    // Stores three killer gems, then opens the equipped weapon's gem list; throws when no weapon is equipped.
    void HButton();
    void IButton();

    Location::MoveTester::Direction LastDirection() const { return lastDirection_; }

  protected:
    // The gem effect types are checked once the panel is there.
    void Start() override;

  private:
    static Item::Loot::LootManager* LootService();
    // Raises the panel's error for loot that the loot service did not take.
    static void Handed(bool accepted);
    std::string InputText(std::string_view fieldName) const;
    // Windows that open beneath the panel are shown by hiding it.
    void OpenBelowPanel(std::string_view path);

    void Move(Location::MoveTester::Direction direction);

    Location::MoveTester::Direction lastDirection_ = Location::MoveTester::Direction::north;
};

}  // namespace Quarn::Dev
