#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Quarn {

// The opt-in error reporter. While the player has switched reports on, each exception that reaches the game's log
// opens the mail composer with a prepared report (a short request to the player, the time, app version, system,
// device, language and the exception), which the player completes and sends, or drops; the game sends nothing
// itself. It lives on a scene object of the start scene that survives scene changes, so it listens for the whole run.
class ErrorReporter final : public Engine::Component {
  public:
    static inline bool ReportTypeException = true;
    static inline bool ReportTypeError = false;
    static inline bool IsEnabled = false;
    static constexpr const char* ConfigFileName = "error_report.conf";
    // Prepared for the receiving address; it is escaped like the body when the address is made.
    static inline std::string Subject = "Hollowmere error report";

    // The receiving address, the "report.address" setting; empty: reports are not prepared.
    static std::string MailAddr();
    static std::string ConfigPath();

    // Writes "1" or "0" into the setting file, replacing what it held.
    static void SetConfig(bool isEnable);
    // The setting file exists and its text begins with "1".
    static bool ReadConfig();

    // The report of one log entry; the views ask the system each time.
    struct ReportInfo {
        std::string LogString;
        // The engine keeps no stack traces; the boundary that caught the exception stands in for one.
        std::string StackTrace;
        std::string LogType;

        static std::string DeviceModel();
        static std::string OS();
        static std::string AppVersion();
        static std::string Language();

        std::string GenReport() const;
    };

    // The address handed to the mail composer: the subject and the body escaped as URI data.
    static std::string MailtoUrl(const std::string& mailBody);
    static void StartMail(const std::string& mailBody);

    void Awake() override;
    void OnDestroy() override;

  private:
    int listener_ = 0;
};

}  // namespace Quarn
