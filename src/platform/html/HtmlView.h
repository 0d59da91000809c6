#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/html/HtmlPage.h"
#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {

class ScrollView;
class HtmlSurface;

// A page of HTML in a window, for help pages: the page fills the widget's width and scrolls vertically. Pages and
// their images are read only from the view's folder. A tap on a link to another page of the folder opens it here; a
// tap on an http or https link opens the system browser (Engine::Browser); any other link is refused.
//
// The view adds a ScrollView to its object and a child "Page" that draws the page and takes the taps.
class HtmlView final : public WidgetBehaviour {
  public:
    // The folder that pages, links and images are read from.
    const std::filesystem::path& Folder() const { return folder_; }
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

    // Shows the page at that path inside the folder ("en/help/index.html"). False, and the page shown stays, when the
    // path could leave the folder or the file cannot be read.
    bool Open(std::string_view path);
    // Shows markup as though it were the page at `path` (links and images are resolved from there).
    void Show(std::string_view html, std::string path);
    // The path of the page shown, inside the folder; empty before the first.
    const std::string& Path() const { return path_; }
    Html::Page& Page() { return page_; }
    const std::string& Title() const { return page_.Title(); }

    // A tap at a point of the canvas, as the page's surface passes it on: follows the link there, if any.
    void TapAt(glm::vec2 canvasPoint);

    Signal<const std::string&> PageOpened;   // the path, after a page has been shown
    Signal<const std::string&> LinkRefused;  // a link that leads nowhere allowed, as the page writes it

    // Lays the page out at the widget's width when that or the page has changed.
    void Refresh();

    // The page's colour fills the whole view, also below a short page.
    void Draw(Painter& painter, const DrawState& state) override;

  protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

  private:
    friend class HtmlSurface;
    std::filesystem::path folder_;
    std::string path_;
    Html::Page page_;
    Handle<ScrollView> scroll_;
    Handle<HtmlSurface> surface_;
    float laidOutWidth_ = -1;
    bool dirty_ = false;
};

// Draws an HtmlView's page and takes its taps; made by the view.
class HtmlSurface final : public WidgetBehaviour {
  public:
    void SetView(HtmlView* view) { view_ = Handle<HtmlView>(view); }
    bool TakesPointers() const override { return true; }
    bool IsInteractive() const override { return true; }
    bool OnPointerDown(PointerData&) override { return true; }
    void OnClick(PointerData& data) override;
    void Draw(Painter& painter, const DrawState& state) override;
    std::optional<std::string> ShownText() const override;

  private:
    Handle<HtmlView> view_;
};

}  // namespace Engine::Ui
