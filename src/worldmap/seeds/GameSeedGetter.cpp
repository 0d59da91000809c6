/*
 * Downloads the world seeds over HTTP and holds the parsed list in one component that outlives
 * scene changes. QueryUpdateSeedInfo decides whether a fetch is due and starts Download, which
 * repeats until a reply with status 200 arrives and hands its body to ApplySeedText. isBusy_ keeps
 * a second download from starting meanwhile, and gInstance, kept by Instance, OnEnable and
 * OnDestroy, holds the component down to one.
 */
#include "worldmap/seeds/GameSeedGetter.h"

#include <fmt/format.h>

#include "app/config/G.h"
#include "app/util/Utility.h"
#include "online/ServerAddress.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/ui/Label.h"

namespace {

GameSeedGetter* gInstance = nullptr;

// Ten quick retries, then the slow ones.
constexpr int kQuickRetries = 10;

// Retry pauses draw from a stream of their own, so that when a reply comes never shifts the shared generator.
double Pause(float min, float max) {
    // Seeded from the clock at the first call only; later calls go on along the same stream.
    static Engine::Random jitter(static_cast<std::int32_t>(Engine::Clock::UnixTime()));
    return jitter.Range(min, max);
}

}  // namespace

std::string GameSeedGetter::SeedURL() {
    return Quarn::Net::SecureServerUrl("/data/seed");
}

GameSeedGetter* GameSeedGetter::Instance() {
    if (gInstance) return gInstance;
    if (auto* found = Engine::World::Get().FindObjectOfType<GameSeedGetter>(true)) {
        gInstance = found;
        return gInstance;
    }
    auto& object = Engine::Object::Create("GameSeedGetter");
    Engine::Object::DontDestroyOnLoad(object);
    gInstance = &object.AddComponent<GameSeedGetter>();
    return gInstance;
}

void GameSeedGetter::OnEnable() {
    isBusy_ = false;
    // A second getter destroys its whole object, not just the component, and leaves the registered
    // one in place.
    if (gInstance && gInstance != this) {
        Engine::Object::Destroy(Owner());
        return;
    }
    gInstance = this;
    Engine::Object::DontDestroyOnLoad(Owner());
}

void GameSeedGetter::OnDestroy() {
    // A duplicate that OnEnable removed also comes through here, and must not clear the pointer to
    // the getter still in use.
    if (gInstance == this) gInstance = nullptr;
}

bool GameSeedGetter::HasExpiredSeedInfo(std::int64_t currentTime) const {
    for (const SeedInfo& seed : seedInfoList_)
        if (seed.IsExpired(currentTime)) return true;
    return false;
}

bool GameSeedGetter::QueryUpdateSeedInfo(bool force) {
    if (isBusy_) return false;
    // One expired seed is enough to fetch the whole list again. A seed with expiry -1 is always
    // expired, so while one is in the list no query is turned down for freshness.
    if (!force && !seedInfoList_.empty() && !HasExpiredSeedInfo(Engine::Clock::UnixTime())) return false;
    // Set before the routine starts, so that another query is refused from this moment on.
    isBusy_ = true;
    StartRoutine(Download());
    return true;
}

Engine::Routine GameSeedGetter::Download() {
    isBusy_ = true;
    // The loop increments first, so the first attempt has number 0 and retryCount_ tells how many
    // retries have been made.
    retryCount_ = -1;
    for (;;) {
        ++retryCount_;
        Engine::Net::HttpRequest request = Engine::Net::Http::Get(SeedURL());
        co_await request;
        // Attempts 0 to 9 are followed by a pause of 2 to 8 seconds, those from 10 on by one of 20
        // to 30.
        if (request.Status() == 0) {
            // No answer at all. The seeds are what the map is made of, so this never gives up.
            if (retryCount_ < kQuickRetries) {
                if (G::debugMode) Utility::Toast(fmt::format("Failed to DL Seeds {}", retryCount_));
                Utility::TransToast("etc/server_connection_failed", true);
                co_await Engine::Seconds{Pause(2.0f, 8.0f)};
            } else {
                if (G::debugMode) Utility::Toast("Tried getting seed info 5times");
                Utility::TransToast("etc/more_server_connection_failed", true);
                co_await Engine::Seconds{Pause(20.0f, 30.0f)};
            }
            continue;
        }
        // A reply with an error status raises retryCount_ too: after four of them, only six
        // attempts are left that get the short pause.
        if (request.Status() != 200) {
            Utility::TransToast("etc/server_error", true);
            co_await Engine::Seconds{Pause(10.0f, 30.0f)};
            continue;
        }
        ApplySeedText(request.Body());
        break;
    }
    isBusy_ = false;
}

void GameSeedGetter::ApplySeedText(const std::string& body) {
    oldSeedInfoText_ = std::move(seedInfoText_);
    seedInfoText_ = body;
    // An unchanged answer is only logged; it is still parsed and the list replaced.
    if (seedInfoText_ == oldSeedInfoText_) Engine::Log::Warning("Warning: seed is not changed");
    ParsedSeedList parsed = ParseSeedList(seedInfoText_);
    // One toast per bad line, as the player would see each.
    for (int i = 0; i < parsed.badLines; ++i) Utility::TransToast("etc/invalid_content_from_server", true);
    // The new list takes over even when no line was usable. It is then empty, which makes the next
    // query download again.
    seedInfoList_ = std::move(parsed.seeds);
    if (G::debugMode) Utility::Toast("Seeds ware updated");
    // A developer's read-out of the server's answer as it came.
    if (Engine::Object* shown = Engine::World::Get().Find(kDebugTextName))
        if (auto* label = shown->GetComponent<Engine::Ui::Label>()) label->SetText(seedInfoText_);
    Engine::Log::Info("Seed was updated");
}
