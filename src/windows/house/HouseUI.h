#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

class PlayerManager;
namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

// The player's home: the interface of the house scene. From here the player sleeps, opens the house storage, the
// workbench, the mana combiner, the notebook and the three house shops, and leaves for the farm or the map. A short
// sleep heals at most every 300 s; once every 20 hours a sleep is deep and gives WP back as well.
class HouseUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/HouseCanvas";
    static constexpr std::string_view DeepSleepFlagName = "next_deep_sleep";
    static constexpr int DefaultDeepSleepIntervalSec = 72000;
    static constexpr int DefaultDeepSleepWPRecover = 10;

    // The house scene's interface, or nothing elsewhere.
    static HouseUI* Instance();

    // ---- set by the template ----
    Engine::Handle<Engine::Ui::Label> sleepTextObj;
    Engine::Handle<Engine::Object> fadePanelObj;
    Engine::Handle<Engine::Object> houseStorageButton;
    Engine::Handle<Engine::Object> manaCombineButton;
    Engine::Handle<Engine::Object> exEXPShopButton;
    Engine::Handle<Engine::Object> confirmCanvas;
    std::string rsShopPrefab;
    std::string houseHUDPrefab;
    std::string exEXPShopPrefab;

    // Called by the craft windows once the storage or the combiner has been crafted.
    void EnableHouseStorage();
    void EnableManaCombiner();
    // Offers to carry every material and mana stone of the bag into the house storage.
    void ConfirmPushMaterial2Storage();
    // Moves them all, with no test of the storage's room.
    void PushMaterial2Storage();

    void OnSleepButton();
    void OnRSShopButton();
    void OnExEXPShopButton();
    void OnBackButton();
    void OnStorageButton();
    void OnCraftButton();
    void OnManaCombineButton();
    void OnGoFarmButton();
    void OnHeartShopButton();
    void OnNoteButton();

    bool IsSleepable() const { return isSleepable_; }
    std::int64_t RemainTime() const { return remainTime_; }
    bool IsFading() const { return fading_; }

    // Seconds until the next sleep may be taken; 0 or less means now.
    static std::int64_t SleepRemain(std::int64_t lastSleepUnixTime, std::int64_t now) {
        return lastSleepUnixTime + 300 - now;
    }
    // Seconds until the next deep sleep is due, never below 0; a missing flag reads as 0, so the first is due.
    static std::int64_t DeepSleepRemain(std::int64_t nextDeepSleep, std::int64_t now) {
        return nextDeepSleep - now > 0 ? nextDeepSleep - now : 0;
    }

  protected:
    void Awake() override;
    void Start() override;

  private:
    PlayerManager* PM();
    void SleepCheck();
    Engine::Routine SleepCheckLoop();
    Engine::Routine SleepFade();
    // After the fade-in: the heal, and WP when the deep sleep is due.
    void Rest();
    Engine::Object* MakeUnderCanvases(const std::string& path);

    Engine::Handle<PlayerManager> pm_;
    std::int64_t remainTime_ = 0;
    bool isSleepable_ = false;
    bool fading_ = false;
    Engine::Signal<std::string_view>::Connection unlockMade_;
};

// The house's interface and its templates.
void RegisterHouseWindows();
