#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

// Offers the tutorial pages at the moments they matter. Each kind shows once in the player's life, remembered by a
// flag of the kind's name; the first one opens as soon as the world map is entered for the first time.
class PlayerActivityManager : public Engine::Component {
  public:
    // The name of each kind is the name of its flag: stored, so new kinds go at the end.
    ENGINE_NESTED_ENUM(Tutorial, int, first_tutorial = 0, equip_weapon = 1, battle = 2, unlock = 3, levelup = 4,
                       skill = 5, ad = 6, disturb = 7, plant_space = 8, house = 9, farm = 10, dungeon = 11,
                       putitem = 12, artifact = 13, unstable_dungeon = 14, virtue = 15)

    // The scene's manager; a scene without one gets one on its "Manager" object (made when missing).
    static PlayerActivityManager* Instance();

    // The page "tutorial/" + name + ".html" in the player's language, once no other page is open; the flag is set
    // as the page is queued, so a page that waits when the game closes is not offered again.
    void TryTutorial(Tutorial t, const std::string& name, bool showIfAlreadyShown = false);
    // The pages one after another, each once the one before has been closed.
    void TryTutorial(Tutorial t, const std::vector<std::string>& nameList);

    static std::string PagePath(const std::string& name);

  protected:
    void OnEnable() override;
    void OnDestroy() override;
};
