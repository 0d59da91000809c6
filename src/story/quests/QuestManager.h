#pragma once

namespace Quarn::Quest {

// The player's quests: the master quests, the active ones and the watching of their conditions.
class QuestManager {
  public:
    // The metres walked since the app started; the difference to the last call goes to the walking quests.
    // TODO(story): the walking quests and their progress.
    static void CheckDistance(float movedDistanceFromStart) { lastDistance = movedDistanceFromStart; }
    static inline float lastDistance = 0.0f;
};

}  // namespace Quarn::Quest
