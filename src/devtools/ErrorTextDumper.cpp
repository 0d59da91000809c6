/*
 * Appends errors and exceptions from the log to a text file. Awake claims a single static slot,
 * OnEnable lets the claimant listen to the log, and Start keeps its object across scene loads or
 * destroys one that lost the claim. Each log call then passes through HandleLog, which filters by
 * level, formats the entry and appends it. OnDisable stops the listening and OnDestroy frees the
 * slot for a later dumper.
 */
#include "devtools/ErrorTextDumper.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/Object.h"
#include "platform/core/Paths.h"

namespace Quarn::Dev {

namespace {

ErrorTextDumper*& Registered() {
    static ErrorTextDumper* dumper = nullptr;
    return dumper;
}

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    auto first = s.find_first_not_of(kBlanks);
    // Text of blanks alone ends here, so the search from the back below is sure to find a
    // character.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::string_view TypeName(Engine::Log::Level level) {
    return level == Engine::Log::Level::Exception ? "Exception" : "Error";
}

}  // namespace

ErrorTextDumper* ErrorTextDumper::Instance() {
    return Registered();
}

std::filesystem::path ErrorTextDumper::ReportPath(const std::filesystem::path& folder, std::string_view fileName,
                                                  bool addDateTime, const Engine::LocalDateTime& at) {
    std::filesystem::path name{std::string(fileName)};
    if (!addDateTime) return folder / name;
    // Zero padding, as in 03 for month 3, keeps the stamp's parts at fixed widths, so files of one
    // name sort by time.
    std::string stamped = fmt::format("{}_{:04}{:02}{:02}{:02}{:02}{:02}{}", name.stem().string(), at.year, at.month,
                                      at.day, at.hour, at.minute, at.second, name.extension().string());
    return folder / stamped;
}

std::string ErrorTextDumper::FormatEntry(const Engine::LocalDateTime& at, std::string_view condition,
                                         std::string_view stackTrace, std::string_view typeName) {
    return fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02}]\ncondition : {}\nstackTrace : {}\ntype : {}\n", at.year,
                       at.month, at.day, at.hour, at.minute, at.second, condition, Trim(stackTrace), typeName);
}

bool ErrorTextDumper::SaveText(std::string_view text, const std::filesystem::path& path) {
    // Opened anew for each entry and in append mode, so earlier entries stay. Binary mode writes
    // "\n" unchanged on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
    }
    // Tested after the flush, so one check covers a failed open, write or flush.
    if (!out) {
        // Logged as a warning, a level HandleLog ignores; an error here would come back as another
        // entry to write.
        Engine::Log::Warning("error dump: cannot write {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    out.close();
    return true;
}

void ErrorTextDumper::HandleLog(std::string_view text, std::string_view stackTrace, Engine::Log::Level type) {
    bool wanted =
        (type == Engine::Log::Level::Exception && typeException) || (type == Engine::Log::Level::Error && typeError);
    if (!wanted) return;
    SaveText(FormatEntry(Engine::Clock::Local(), text, stackTrace, TypeName(type)), ReportFile());
}

std::filesystem::path ErrorTextDumper::ReportFile() const {
    if (!reportFile_.empty()) return reportFile_;
    return ReportPath(Engine::Paths::DataDir(), reportFileName, addDateTime, Engine::Clock::Local());
}

void ErrorTextDumper::Awake() {
    if (!Registered()) Registered() = this;
}

void ErrorTextDumper::OnEnable() {
    // A second dumper never listens; it goes when it starts.
    if (Registered() != this || listener_ != 0) return;
    // Set before listening starts: while it is empty, ReportFile takes the current time at each
    // call and would name a new file as the seconds change.
    if (reportFile_.empty()) reportFile_ = ReportFile();
    listener_ = Engine::Log::AddListener(
        [this](Engine::Log::Level level, std::string_view text) { HandleLog(text, {}, level); });
}

void ErrorTextDumper::Start() {
    if (Registered() != this) {
        Engine::Object::Destroy(Owner());
        return;
    }
    Engine::Object::DontDestroyOnLoad(Owner());
}

void ErrorTextDumper::OnDisable() {
    // 0 stands for not listening, which is also the state of a second dumper.
    if (listener_ == 0) return;
    Engine::Log::RemoveListener(listener_);
    listener_ = 0;
}

void ErrorTextDumper::OnDestroy() {
    // Only the holder clears the slot, so a second dumper's end leaves the first registered.
    if (Registered() == this) Registered() = nullptr;
}

}  // namespace Quarn::Dev
