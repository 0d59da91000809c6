#include "tools/bot/Tactics.h"

namespace Bot {

bool WorthFleeing(int level, int toNext, int enemyLevel, bool crowned) {
    if (toNext <= 0) {
        const bool gate = (level + 1) % 5 == 0;
        return gate || !crowned || enemyLevel < level || enemyLevel > level + 1;
    }
    return enemyLevel > level + 1 || (crowned && enemyLevel > level);
}

int ExperienceFor(int level, int enemyLevel) {
    const int d = enemyLevel - level;
    return d <= -3 ? 1 : d <= -1 ? 2 : d == 0 ? 3 : d <= 2 ? 4 : 5;
}

}  // namespace Bot
