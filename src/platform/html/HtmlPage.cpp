/*
 * Keeps one parsed HTML page and runs the layout library over it to measure, draw, collect text
 * and find links. Load parses into a fresh State, Layout gives that document its boxes, and Draw,
 * Texts and Tap work on those boxes, so Layout has to follow each Load. Layout, Draw and Texts
 * make the same library call; the DrawTarget they pass decides what it yields.
 */
#include "platform/html/HtmlPage.h"

#include <cmath>

#include "platform/html/HtmlContainer.h"
#include "platform/html/StyleSheet.h"

namespace Engine::Html {

struct Page::State {
    explicit State(ImageResolver resolve) : container(std::move(resolve)) {}
    Container container;
    litehtml::context context;
    // Declared after the container and context, so it is destroyed before them.
    litehtml::document::ptr document;
    std::string title;
    int width = 0;
};

Page::Page() = default;
Page::~Page() = default;

void Page::Load(std::string_view html, ImageResolver resolveImage) {
    // The document refers to its container and context, so they are made anew with it.
    state_ = std::make_unique<State>(std::move(resolveImage));
    state_->context.load_master_stylesheet(DefaultStyleSheet().c_str());
    // The copy into a string supplies the ending null that a string_view need not have.
    state_->document =
        litehtml::document::createFromUTF8(std::string(html).c_str(), &state_->container, &state_->context);
    if (state_->document) state_->container.OweRoom(*state_->document);
    state_->title = state_->container.Caption();
}

bool Page::Loaded() const {
    // After a failed parse there is a state but no document.
    return state_ && state_->document;
}

const std::string& Page::Title() const {
    static const std::string none;
    return state_ ? state_->title : none;
}

void Page::Layout(float width) {
    if (!Loaded()) return;
    // Whole units, at least 1: 320.7 becomes 320, and 0.4 becomes 1.
    state_->width = std::max(1, static_cast<int>(std::floor(width)));
    state_->container.SetWidth(state_->width);
    state_->document->render(state_->width);
    state_->container.PlaceRoom(*state_->document);
    // A pass that draws nothing makes every glyph the page shows, before any painting.
    DrawTarget target;
    litehtml::position clip(0, 0, state_->width, std::max(1, state_->document->height()));
    state_->document->draw(reinterpret_cast<litehtml::uint_ptr>(&target), 0, 0, &clip);
}

float Page::Width() const {
    return Loaded() ? static_cast<float>(state_->width) : 0.0f;
}
float Page::Height() const {
    return Loaded() ? static_cast<float>(state_->document->height()) : 0.0f;
}

void Page::Draw(Painter& painter, glm::vec2 topLeft, const Rect& clip, float opacity, glm::vec2 scale) {
    if (!Loaded() || scale.x <= 0 || scale.y <= 0) return;
    DrawTarget target;
    target.painter = &painter;
    target.topLeft = topLeft;
    target.opacity = opacity;
    target.scale = scale;
    // The clip in page units: down from the page's top.
    float left = (clip.x - topLeft.x) / scale.x, top = (topLeft.y - (clip.y + clip.h)) / scale.y;
    // The extra unit makes up for rounding the start down: a clip from 10.6, 20 wide, ends at
    // 30.6, while 10 plus 20 would stop at 30.
    litehtml::position pageClip(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                                static_cast<int>(std::ceil(clip.w / scale.x)) + 1,
                                static_cast<int>(std::ceil(clip.h / scale.y)) + 1);
    state_->document->draw(reinterpret_cast<litehtml::uint_ptr>(&target), 0, 0, &pageClip);
}

std::vector<TextBox> Page::Texts() {
    std::vector<TextBox> texts;
    if (!Loaded()) return texts;
    DrawTarget target;
    target.texts = &texts;
    litehtml::position clip(0, 0, std::max(1, state_->width), std::max(1, state_->document->height()));
    state_->document->draw(reinterpret_cast<litehtml::uint_ptr>(&target), 0, 0, &clip);
    return texts;
}

std::optional<std::string> Page::Tap(glm::vec2 p) {
    if (!Loaded()) return std::nullopt;
    int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    litehtml::position::vector redraw;
    // Drops a click left from before, so that the answer belongs to this tap alone.
    state_->container.TakeClicked();
    state_->document->on_mouse_over(x, y, x, y, redraw);
    state_->document->on_lbutton_down(x, y, x, y, redraw);
    state_->document->on_lbutton_up(x, y, x, y, redraw);
    // Ends the hover that the tap began, once the release has reported any link to the container.
    state_->document->on_mouse_leave(redraw);
    return state_->container.TakeClicked();
}

}  // namespace Engine::Html
