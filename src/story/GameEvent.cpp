/*
 * Fetches the event schedule, keeps the last one that could be read, and answers which events are
 * on. QueryEventInfo requests the text, TakeSchedule parses and stores it, and the questions about
 * events go through GetActiveEvents, which filters the stored schedule by the present time and app
 * version. Until a schedule has been taken there are no active events. The schedule and the URL
 * override are shared by the whole process.
 */
#include "story/GameEvent.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/G.h"
#include "app/net/EasyWebRequester.h"
#include "app/util/Utility.h"
#include "online/ServerAddress.h"
#include "online/VersionChecker.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "story/events/DuvevaDerovaz2020.h"

namespace {

constexpr int kQueryAttempts = 5;

// No value until a schedule has been read.
std::optional<GameEvent::GameEventDateInfoRoot>& Held() {
    static std::optional<GameEvent::GameEventDateInfoRoot> root;
    return root;
}

std::optional<std::string>& UrlOverride() {
    static std::optional<std::string> url;
    return url;
}

}  // namespace

const std::vector<std::string> GameEvent::NeedEventButtonEvents{std::string(Quarn::GameEvent::DuvevaDerovaz2020::Name)};

void GameEvent::QueryEventInfo(bool dontQueryAgain) {
    // Skips the request only when a schedule is already held; with `false` a new one is asked for
    // even then.
    if (dontQueryAgain && IsReady()) return;
    auto& object = EasyWebRequester::CreateComponentedObject();
    auto* requester = object.GetComponent<EasyWebRequester>();
    requester->Init(
        URL(), kQueryAttempts, [](const std::string& body) { TakeSchedule(body); }, nullptr, nullptr, true);
    requester->Request();
}

std::string GameEvent::URL() {
    if (UrlOverride()) return *UrlOverride();
    return Quarn::Net::SecureServerUrl(Utility::IsRunOnEditor() ? "/testdata/event/v2.html" : "/event/v2.html");
}

void GameEvent::SetURL(std::optional<std::string> url) {
    UrlOverride() = std::move(url);
}

// A schedule with no entries counts as ready too, although GetActiveEvents then returns no value.
bool GameEvent::IsReady() {
    return Held().has_value();
}

// No value means that nothing was read or the schedule has no entries; an empty list means that
// there are entries but none applies now. Callers have to handle both. The list is worked out anew
// on each call, so an event starts and ends without another query.
std::optional<std::vector<std::string>> GameEvent::GetActiveEvents() {
    if (!Held() || Held()->infoArray.empty()) return std::nullopt;
    return ActiveEventsAt(*Held(), G::GetUnixTime(), VersionChecker::Version());
}

bool GameEvent::IsOnEvent(std::string_view eventName) {
    auto active = GetActiveEvents();
    return active && std::find(active->begin(), active->end(), eventName) != active->end();
}

void GameEvent::ShowEventUI() {
    auto active = GetActiveEvents();
    if (!active) return;
    for (const std::string& name : *active)
        if (name == Quarn::GameEvent::DuvevaDerovaz2020::Name) Quarn::GameEvent::DuvevaDerovaz2020::ShowUI();
}

bool GameEvent::ExistMapCanvasEventButtonEvent() {
    auto active = GetActiveEvents();
    if (!active) return false;
    return std::any_of(active->begin(), active->end(), [](const std::string& name) {
        return std::find(NeedEventButtonEvents.begin(), NeedEventButtonEvents.end(), name) !=
               NeedEventButtonEvents.end();
    });
}

// Text in the form ParseSchedule accepts, with one entry; the ordered type keeps the keys in the
// order they are set.
std::string GameEvent::TestDumpEventDateInfo() {
    nlohmann::ordered_json info;
    info["eventName"] = "TreasureHunterContest2019";
    info["startUnixTime"] = 1000;
    info["endUnixTime"] = 2000;
    info["requierVersion"] = "1.8.3";
    nlohmann::ordered_json root;
    root["infoArray"] = nlohmann::ordered_json::array({info});
    return root.dump();
}

// All or nothing: one entry with a missing key or a wrong type rejects the whole text, so a
// half-read schedule is never stored. Unknown keys are ignored.
std::optional<GameEvent::GameEventDateInfoRoot> GameEvent::ParseSchedule(std::string_view text) {
    // The last argument turns off exceptions; broken text comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    auto list = root.find("infoArray");
    if (list == root.end() || !list->is_array()) return std::nullopt;
    GameEventDateInfoRoot schedule;
    for (const auto& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        auto name = entry.find("eventName");
        auto start = entry.find("startUnixTime");
        auto end = entry.find("endUnixTime");
        // The key has to be spelled as it stands here, since an entry without it is rejected.
        auto version = entry.find("requierVersion");
        // Times must be JSON integers: 1000 passes, while 1000.0 and "1000" do not.
        if (name == entry.end() || !name->is_string() || start == entry.end() || !start->is_number_integer() ||
            end == entry.end() || !end->is_number_integer() || version == entry.end() || !version->is_string())
            return std::nullopt;
        schedule.infoArray.push_back({name->get<std::string>(), start->get<std::int64_t>(), end->get<std::int64_t>(),
                                      version->get<std::string>()});
    }
    return schedule;
}

bool GameEvent::TakeSchedule(std::string_view body) {
    if (body.empty()) return false;
    auto schedule = ParseSchedule(body);
    if (!schedule) {
        Engine::Log::Error("the event schedule could not be read; the events stay as they were");
        return false;
    }
    // Replaces the former schedule whole, and only after a complete parse; an empty or unreadable
    // body returns earlier and leaves it untouched.
    Held() = std::move(*schedule);
    Engine::Log::Info("event schedule: {} entries", Held()->infoArray.size());
    return true;
}

// Takes the time and version as arguments and reads no stored schedule, so the result can be
// checked for any moment. Names keep the schedule's order, and a name listed twice can appear
// twice.
std::vector<std::string> GameEvent::ActiveEventsAt(const GameEventDateInfoRoot& root, std::int64_t unixTime,
                                                   std::string_view appVersion) {
    std::vector<std::string> active;
    for (const GameEventDateInfo& info : root.infoArray) {
        if (!VersionChecker::CheckIfVersionIsLater(appVersion, info.requierVersion)) continue;
        // Both ends count: with 1000 to 2000 an event is on at 1000 and at 2000, and off at 999
        // and 2001.
        if (unixTime < info.startUnixTime || unixTime > info.endUnixTime) continue;
        active.push_back(info.eventName);
    }
    return active;
}

// Back to the state at launch: IsReady is false again, and URL returns the server's address in
// place of an override.
void GameEvent::ForgetSchedule() {
    Held().reset();
    UrlOverride().reset();
}
