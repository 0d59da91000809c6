/*
 * Turns log entries into prepared error mails. Awake restores the player's choice from the setting
 * file and registers OnLog with the log; OnLog filters entries by level, fills a ReportInfo and
 * passes its text to StartMail, which builds the address and opens the composer. The on/off state
 * and the listener token are shared by all reporters, while each one remembers its own listener so
 * that OnDestroy removes only what it registered.
 */
#include "online/ErrorReporter.h"

#include <fmt/chrono.h>
#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "app/config/GameSettings.h"
#include "app/util/Utility.h"
#include "online/MailComposer.h"
#include "online/UriEscape.h"
#include "online/VersionChecker.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/ui/Toggle.h"

namespace Quarn {

namespace {

// Only one reporter listens at a time, so an exception prepares one mail however many reporters were made.
int& ListeningToken() {
    // 0 means that nobody listens; otherwise it holds the id of the registered listener.
    static int token = 0;
    return token;
}

std::string Trim(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    auto first = s.find_first_not_of(kBlanks);
    // A text of blanks alone has no first character to cut from, so it becomes empty here.
    if (first == std::string_view::npos) return {};
    // Both positions are inclusive, hence the + 1: " ab " has first 1 and last 2, which gives
    // length 2.
    return std::string(s.substr(first, s.find_last_not_of(kBlanks) - first + 1));
}

std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    // A file that cannot be opened leaves the line empty, so callers see a missing file and a
    // blank one alike.
    std::getline(in, line);
    return Trim(line);
}

// One log entry: a report when reports are on and the entry is of a reported type.
void OnLog(Engine::Log::Level level, std::string_view text) {
    bool exception = level == Engine::Log::Level::Exception && ErrorReporter::ReportTypeException;
    bool error = level == Engine::Log::Level::Error && ErrorReporter::ReportTypeError;
    // The switches are read for each entry, so a change takes effect without registering the
    // listener again.
    if (!ErrorReporter::IsEnabled || !(exception || error)) return;

    ErrorReporter::ReportInfo info;
    info.LogString = std::string(text);
    // "where: what" from the boundary that caught it.
    auto colon = text.find(": ");
    // "Loader: bad index" gives "Loader"; a text without ": " gives an empty trace. LogString
    // keeps the whole text in both cases.
    info.StackTrace = Trim(colon == std::string_view::npos ? std::string_view{} : text.substr(0, colon));
    info.LogType = exception ? "Exception" : "Error";
    ErrorReporter::StartMail(info.GenReport());
}

}  // namespace

std::string ErrorReporter::MailAddr() {
    auto& settings = Engine::Settings::Get();
    // An undeclared setting gives the empty address, which StartMail takes as the sign to stop.
    return settings.IsDeclared(GameSettings::ReportAddress) ? settings.String(GameSettings::ReportAddress) : "";
}

std::string ErrorReporter::ConfigPath() {
    return (Engine::Paths::DataDir() / ConfigFileName).string();
}

void ErrorReporter::SetConfig(bool isEnable) {
    // Only the file changes here; Awake is where the stored choice is copied into IsEnabled.
    Engine::Files::Replace(ConfigPath(), isEnable ? "1" : "0");
}

bool ErrorReporter::ReadConfig() {
    if (!Engine::Files::Exists(ConfigPath())) return false;
    try {
        std::string text = Engine::Files::Read(ConfigPath());
        // Only the first character counts, so "1" followed by a line break still means on. The
        // emptiness test must come first, because front() needs a character.
        return !text.empty() && text.front() == '1';
    } catch (const Engine::Files::FileError& e) {
        Engine::Log::Warning("{}", e.what());
        // An unreadable file counts as off, so reports are never switched on by a failed read.
        return false;
    }
}

std::string ErrorReporter::ReportInfo::DeviceModel() {
    // The first source with a non-blank line wins: the firmware's product name, then the device
    // tree's model, which boards without DMI data provide.
    for (const char* path : {"/sys/devices/virtual/dmi/id/product_name", "/proc/device-tree/model"}) {
        std::string model = FirstLine(path);
        if (!model.empty()) return model;
    }
    return "PC";
}

