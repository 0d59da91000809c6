/*
 * Saves the player's last location at intervals and, once after a start, gives WP for the distance
 * moved since the saved one. Start reads the old location, then runs the saving loop and, if there
 * was one, CheckDistance, which waits for a newer fix. Both routines save through
 * TryUpdateLastLocation.
 */
#include "worldmap/location/BackgrondMovementManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/cipher/TextCipher.h"
#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/FileWriter.h"
#include "platform/io/Files.h"
#include "platform/location/GeoMath.h"
#include "platform/location/LocationManager.h"
#include "platform/text/TextFormat.h"
#include "player/PlayerManager.h"

std::filesystem::path BackgrondMovementManager::FilePath() {
    return Engine::Paths::DataDir() / kFileName;
}

int BackgrondMovementManager::RewardWP(int metres, int maxWP) {
    if (metres < kMetresPerWP) return 0;
    // Whole steps only: two and a half times kMetresPerWP gives 2, or maxWP if that is less.
    return std::min(metres / kMetresPerWP, maxWP);
}

int BackgrondMovementManager::MetresBetween(const Engine::Coordinates& from, const Engine::Coordinates& to) {
    return static_cast<int>(std::trunc(Engine::Geo::DistanceMetres(from.Position(), to.Position())));
}

void BackgrondMovementManager::TryUpdateLastLocation() {
    auto* location = location_.Get();
    // A time of 0 means that no fix has come yet, and saving it would replace a real location.
    if (!location || location->CurrentLocation().timestampLastUpdate == 0.0) return;
    // A fix already saved is not written again. The write is made off the game's thread, which waits for no disk; one
    // that fails is logged there.
    if (saved_ && *saved_ == location->CurrentLocation()) return;
    Engine::Files::ReplaceLater(FilePath(), Utility::Encode(Engine::CoordinatesToJson(location->CurrentLocation())));
    saved_ = location->CurrentLocation();
}

std::optional<Engine::Coordinates> BackgrondMovementManager::GetSavedLocationinfo() {
    const auto path = FilePath();
    // Writes are queued, so a read without this wait could find the file as it was before the last
    // save.
    Engine::Files::WaitForWrites();
    if (!Engine::Files::Exists(path)) return std::nullopt;
    // A damaged file is as good as none: the next save replaces it. The position itself is never logged.
    try {
        auto saved = Engine::CoordinatesFromJson(Utility::Decode(Engine::Files::Read(path)));
        if (!saved || !Engine::IsValidPosition(saved->latitude, saved->longitude)) {
            Engine::Log::Warning("the last location is unreadable and counts as none");
            return std::nullopt;
        }
        return saved;
    } catch (const std::exception& e) {
        Engine::Log::Warning("the last location is unreadable and counts as none: {}", e.what());
        return std::nullopt;
    }
}

void BackgrondMovementManager::Start() {
    location_ = Engine::Handle<Engine::LocationManager>(Engine::LocationManager::Find());
    // Read before the first save replaces it.
    std::optional<Engine::Coordinates> saved = GetSavedLocationinfo();
    StartRoutine(LastLocationUpdateLoop());
    // With nothing to measure from, the check counts as done at once.
    if (saved)
        StartRoutine(CheckDistance(*saved));
    else
        checkDone_ = true;
}

Engine::Routine BackgrondMovementManager::LastLocationUpdateLoop() {
    for (;;) {
        TryUpdateLastLocation();
        co_await Engine::Seconds(kSaveSec);
    }
}

// Taken by value because the routine goes on after Start has returned; a reference to its local
// would then dangle.
Engine::Routine BackgrondMovementManager::CheckDistance(Engine::Coordinates saved) {
    for (;;) {
        auto* location = location_.Get();
        // A fix with the saved time is the old one again and would measure 0 metres, so the wait
        // goes on until the time differs.
        if (location && location->HasLocation() &&
            location->CurrentLocation().timestampLastUpdate != saved.timestampLastUpdate)
            break;
        co_await Engine::Seconds(kCheckSec);
    }
    checkDone_ = true;
    // The handle needs no new test: the loop ends only with a location manager present, and
    // nothing has been awaited since.
    const Engine::Coordinates now = location_->CurrentLocation();
    const int metres = MetresBetween(saved, now);
    PlayerManager* player = Locator::GetPlayerManager();
    // Too short a way or no player ends the check without notice or reward; checkDone_ is already
    // true.
    if (metres < kMetresPerWP || !player) co_return;
    const int wp = RewardWP(metres, player->MaxWP());
    Locator::GetToast().AddText(Engine::FormatText(Utility::Translate("etc/background_movement_notice"), metres, wp));
    player->AddWP(wp);
    rewardedWP_ = wp;
    // Saved at once and not at the loop's next pass, so that a restart soon after measures from
    // here and does not reward the same way twice.
    TryUpdateLastLocation();
}
