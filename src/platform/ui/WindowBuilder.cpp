/*
 * Collects a window's settings and turns them into a tree of nodes: a root with the canvas, a
 * panel inside it, and in the panel an optional title bar above a body with the content. The
 * setters only record values; Assemble leaves them as they are and builds a new tree from them at
 * each call. Callbacks are copied into the nodes, so they do not depend on this builder staying
 * alive.
 */
#include "platform/ui/Builder.h"
#include "platform/ui/BuilderParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Engine::Build {

WindowNode& WindowNode::Title(std::string text) {
    title_ = std::move(text);
    hasTitle_ = true;
    return *this;
}

WindowNode& WindowNode::Closable(std::function<void(Object&)> action) {
    closable_ = true;
    closeAction_ = std::move(action);
    return *this;
}

WindowNode& WindowNode::SortOrder(int order) {
    sortOrder_ = order;
    return *this;
}

WindowNode& WindowNode::Modeless() {
    modal_ = false;
    return *this;
}

WindowNode& WindowNode::PanelSize(float width, float height) {
    panelSize_ = {width, height};
    return *this;
}

WindowNode& WindowNode::Child(Node child) {
    content_.push_back(std::move(child));
    return *this;
}

WindowNode& WindowNode::Children(std::initializer_list<Node> children) {
    // The elements of an initializer list are const, so they can be copied but not moved.
    for (auto& c : children) content_.push_back(c);
    return *this;
}

WindowNode& WindowNode::After(std::function<void(Object&)> step) {
    after_.push_back(std::move(step));
    return *this;
}

Node WindowNode::Assemble() const {
    const Ui::Theme& theme = Ui::Theme::Get();
    Empty root(name_);
    int order = sortOrder_;
    bool modal = modal_;
    root.With([order, modal, &theme](Object& o) {
        auto& canvas = o.AddComponent<Ui::Canvas>();
        canvas.SetSortOrder(order);
        canvas.SetBlocksBelow(modal);
        if (modal) ApplyBox(o.AddComponent<Ui::Image>(), theme.backdrop);
    });

    auto panel = Column("Panel").Box(theme.panel).Padding(theme.padding).Spacing(theme.spacing).StretchChildren();
    // A height of 0 or less means fit to the content: 600 x 0 grows with the body, while 600 x 400
    // stays as it is.
    panel.Size(panelSize_.x, panelSize_.y).Fit(false, panelSize_.y <= 0);
    if (hasTitle_ || closable_) {
        auto bar = Row("TitleBar").Box(theme.titleBar).Padding(Ui::Padding{24, 8, 8, 8}).Spacing(theme.spacing);
        bar.Fit(false, true);
        // With a preferred width of 0 and a flexible share of 1, the title takes the width left in
        // the row, and a long title asks for no more room than a short one.
        bar.Child(Label("Title", title_).Style(theme.title).Flexible(1, 0).PreferredWidth(0));
        if (closable_) {
            auto close = CloseButton();
            // Copied to a local so that the handler holds the action itself and not this builder.
            auto action = closeAction_;
            close.After([action](Object& button) {
                button.GetComponent<Ui::Button>()->Clicked.Add([&button, action] {
                    // The window is the object that holds the canvas above the button.
                    Object* window = &button;
                    while (window->Parent() && !window->GetComponent<Ui::Canvas>()) window = window->Parent();
                    if (action)
                        action(*window);
                    else
                        window->SetActive(false);
                });
            });
            bar.Child(close);
        }
        panel.Child(bar);
    }
    // The body is as wide as the panel and so is what it holds: text wraps at the panel's width, inputs span it.
    auto body = Column("Body").Spacing(theme.spacing).StretchChildren();
    for (auto& c : content_) body.Child(c);
    panel.Child(body);
    root.Child(panel);
    for (auto& step : after_) root.After(step);
    return root;
}

}  // namespace Engine::Build
