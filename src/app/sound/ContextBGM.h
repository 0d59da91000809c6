#pragma once

#include <string>

#include "app/time/GameTime.h"

namespace Engine {
class Object;
}
namespace Quarn::WorldMap::Areas {
enum class AreaType : int;
}
class SpeakerOverwriter;

// Chooses the music of the moment from where the player is and what happens there: an override first, then the
// battle, the world-map area under the player, the house, or the kind of field. The rules for each case are plain
// functions, so that they can be read and checked apart from the scene they look at.
class ContextBGM {
  public:
    // The music path for now; with ignoreBattleBGM a running battle does not count. A place without music of its
    // own is an error (outside the editor).
    static std::string GetBGMPath(bool ignoreBattleBGM = false);
    // Plays the music of the moment, going on without a restart when it already plays.
    static void Play();

    // In the editor only: a place without music falls back to the field tune instead of failing.
    static void SetIgnoreGetBGMPathException(bool b);

    static bool HaveSpeakerOverWriter(const Engine::Object* object);
    static SpeakerOverwriter* GetSpeakerOverwriterFromSceneObject(const Engine::Object* object);

    // ---- the rules ----
    // The battle tune by the enemy's rarity; a rarity without a tune of its own is logged and gets the master's.
    static const char* BattleBGMPath(int enemyRarity);
    static const char* AreaBGMPath(Quarn::WorldMap::Areas::AreaType areaType);
    // The farm's tune: the Christmas theme while that event runs, else the season's.
    static const char* FarmBGMPath(GameTime::Season season, bool xmasEvent);

  private:
    static inline bool _ignoreGetBGMPathException = false;
};
