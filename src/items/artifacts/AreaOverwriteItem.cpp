/*
 * Swaps the area type under the player in exchange for one orb: the scene and the installed
 * callback are checked first, then the stored item's name picks the type, and the orb is consumed
 * before the house scene is loaded.
 */
#include "items/artifacts/AreaOverwriteItem.h"

#include "app/config/G.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/SEPlayer.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "items/storages/PlayerInventoryService.h"
#include "worldmap/areas/AreaType.h"

namespace Quarn::Item::Artifacts {

using Quarn::Sound::SEPlayer;
using Quarn::WorldMap::Areas::AreaType;

const std::map<std::string_view, AreaType>& AreaOverwriteItem::_orbAreaTypes() {
    static const std::map<std::string_view, AreaType> types{{SnowMountainOrb, AreaType::snowfield},
                                                            {PlainOrb, AreaType::plane}};
    return types;
}

void AreaOverwriteItem::Use() {
    // Calling an empty std::function throws, so a callback not yet installed is refused just like
    // a wrong scene.
    if (Utility::SceneName() != G::MapSceneName || !overwriteCurrentArea) {
        Utility::TransToast("etc/cannot_use_here");
        SEPlayer::PlayCannotSound();
        return;
    }
    const Storages::PlayerInventoryService item(ItemID);
    // An item whose name is neither orb makes at throw here, before the area changes or a piece is
    // consumed.
    const auto type = _orbAreaTypes().at(item.GetName());
    overwriteCurrentArea(type, UnixTime::Now() + OneWeekSeconds);
    Complete = true;
    item.Consume();
    SEPlayer::PlayUseMagickItem();
    Quarn::Scene::SceneChangeService(std::string(G::HouseSceneName)).CahangeScene();
}

}  // namespace Quarn::Item::Artifacts
