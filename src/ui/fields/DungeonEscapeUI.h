#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

// The window that ends a visit to a dungeon and asks where to go: home or the world map. What the player gathered
// in someone else's dungeon is only carried; through the dungeon's exit it comes out as far as the bag has room, and
// by retreating it is left behind where the player stood, to be picked up on a later visit.
class DungeonEscapeUI final : public Engine::Component {
  public:
    // escape: the field's back button; entrance: the dungeon's exit.
    ENGINE_NESTED_ENUM(Mode, int, escape, entrance)

    static constexpr const char* PrefabPath = "Prefabs/UI/DungeonEscapeCanvas";

    static void RegisterTemplate();
    static DungeonEscapeUI* Open(Mode mode, const std::string& msg);

    // A retreat: the lost items of the last one go, and what is carried becomes the lost items. Only what counts
    // toward the bag makes a retreat leave anything; true when the carried items were left behind.
    static bool LeaveItemsBehind(const std::string& fieldDB);
    // The exit: carried rows move whole, in stored order, into the inventory, as many rows as `spaceRows`. Items that
    // take no room come out as well. The number of rows moved.
    static int BringItemsOut(const std::string& fieldDB, int spaceRows);

    void Init(Mode mode, const std::string& msg);
    void SetMSG(const std::string& msg);
    void OnBack2HomeButton();
    void OnBack2WorldmapButton();
    void OnCancel();
    Mode GetMode() const { return mode_; }

    // Set by the template.
    Engine::Handle<Engine::Ui::Label> msgText;

  private:
    // The steps both ways out share. False when this scene has already been left.
    bool Leave();

    Mode mode_ = Mode::escape;
};

// The panel a field scene shows while it places its objects.
class GeneralFieldLoadUI final : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/GeneralFieldLoadCanvas";
    static void RegisterTemplate();
    // "Now Loading...\n{0}%" for a share of 0 to 1, in whole percent.
    static std::string GenProgressText(float placedShare);

    void SetText(const std::string& text);

    Engine::Handle<Engine::Ui::Label> loadText;
};
