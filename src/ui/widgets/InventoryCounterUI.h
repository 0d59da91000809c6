#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace Engine::Ui {
class Label;
}

namespace Quarn::UI {

// How full the inventory is, on the inventory button; the item-name pop-ups rise from where it stands.
class InventoryCounterUI final : public Engine::Component {
  public:
    // The scene's counter label, found by type and found again once the cached one has gone.
    static InventoryCounterUI* Instance();

    Engine::Handle<Engine::Ui::Label> infoText;

    // Recounts the carried items and the capacity, then shows "current/max".
    void UpdateInfo();
    static std::string CountText(int current, int max);

  protected:
    void Start() override;

  private:
    Engine::Signal<>::Connection changed_;
    Engine::Signal<std::string_view, bool>::Connection stored_;
};

// The heart-coin balance, with a mark once today's walking reward has reached its limit.
class HeartCoinText final : public Engine::Component {
  public:
    Engine::Handle<Engine::Ui::Label> coinAmountText, todayLimitText;
    void UpdateUI();

  protected:
    void OnEnable() override { UpdateUI(); }
};

}  // namespace Quarn::UI
