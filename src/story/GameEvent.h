#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The server's schedule of seasonal events. It is fetched once a run at the start, kept for the run, and asked by
// event name wherever a part of the game plays differently while an event runs. Whether an event runs is never
// stored: every question reads the clock again.
class GameEvent {
  public:
    struct GameEventDateInfo {
        std::string eventName;
        // Unix seconds; both ends belong to the event.
        std::int64_t startUnixTime = 0;
        std::int64_t endUnixTime = 0;
        // The lowest app version that takes part, "major.minor.revision"; empty for every version.
        std::string requierVersion;
    };
    struct GameEventDateInfoRoot {
        std::vector<GameEventDateInfo> infoArray;
    };

    // The events for which the map screen shows its event button.
    static const std::vector<std::string> NeedEventButtonEvents;

    // With `dontQueryAgain` and a schedule already read, nothing; otherwise asks the server (five attempts).
    static void QueryEventInfo(bool dontQueryAgain);
    // The server's schedule page, or the developer's calendar when the game runs as a developer build.
    static std::string URL();
    // Sends the request to another address (tests); nothing returns to the server's.
    static void SetURL(std::optional<std::string> url);

    static bool IsReady();
    // Nothing while no schedule is known or the schedule is empty; else the running events in the schedule's order.
    static std::optional<std::vector<std::string>> GetActiveEvents();
    static bool IsOnEvent(std::string_view eventName);

    // The raid's window, for each running raid entry; the map screen's event button calls it.
    static void ShowEventUI();
    static bool ExistMapCanvasEventButtonEvent();

    // The schedule of a sample entry, for those who write a schedule by hand.
    static std::string TestDumpEventDateInfo();

    // Reads a schedule as the server sends it. Nothing for a text that is no schedule: not JSON, no "infoArray"
    // list, or an entry without its four keys of the right kinds.
    static std::optional<GameEventDateInfoRoot> ParseSchedule(std::string_view text);
    // Takes a schedule body: an empty one changes nothing, a readable one replaces the schedule and makes it ready,
    // and one that cannot be read is logged and changes nothing. Gives whether it was taken.
    static bool TakeSchedule(std::string_view body);
    // The entries running at that time for that app version, in the schedule's order.
    static std::vector<std::string> ActiveEventsAt(const GameEventDateInfoRoot& root, std::int64_t unixTime,
                                                   std::string_view appVersion);
    // Forgets the schedule and the address set (tests).
    static void ForgetSchedule();
};
