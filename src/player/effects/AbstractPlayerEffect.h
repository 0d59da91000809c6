#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

// The first family of player effects, kept for the one effect still written against it (burning). The holder
// calls RemoveIfEnd on every tick and shows GetText4UI in its skill-info text.
class AbstractPlayerEffect : public Engine::Component {
  public:
    virtual const std::string& IconPath() const { return iconPath_; }
    virtual void RemoveIfEnd() = 0;
    virtual void BattleEnd() = 0;
    virtual void OnPlayerTurnEnd() = 0;
    // A line for the holder's skill-info text; empty for none.
    virtual std::string GetText4UI() { return {}; }

    // Ends the effect at the end of the frame: lookups still see it until then, the holder no longer serves it.
    void RemoveAtFrameEnd();
    bool IsRemoving() const { return removing_; }

  protected:
    AbstractPlayerEffect();

    std::string iconPath_;
    std::int64_t endTime_ = -1;
    std::string description_;

  private:
    bool removing_ = false;
};
