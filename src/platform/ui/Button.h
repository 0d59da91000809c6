#pragma once

#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine::Ui {

// A control that does something when tapped. Listeners connect to Clicked; RemoveAll drops those added by code.
class Button : public Selectable {
  public:
    Signal<> Clicked;

    void OnClick(PointerData&) override;
};

}  // namespace Engine::Ui
