#pragma once

#include <string>

// Short messages queued for the player, one shown at a time. Every refusal of a player action is reported through
// this, so that code below the interface can tell the player without knowing the panel.
class IToast {
  public:
    virtual ~IToast() = default;
    // Queues the text; a repeat of the last queued text is dropped until the queue has run empty.
    virtual void AddText(const std::string& text) = 0;
    // The same, shown for `seconds`.
    virtual void AddText(const std::string& text, float seconds) = 0;
};

// Stands in while no toast panel exists (the start scene, tests): whatever it is told is dropped.
class NullToast final : public IToast {
  public:
    void AddText(const std::string&) override {}
    void AddText(const std::string&, float) override {}
};
