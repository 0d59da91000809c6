#include "app/util/Share.h"

#include <filesystem>

#include "app/util/Utility.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/render/RenderTarget.h"
#include "platform/window/Clipboard.h"

namespace Utility {

namespace {

// Draws the frame when the loop would not have, and writes it; false without a picture or when writing fails.
bool CaptureScreen(const std::filesystem::path& path) {
    Engine::App* app = Engine::App::Current();
    if (!app || !app->Picture()) return false;
    if (!app->DrawsEveryFrame()) app->Draw();
    return app->Picture()->SavePng(path);
}

}  // namespace

Engine::Routine ShareSNS(std::string msg, std::string url) {
    auto path = Engine::Paths::DataDir() / kShareImageName;
    Engine::Files::Remove(path);
    // The capture is written before it returns, so there is nothing to wait for; a failure ends the share at once.
    if (!CaptureScreen(path) || !Engine::Files::Exists(path)) {
        Engine::Log::Warning("the screenshot to share could not be taken");
        co_return;
    }
    // A computer has no share sheet: the picture stays in the data folder and the text goes where it can be pasted.
    // Nothing is opened or sent, so the text needs no escaping.
    std::string text = url.empty() ? msg : msg + "\n" + url;
    if (Engine::SetClipboardText(text)) {
        Engine::Log::Info("shared: the picture is {}, the text is on the clipboard", path.string());
        TransToast("etc/shared", true);
    } else {
        Engine::Log::Info("shared: the picture is {}; no clipboard for the text", path.string());
        TransToast("etc/shared_no_clipboard", true);
    }
}

}  // namespace Utility
