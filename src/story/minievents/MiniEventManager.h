#pragma once

// The mini events: their scenarios, records and dialogues.
// TODO(story): scenarios, records, starting and ending events.
class MiniEventManager {
  public:
    // 3, 4 or 5 from one value draw of the shared generator as it stands: up to 0.89 gives 3, up to 0.98 gives 4.
    static int ChooseRarity();
    // Seeds the shared generator and makes six dry draws first.
    static int ChooseRarity(int seed);
};
