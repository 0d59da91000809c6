#pragma once

#include <string>

// The help popup's frame. Its window (close button and the button that opens the page in the system browser) is
// built with the other windows; what the web view tells it lives here, below both.
class PopUPWebViewUI {
  public:
    // The browser address of the page last shown in the web view; empty until one is.
    static std::string sURL;
    // TODO(help popup window): Close and OnCheckByWebBrowserButton, with the popup's template.
};
