#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace Engine::Ui {
class Label;
}

// How full the house storage is, on the house storage window.
class HouseStorageCounter final : public Engine::Component {
  public:
    // Found by type once and kept while it lives.
    static HouseStorageCounter* Instance();

    Engine::Handle<Engine::Ui::Label> infoText;
    int CurrentNum() const { return currentNum_; }
    int MaxNum() const { return maxNum_; }
    // Recounts the house storage and its capacity, then shows "current/max".
    void UpdateInfo();

  protected:
    void Start() override;
    // Each showing counts again.
    void OnEnable() override { UpdateInfo(); }

  private:
    int currentNum_ = 0;
    int maxNum_ = 0;
    Engine::Signal<std::string_view, bool>::Connection stored_;
};

// The house storage window, with its counter.
void RegisterHouseStorageWindow();
