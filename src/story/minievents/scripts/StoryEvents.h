#pragma once

#include <string>

#include "story/minievents/IRunable.h"

namespace Engine::Dialogue {
class Flowchart;
}

// The scripts of events that other parts of the game start or that carry a story across events.
namespace MiniEvent {

// The field's mana tree sets its chart and its own outcome; the script has nothing to add.
class ManaTreeEvent final : public RunableBase {
  public:
    void Run() override {}
};

// A pharmacist with doubtful potions: each meeting is the next step of the story, kept in a flag.
class MadPharmacistEvent final : public RunableBase {
  public:
    static std::string EvnetProgressFlag();
    void Run() override;
    // The lasting gift of the fourth step: the red potion's feature, or the other one.
    static void GetFeature(Engine::Dialogue::Flowchart& flowchart);

  private:
    void Apply(int progress, Engine::Dialogue::Flowchart& flowchart);
    bool GiveFinalPotion();
    int progress_ = 0;
};

// The soldier who enlists hunters for the dragon raid.
class DragonHuntersTalkSoldierEvent final : public RunableBase {
  public:
    void Run() override;

  private:
    // The raid's progress as the talk began.
    int progress_ = 0;
};

}  // namespace MiniEvent

namespace Quarn::Field {

// The forest watcher's talk reads its mood from the chart alone; its starter sets it.
class SacredWatcherEvent final : public MiniEvent::RunableBase {
  public:
    void Run() override {}
};

}  // namespace Quarn::Field
