#include "story/quests/QuestManagerStarter.h"

#include "story/quests/QuestManager.h"

namespace Quarn::Quest {

void QuestManagerStarter::Start() {
    // Init raises the count signal, which the map's badge hears.
    QuestManager::Init();
}

}  // namespace Quarn::Quest
