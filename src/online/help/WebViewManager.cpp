#include "online/help/WebViewManager.h"

#include <cmath>

#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "online/help/PopUPWebViewUI.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/html/Browser.h"
#include "platform/html/HtmlView.h"
#include "platform/html/SafePath.h"
#include "platform/text/Localization.h"
#include "platform/ui/Widget.h"

namespace {

// The popup and the web view live for the run's scenes, one of each at most.
Engine::Handle<Engine::Object> popUPWebViewCanvas;
Engine::Handle<Engine::Object> webViewObject;

constexpr float kCanvasHeight = 1920.0f;
// The bottom of the screen stays free for the popup's buttons.
constexpr float kBottomMargin = 0.15f;

bool IsWeb(std::string_view path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

std::string SpacesEscaped(std::string_view path) {
    std::string out;
    for (char c : path) out += c == ' ' ? std::string("%20") : std::string(1, c);
    return out;
}

Engine::Object& MakePopUp() {
    Engine::Object* parent = Engine::World::Get().Find("Canvases");
    if (!Engine::Templates::Has(WebViewManager::kPopupTemplate)) PopUPWebViewUI::RegisterTemplate();
    return *Engine::Templates::Instantiate(WebViewManager::kPopupTemplate, parent);
}

Engine::Ui::HtmlView& MakeWebView(Engine::Object& popup) {
    Engine::Object& object = Engine::Object::Create("WebViewObject", &popup);
    // Margins of none on the left, top and right, and a whole number of pixels at the bottom.
    Engine::Ui::Widget::Of(object).Stretch(0, std::floor(kCanvasHeight * kBottomMargin), 0, 0);
    auto& view = object.AddComponent<Engine::Ui::HtmlView>();
    view.SetFolder(WebViewManager::HelpFolder());
    return view;
}

}  // namespace

std::filesystem::path WebViewManager::HelpFolder() {
    return Engine::Paths::ContentRoot() / "help";
}

Engine::Object* WebViewManager::PopUp() {
    return popUPWebViewCanvas.Get();
}

Engine::Ui::HtmlView* WebViewManager::WebView() {
    Engine::Object* object = webViewObject.Get();
    return object ? object->GetComponent<Engine::Ui::HtmlView>() : nullptr;
}

bool WebViewManager::PopUpOpen() {
    return popUPWebViewCanvas.Get() != nullptr;
}

void WebViewManager::ShowHTML(const std::string& htmlPath) {
    Engine::Log::Info("{}", htmlPath);
    bool web = IsWeb(htmlPath);
    // A packaged page names a file of the game: nothing may lead it out of the help folder.
    std::string address = web ? htmlPath : SpacesEscaped(htmlPath);
    if (!web && !Engine::Html::ResolveInside(HelpFolder(), address)) {
        Engine::Log::Warning("web view: refused the page path {}", htmlPath);
        return;
    }
    Locator::GetSpeaker().PlaySound(std::string(kPageSound), 0.4f);
    if (web) {
        // The game's view shows only its own pages; the rest of the web opens where the player browses.
        PopUPWebViewUI::sURL = htmlPath;
        Engine::Browser::Open(htmlPath);
        return;
    }
    if (!PopUpOpen()) popUPWebViewCanvas = Engine::Handle<Engine::Object>(&MakePopUp());
    Engine::Ui::HtmlView* view = WebView();
    if (!view) {
        view = &MakeWebView(*popUPWebViewCanvas.Get());
        webViewObject = Engine::Handle<Engine::Object>(&view->Owner());
    }
    Engine::Log::Warning("local path={}", htmlPath);
    PopUPWebViewUI::sURL = "http://" + G::ServerDomain() + "/ingamehelp/" + htmlPath;
    Engine::Log::Warning("sURL={}", PopUPWebViewUI::sURL);
    if (!view->Open(address)) Engine::Log::Warning("web view: no page at {}", htmlPath);
    view->Owner().SetActive(true);
}

void WebViewManager::ShowHTMLWithLangPrefix(const std::string& lastPath) {
    ShowHTML(Engine::Localization::Translate("url/local_lang") + lastPath);
}

Engine::Routine WebViewManager::SetShowHTML(std::string htmlPath) {
    while (PopUpOpen()) co_await Engine::Seconds{0.5};
    ShowHTML(htmlPath);
}

Engine::Routine WebViewManager::ShowMultiHTML(std::vector<std::string> htmlPaths) {
    for (const std::string& path : htmlPaths) {
        while (PopUpOpen()) co_await Engine::Seconds{0.5};
        ShowHTML(path);
    }
}

void WebViewManager::DisposeWebView() {
    if (Engine::Object* object = webViewObject.Get()) Engine::Object::Destroy(*object);
    webViewObject = {};
}
