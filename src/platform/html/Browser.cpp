/*
 * Hands web addresses to the desktop's opener, or keeps them in a list while recording is on. The
 * flag and the list live in one shared state, and turning recording off leaves the list as it is
 * until it is cleared.
 */
#include "platform/html/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/core/Log.h"
#include "platform/html/SafePath.h"

extern char** environ;

namespace Engine::Browser {
namespace {

struct State {
    bool recording = false;
    std::vector<std::string> recorded;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

bool Open(std::string_view url) {
    // Checked ahead of recording, so refused addresses are never recorded.
    if (!Html::IsWebAddress(url)) {
        Log::Warning("browser: refused to open an address that is not http or https");
        return false;
    }
    if (Get().recording) {
        Get().recorded.emplace_back(url);
        return true;
    }
    std::string program = "xdg-open";
    // A string_view need not end in a null, which argv entries must, so the address is copied.
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Warning("browser: could not start xdg-open (error {})", error);
        return false;
    }
    // The opener hands the address on and ends; waiting for it keeps it from lingering as a zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

void SetRecording(bool on) {
    Get().recording = on;
}
bool Recording() {
    return Get().recording;
}
const std::vector<std::string>& Recorded() {
    return Get().recorded;
}
void ClearRecorded() {
    Get().recorded.clear();
}

}  // namespace Engine::Browser
