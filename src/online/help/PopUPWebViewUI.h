#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

// The help popup's frame: a slate screen whose page the web view fills above a band with the close button and the
// button that opens the same page in the system browser. It lives on the popup's root object.
class PopUPWebViewUI final : public Engine::Component {
  public:
    static constexpr std::string_view kCloseTerm = "help/close";
    static constexpr std::string_view kBrowserTerm = "help/open_in_browser";

    // The browser address of the page last shown in the web view; empty until one is.
    static std::string sURL;

    // Registers the popup's template under WebViewManager::kPopupTemplate.
    static void RegisterTemplate();

    // The web view goes, then the frame.
    void Close();
    // The page's browser address opens in the system browser; nothing happens before a page was shown.
    void OnCheckByWebBrowserButton();
};
