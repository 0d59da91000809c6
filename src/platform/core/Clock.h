#pragma once

#include <cstdint>

namespace Engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 is Sunday
};

// The one clock of the process. Frame count, frame time, game time, Unix time and the local date all come from here,
// so that tests and the driver can set it. In virtual mode time passes only with frames, by exactly the frame time
// the loop hands in; in real mode Unix time follows the system clock, shifted by whatever SetUnixTime asked for.
class Clock {
  public:
    static std::int64_t FrameCount();
    // Seconds of the current frame, and since the start of the run.
    static float DeltaTime();
    static double Time();

    static std::int64_t UnixTime();
    static double UnixTimeExact();
    static LocalDateTime Local();
    static LocalDateTime LocalAt(std::int64_t unixTime);

    static bool IsVirtual();
    static void SetVirtual(bool on);
    static void SetUnixTime(std::int64_t unixTime);

    // Called by the frame loop once per frame, before anything of the frame runs.
    static void BeginFrame(double deltaSeconds);
    // Back to the state of a new process (tests).
    static void Reset();
};

}  // namespace Engine
