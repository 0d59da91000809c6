/*
 * Opens a mail address through the desktop's opener, or records it while the clock is virtual.
 * Started processes are remembered in a static list, and each real Open first collects those that
 * have ended.
 */
#include "online/MailComposer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

extern char** environ;

namespace Quarn {

namespace {

std::vector<std::string>& RecordedUrls() {
    static std::vector<std::string> urls;
    return urls;
}

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// The opener hands the address on and ends; reaping it later keeps no finished child around.
void ReapFinished() {
    auto& children = Children();
    // waitpid gives 0 while the child still runs, its pid once it is collected and -1 on error;
    // both nonzero results drop the entry. WNOHANG keeps the game from waiting.
    std::erase_if(children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool MailComposer::Open(const std::string& mailtoUrl) {
    if (Engine::Clock::IsVirtual()) {
        RecordedUrls().push_back(mailtoUrl);
        Engine::Log::Info("mail composer: a report is prepared");
        return true;
    }
    ReapFinished();
    std::string program = "xdg-open";
    // The argument list must end with a null pointer. The cast only satisfies the char* signature.
    char* argv[] = {program.data(), const_cast<char*>(mailtoUrl.c_str()), nullptr};
    pid_t pid = 0;
    // The result is an error number, 0 for success; it says nothing of what the opener does
    // afterwards.
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Engine::Log::Warning("mail composer: the mail program could not be started");
        return false;
    }
    Children().push_back(pid);
    return true;
}

const std::vector<std::string>& MailComposer::Recorded() {
    return RecordedUrls();
}

void MailComposer::ClearRecorded() {
    RecordedUrls().clear();
}

}  // namespace Quarn