std::string ErrorReporter::ReportInfo::OS() {
    utsname name{};
    if (::uname(&name) != 0) return "Linux";
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string ErrorReporter::ReportInfo::AppVersion() {
    return VersionChecker::Version();
}

std::string ErrorReporter::ReportInfo::Language() {
    const char* lang = std::getenv("LC_ALL");
    // LC_ALL takes precedence over LANG, and an empty value counts as unset.
    if (!lang || !*lang) lang = std::getenv("LANG");
    // The first two characters hold the language code: "de_DE.UTF-8" becomes "de".
    std::string code = lang ? std::string(lang).substr(0, 2) : "";
    if (code == "ja") return "Japanese";
    if (code == "en" || code.empty() || code == "C") return "English";
    if (code == "de") return "German";
    if (code == "fr") return "French";
    return "Unknown";
}

std::string ErrorReporter::ReportInfo::GenReport() const {
    std::string report;
    if (Utility::IsJapaneseMode()) {
        report += "ゲーム中のどのような場面・操作でメール画面に切り替わったのかご記入頂けますと助かります。\n";
        report += "よく分からない場合は特に記入していただかなくて問題ございません。\n\n";
        report += "内容に問題がないかご確認のうえ送信をお願いいたします。\n\n";
        report += "記入欄\n";
    } else {
        report += "I would appreciate it if you could tell me when the screen switched to this e-mail screen.\n";
        report += "If you are not sure, you do not need to write anything.\n\n";
        report += "Please make sure there are no problems with the content before sending.\n\n";
        report += "write-in column\n";
    }
    // The two rules enclose the empty space in which the player writes; the collected data follows
    // below them.
    report += "-------------------------------\n\n\n";
    report += "-------------------------------\n";
    // Broken down in UTC whatever the device's zone: a time point alone would be formatted in local time.
    report += fmt::format("DATE TIME(UTC):{:%Y-%m-%d %H:%M:%S}\n",
                          fmt::gmtime(static_cast<std::time_t>(Engine::Clock::UnixTime())));
    report += "App Version:" + AppVersion() + "\n";
    report += "OS Version:" + OS() + "\n";
    report += "Device Model:" + DeviceModel() + "\n";
    report += "Language:" + Language() + "\n";
    report += "Log Type:" + LogType + "\n";
    report += "LogString:" + LogString + "\n";
    report += "StackTrace:\n\n" + StackTrace + "\n";
    return report;
}

std::string ErrorReporter::MailtoUrl(const std::string& mailBody) {
    // Subject and body are escaped separately, so a "&" or a line break in the log text cannot end
    // the body or start another mail field.
    return "mailto:" + MailAddr() + "?subject=" + Net::EscapeDataString(Subject) +
           "&body=" + Net::EscapeDataString(mailBody);
}

void ErrorReporter::StartMail(const std::string& mailBody) {
    if (MailAddr().empty()) {
        // Info is not a reported level, so logging from inside the listener does not lead to
        // another report.
        Engine::Log::Info("error report: no receiving address is set");
        return;
    }
    MailComposer::Open(MailtoUrl(mailBody));
}

void ErrorReporter::Awake() {
    Engine::Object::DontDestroyOnLoad(Owner());
    IsEnabled = ReadConfig();
    if (IsEnabled) {
        for (auto* toggle : Engine::World::Get().FindObjectsOfType<Engine::Ui::Toggle>(true)) {
            if (toggle->Owner().Name() == "ErrorReportToggle") {
                // The toggle only shows the stored state here; setting it with notification would
                // run its change handlers as if the player had clicked.
                toggle->SetIsOnWithoutNotify(true);
                break;
            }
        }
    }
    // A further reporter leaves with listener_ still 0, so its OnDestroy does not touch the
    // registration of the one that listens.
    if (ListeningToken() != 0) return;
    listener_ = Engine::Log::AddListener(OnLog);
    ListeningToken() = listener_;
}

void ErrorReporter::OnDestroy() {
    if (listener_ == 0) return;
    Engine::Log::RemoveListener(listener_);
    // Giving the token back lets a reporter that awakes later register itself.
    if (ListeningToken() == listener_) ListeningToken() = 0;
    listener_ = 0;
}

}  // namespace Quarn
