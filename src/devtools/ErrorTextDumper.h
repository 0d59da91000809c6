#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace Quarn::Dev {

// Keeps the developer's own record of what went wrong: each error or exception that reaches the log is appended to
// a text file in the data folder, so that a long run leaves its faults behind to read afterwards. One dumper
// lives for the whole run; a second one made later removes itself.
class ErrorTextDumper final : public Engine::Component {
  public:
    std::string reportFileName = "error_report.txt";
    // One file per run, named after the time the dumper first listened.
    bool addDateTime = true;
    bool typeException = true;
    bool typeError = true;

    // The dumper that listens, if any.
    static ErrorTextDumper* Instance();

    // The file in that folder: the name as it stands, or with "_" and the time ("yyyyMMddHHmmss") before its
    // extension.
    static std::filesystem::path ReportPath(const std::filesystem::path& folder, std::string_view fileName,
                                            bool addDateTime, const Engine::LocalDateTime& at);
    // "[yyyy-MM-dd HH:mm:ss]", then the condition, the stack trace (trimmed) and the type, one a line.
    static std::string FormatEntry(const Engine::LocalDateTime& at, std::string_view condition,
                                   std::string_view stackTrace, std::string_view typeName);
    // Appends and flushes; false, with the reason in the log, when the file cannot be written.
    static bool SaveText(std::string_view text, const std::filesystem::path& path);

    // One log entry: written when it is an exception or an error of a chosen type. The log keeps no stack traces,
    // so what arrives from it has an empty one.
    void HandleLog(std::string_view text, std::string_view stackTrace, Engine::Log::Level type);
    // Where entries go in this run.
    std::filesystem::path ReportFile() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    int listener_ = 0;
    // Fixed the first time the dumper listens, so that every entry of a run shares one file.
    std::filesystem::path reportFile_;
};

}  // namespace Quarn::Dev
