/*
 * Shows help pages from one folder in a scrolling widget and follows the links tapped in them.
 * Open checks and reads a file, Show parses it and resolves its images, and Refresh lays it out
 * and sizes the child surface that the scroll view moves. The surface hands its clicks back to
 * TapAt, which may call Open again, so a page's stored path is the base for its links.
 */
#include "platform/html/HtmlView.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/html/Browser.h"
#include "platform/html/SafePath.h"
#include "platform/io/Files.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"

namespace Engine::Ui {

void HtmlView::Awake() {
    WidgetBehaviour::Awake();
    ScrollView* scroll = Owner().GetComponent<ScrollView>();
    if (!scroll) scroll = &Owner().AddComponent<ScrollView>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll_ = Handle<ScrollView>(scroll);
    Object& page = Object::Create("Page", &Owner());
    Widget& widget = Widget::Of(page);
    // Anchored at the top left with its pivot there, as the scroll view expects.
    widget.SetAnchors({0, 1}, {0, 1});
    widget.SetPivot({0, 1});
    widget.SetAnchoredPosition({0, 0});
    widget.SetSize({0, 0});
    auto& surface = page.AddComponent<HtmlSurface>();
    surface.SetView(this);
    surface_ = Handle<HtmlSurface>(&surface);
    scroll->SetContent(&widget);
}

bool HtmlView::Open(std::string_view path) {
    std::optional<std::filesystem::path> file = Html::ResolveInside(folder_, path);
    if (!file) {
        Log::Warning("help: refused the page path {}", path);
        return false;
    }
    std::string html;
    try {
        html = Files::Read(*file);
    } catch (const std::exception& e) {
        Log::Warning("help: cannot read {}: {}", path, e.what());
        return false;
    }
    // The query and fragment go, since a slash in them would spoil the folder that links are
    // joined to: "a.html?x=/b" would have the parent "a.html?x=".
    Show(html, std::string(path.substr(0, std::min(path.find('?'), path.find('#')))));
    return true;
}

void HtmlView::Show(std::string_view html, std::string path) {
    path_ = std::move(path);
    std::filesystem::path folder = folder_;
    std::string page = path_;
    // The resolver holds copies of the folder and page path, so it keeps answering for this page
    // if the view's own change. An image passes two checks: joined to the page's path, then
    // resolved inside the folder.
    page_.Load(html, [folder, page](std::string_view src) -> std::optional<std::filesystem::path> {
        std::optional<std::string> inside = Html::JoinLink(page, src);
        if (!inside) return std::nullopt;
        return Html::ResolveInside(folder, *inside);
    });
    dirty_ = true;
    Refresh();
    // Comes after Refresh, which has given the surface the new page's height.
    if (auto* scroll = scroll_.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    PageOpened(path_);
}

void HtmlView::Refresh() {
    UpdateLayout();
    float width = GetWidget().LayoutRect().w;
    // This runs at every late update, so an unchanged page at an unchanged width stops here. The
    // flag is needed because a new page often has the same width as the last.
    if (!dirty_ && width == laidOutWidth_) return;
    dirty_ = false;
    laidOutWidth_ = width;
    page_.Layout(width);
    if (auto* surface = surface_.Get()) surface->GetWidget().SetSize({width, page_.Height()});
}

void HtmlView::Draw(Painter& painter, const DrawState& state) {
    glm::vec4 slate = Theme::Get().Color("slate");
    slate.a *= state.opacity;
    painter.FillRect(GetWidget().CanvasRect(), slate);
}

void HtmlView::TapAt(glm::vec2 canvasPoint) {
    auto* surface = surface_.Get();
    if (!surface) return;
    Rect box = surface->GetWidget().CanvasRect();
    glm::vec2 scale = surface->GetWidget().ToCanvasScale();
    // Page units run down from the page's top.
    glm::vec2 point{(canvasPoint.x - box.x) / scale.x, (box.y + box.h - canvasPoint.y) / scale.y};
    std::optional<std::string> href = page_.Tap(point);
    if (!href || href->starts_with('#')) return;
    // Tested before joining, because JoinLink turns down whatever has a scheme.
    if (Html::IsWebAddress(*href)) {
        Browser::Open(*href);
        return;
    }
    std::optional<std::string> target = Html::JoinLink(path_, *href);
    if (!target || !Open(*target)) {
        Log::Warning("help: refused the link {}", *href);
        LinkRefused(*href);
    }
}

void HtmlSurface::OnClick(PointerData& data) {
    if (auto* view = view_.Get()) view->TapAt(data.position);
}

void HtmlSurface::Draw(Painter& painter, const DrawState& state) {
    auto* view = view_.Get();
    if (!view) return;
    Rect box = GetWidget().CanvasRect();
    // The canvas runs up, so the top edge is the box's y plus its height.
    view->page_.Draw(painter, {box.x, box.y + box.h}, state.clip, state.opacity, GetWidget().ToCanvasScale());
}

std::optional<std::string> HtmlSurface::ShownText() const {
    auto* view = view_.Get();
    if (!view) return std::nullopt;
    return view->Title();
}

}  // namespace Engine::Ui
