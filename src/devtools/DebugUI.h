#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "ui/UIManager.h"

namespace Quarn::Dev {

// What the debug panel writes for the item generators to read.
struct DebugGenSettings {
    static inline int maxItemGen = 10;
};

// The developer's panel of the world map: each button drives one part of the game at once. The world map's debug
// button opens it, and only the developer's nickname sees that button.
// TODO(devtools): the panel's other operations (moves and simulated walking, the GPS switch, field speed, quests,
// the spawn-grid test, house seeds, quest dump, tutorials, equipment, the rare-stone shop, level-up, mini events,
// the mail window, summoned enemies, the game-over test, the map-object count and the item buttons A to I), the
// overlays (map area, frame rate, battle turn), the error-log dumper and the developer screens other than the game
// clock are still to come.
class DebugUI final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = UIManager::kDebugCanvasPath;
    static constexpr std::int64_t kOneHourSec = 150;
    static constexpr std::int64_t kOneDaySec = 3600;
    static constexpr std::int64_t kOneMonthSec = 108000;

    static void RegisterTemplate();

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
    void OnZeroDivideBtn() {}
    void DictionaryTest() {}
    // Opens the developer's game clock.
    void OpenGameTimeWindow();
    void OnDebugUICloseButton();
};

}  // namespace Quarn::Dev
