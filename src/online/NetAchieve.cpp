/*
 * Delivers achievement messages over HTTP from routines on a lasting component. StartPushAchieve
 * starts Send, which builds the address once, requests it and repeats after a pause while no
 * answer comes. The base address is the game server's unless a static override, shared by all
 * senders, is set.
 */
#include "online/NetAchieve.h"

#include <fmt/format.h>

#include "app/cipher/DeviceFiles.h"
#include "online/ServerAddress.h"
#include "online/UriEscape.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"

namespace {

std::optional<std::string>& UrlOverride() {
    static std::optional<std::string> url;
    return url;
}

}  // namespace

NetAchieve& NetAchieve::Instance() {
    // The scene is searched on each call instead of keeping a pointer, so a destroyed sender is
    // not used again.
    if (auto* found = Engine::World::Get().FindObjectOfType<NetAchieve>(true)) return *found;
    auto& object = Engine::Object::Create("NetAchieve");
    Engine::Object::DontDestroyOnLoad(object);
    return object.AddComponent<NetAchieve>();
}

std::string NetAchieve::URL() {
    if (UrlOverride()) return *UrlOverride();
    return Quarn::Net::SecureServerUrl("/achieve/");
}

void NetAchieve::SetURL(std::optional<std::string> url) {
    UrlOverride() = std::move(url);
}

std::string NetAchieve::MessageUrl(const std::string& randomId, const std::string& message) {
    // With id "a1" and message "GetAF Ruby Ring" the address ends in
    // "/achieve/a1-GetAF%20Ruby%20Ring".
    return fmt::format("{0}{1}-{2}", URL(), Quarn::Net::EscapeDataString(randomId),
                       Quarn::Net::EscapeDataString(message));
}

void NetAchieve::StartPushAchieve(const std::string& message, std::function<void(const std::string&)> onSuccess,
                                  std::function<void()> onFailure) {
    StartRoutine(Send(message, std::move(onSuccess), std::move(onFailure)));
}

// The parameters are taken by value because the routine goes on after the caller's arguments are
// gone.
Engine::Routine NetAchieve::Send(std::string message, std::function<void(const std::string&)> onSuccess,
                                 std::function<void()> onFailure) {
    // A first start without an id file still reports; the server sees an empty id.
    std::string url = MessageUrl(Utility::GetRandID().value_or(""), message);
    for (int i = 0; i < TryNum; ++i) {
        Engine::Net::HttpOptions options;
        // The path carries the player's random id, which is never logged.
        options.logAddress = URL() + "...";
        Engine::Net::HttpRequest request = Engine::Net::Http::Get(url, options);
        co_await request;
        // Status 0 means that no answer came. A 404 or 500 therefore also runs onSuccess and ends
        // the loop.
        if (request.Status() != 0) {
            Engine::Log::Debug("Success");
            if (onSuccess) onSuccess(request.Body());
            break;
        }
        Engine::Log::Info("Network Error i={0}", i);
        // It can run up to five times for one message, so it must bear repetition, and a later
        // attempt may still succeed.
        if (onFailure) onFailure();
        co_await Engine::Seconds{NetworkErrorWait};
    }
    Engine::Log::Debug("END Loop");
}
