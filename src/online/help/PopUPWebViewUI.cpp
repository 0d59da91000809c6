/*
 * Builds the help popup's frame as a template and answers its two buttons. WebViewManager
 * registers the template before it makes the first popup, puts the web view under the popup's root
 * and writes sURL for each page it shows; the browser button reads that address back. Closing
 * removes the web view and then the frame, and the manager's routines wait for that before they
 * show the next page.
 */
#include "online/help/PopUPWebViewUI.h"

#include "app/config/ScreenLayers.h"
#include "online/help/WebViewManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/html/Browser.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Widget.h"

std::string PopUPWebViewUI::sURL;

namespace {

// The buttons stand this far above the bottom, inside the band that the page leaves free.
constexpr float kButtonHeight = 88.0f;
constexpr float kButtonWidth = 460.0f;

// The method is a template argument, so one helper serves both buttons. The component is looked up
// at the click; on a root without it the click does nothing.
template <void (PopUPWebViewUI::*Method)()>
void CallPopUp(Engine::Object& root) {
    if (auto* popup = root.GetComponent<PopUPWebViewUI>()) (popup->*Method)();
}

}  // namespace

void PopUPWebViewUI::RegisterTemplate() {
    Engine::Templates::Register(std::string(WebViewManager::kPopupTemplate), [](Engine::Object& popup) {
        popup.SetName("PopUPWebViewCanvas");
        auto& canvas = popup.AddComponent<Engine::Ui::Canvas>();
        canvas.SetSortOrder(Quarn::Layer::kHelpPage);
        canvas.SetBlocksBelow(true);
        Engine::Ui::Widget::Of(popup).Stretch();
        auto& backdrop = popup.AddComponent<Engine::Ui::Image>();
        backdrop.SetColor(Engine::Ui::Theme::Get().Color("slateDark"));
        popup.AddComponent<PopUPWebViewUI>();
        // The click handlers run after this function has returned, so they copy the root's
        // address; the buttons are made under that same root.
        Engine::Object* root = &popup;
        Engine::Build::Row("Buttons")
            .Spacing(24)
            .Dock(Engine::Ui::Align::Bottom, kButtonHeight)
            .Fit(true, true)
            .Children({
                Engine::Build::SecondaryButton("BrowserButton", "")
                    .Term(std::string(kBrowserTerm))
                    .PreferredWidth(kButtonWidth)
                    .OnClick([root] { CallPopUp<&PopUPWebViewUI::OnCheckByWebBrowserButton>(*root); }),
                Engine::Build::Button("CloseButton", "")
                    .Term(std::string(kCloseTerm))
                    .PreferredWidth(kButtonWidth)
                    .OnClick([root] { CallPopUp<&PopUPWebViewUI::Close>(*root); }),
            })
            .Make(&popup);
    });
}

void PopUPWebViewUI::Close() {
    // This also clears the manager's handle, so the next page gets a new web view.
    WebViewManager::DisposeWebView();
    Engine::Object::Destroy(Owner());
}

void PopUPWebViewUI::OnCheckByWebBrowserButton() {
    if (!sURL.empty()) Engine::Browser::Open(sURL);
}
