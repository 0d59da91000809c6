#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"

namespace Engine {
class Object;
namespace Ui {
class HtmlView;
}
}  // namespace Engine

// Shows help and tutorial pages, or web addresses, one at a time in the help popup. A packaged page is a path inside
// the built content's help folder that starts with the language's prefix (the term "url/local_lang"), such as
// "en/help/index.html"; the same path under "/ingamehelp/" on the game server is the address the popup's browser
// button opens. Paths that could leave the help folder are refused. Web addresses open in the system browser.
class WebViewManager final {
  public:
    static constexpr std::string_view kPopupTemplate = "Prefabs/UI/PopUPWebViewCanvas";
    static constexpr std::string_view kPageSound = "Sounds/SE/page";

    // Shows the page at once, in the open popup or a new one.
    static void ShowHTML(const std::string& htmlPath);
    // The same, with the language's prefix in front of the path.
    static void ShowHTMLWithLangPrefix(const std::string& lastPath);
    // Shows the page as soon as no popup is open, looking at once and then every 0.5 s.
    static Engine::Routine SetShowHTML(std::string htmlPath);
    // Shows the pages one after another, each once the popup of the one before has gone.
    static Engine::Routine ShowMultiHTML(std::vector<std::string> htmlPaths);
    // Destroys the web view, when there is one; the popup calls it as it closes.
    static void DisposeWebView();

    // The packaged help folder: "help" in the built content.
    static std::filesystem::path HelpFolder();
    // The popup and the web view while they exist.
    static Engine::Object* PopUp();
    static Engine::Ui::HtmlView* WebView();

  private:
    static bool PopUpOpen();
};
