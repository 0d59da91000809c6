#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

// A label that shows one of the game's tips, a new one each time it is shown: on the screens where the player waits.
class RandomTips final : public Engine::Component {
  public:
    // Every term of the category "tips", in the localisation's order.
    static std::vector<std::string> TipTerms();

  protected:
    void OnEnable() override;
};
