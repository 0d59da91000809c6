#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/ui/Align.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"

// A small declarative way to write windows: each call describes one object, its widgets and its children, and the
// description builds the named object tree. Descriptions are callables on a root object, so a window registers as
// a template directly:
//
//     Templates::Register("Prefabs/UI/ConfirmCanvas",
//         Build::Window("ConfirmCanvas").Title("Really?").Child(Build::Column().Spacing(24).Children({
//             Build::Label("textObject", ""),
//             Build::Row().Spacing(24).Children({Build::Button("yes", "Yes"), Build::Button("no", "No")}),
//         })));
namespace Engine::Build {

// Gives an image the fill, outline and corners of a theme box.
void ApplyBox(Ui::Image& image, const Ui::BoxStyle& style);

// One object of the tree, type-erased: what the typed descriptions below turn into.
struct Node {
    std::string name;
    std::vector<std::function<void(Object&)>> steps;  // run in order on the new object, before its children exist
    std::vector<std::function<void(Object&)>> after;  // run once its children exist
    std::vector<Node> children;

    Object& Make(Object* parent) const;
    void Fill(Object& object) const;
};

// What every description can say about its object: placement, layout hints, children, anything else by hand.
template <class Self>
class Describe {
  public:
    explicit Describe(std::string name) { node_.name = std::move(name); }
    operator Node() const { return node_; }
    // Fills `root` (a template's fresh object) as this description; its name is kept.
    void operator()(Object& root) const { node_.Fill(root); }
    Object& Make(Object* parent = nullptr) const { return node_.Make(parent); }

    Self& Size(float w, float h) {
        return Do([=](Object& o) { Ui::Widget::Of(o).SetSize({w, h}); });
    }
    Self& Anchors(glm::vec2 min, glm::vec2 max) {
        return Do([=](Object& o) { Ui::Widget::Of(o).SetAnchors(min, max); });
    }
    Self& Pivot(glm::vec2 p) {
        return Do([=](Object& o) { Ui::Widget::Of(o).SetPivot(p); });
    }
    Self& Position(float x, float y) {
        return Do([=](Object& o) { Ui::Widget::Of(o).SetAnchoredPosition({x, y}); });
    }
    // Anchors, pivot and position at one of the nine points of the parent, `margin` inside its edges.
    Self& Dock(Ui::Align where, float margin = 0) {
        return Do([=](Object& o) {
            glm::vec2 f = Ui::AlignFraction(where);
            auto& w = Ui::Widget::Of(o);
            w.SetAnchors(f, f);
            w.SetPivot(f);
            w.SetAnchoredPosition((glm::vec2(1.0f) - 2.0f * f) * margin * glm::vec2(f.x != 0.5f, f.y != 0.5f));
        });
    }
    Self& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        return Do([=](Object& o) { Ui::Widget::Of(o).Stretch(left, bottom, right, top); });
    }
    Self& Active(bool on) {
        return After([=](Object& o) { o.SetActive(on); });
    }
    Self& Opacity(float a) {
        return Do([=](Object& o) { Ui::Widget::Of(o).SetOpacity(a); });
    }
    Self& Preferred(float w, float h) {
        return Element([=](Ui::LayoutElement& e) { e.SetPreferredWidth(w), e.SetPreferredHeight(h); });
    }
    Self& PreferredHeight(float h) {
        return Element([=](Ui::LayoutElement& e) { e.SetPreferredHeight(h); });
    }
    Self& PreferredWidth(float w) {
        return Element([=](Ui::LayoutElement& e) { e.SetPreferredWidth(w); });
    }
    Self& MinSize(float w, float h) {
        return Element([=](Ui::LayoutElement& e) { e.SetMinWidth(w), e.SetMinHeight(h); });
    }
    Self& Flexible(float w, float h) {
        return Element([=](Ui::LayoutElement& e) { e.SetFlexibleWidth(w), e.SetFlexibleHeight(h); });
    }
    // A toggle group here: the toggles below that join it are exclusive.
    Self& Exclusive(bool allowNone = false);
    Self& IgnoreLayout() {
        return Element([](Ui::LayoutElement& e) { e.SetIgnoreLayout(true); });
    }

    Self& Child(Node child) {
        node_.children.push_back(std::move(child));
        return Me();
    }
    Self& Children(std::initializer_list<Node> children) {
        for (auto& c : children) node_.children.push_back(c);
        return Me();
    }
    Self& Children(std::vector<Node> children) {
        for (auto& c : children) node_.children.push_back(std::move(c));
        return Me();
    }
    // Anything else, on the new object before its children exist.
    Self& With(std::function<void(Object&)> step) { return Do(std::move(step)); }
    // Anything else, once its children exist (to wire a component to them).
    Self& After(std::function<void(Object&)> step) {
        node_.after.push_back(std::move(step));
        return Me();
    }

  protected:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Do(std::function<void(Object&)> step) {
        node_.steps.push_back(std::move(step));
        return Me();
    }
    template <class F>
    Self& Element(F f) {
        return Do([f](Object& o) {
            auto* e = o.GetComponent<Ui::LayoutElement>();
            f(e ? *e : o.AddComponent<Ui::LayoutElement>());
        });
    }
    Node node_;
};

// An object with a widget and nothing else: a holder for placing things.
class Empty : public Describe<Empty> {
  public:
    explicit Empty(std::string name);
};

class ImageNode : public Describe<ImageNode> {
  public:
    explicit ImageNode(std::string name);
    ImageNode& Sprite(Engine::Sprite sprite, bool sliced = false);
    ImageNode& Color(const glm::vec4& c);
    ImageNode& Color(std::string_view themeColor) { return Color(Ui::Theme::Get().Color(themeColor)); }
    ImageNode& Box(const Ui::BoxStyle& style);
    ImageNode& Rounded(float radius);
    ImageNode& Fill(Ui::FillMethod method, float amount);
    ImageNode& PassPointers();
};
inline ImageNode Image(std::string name) {
    return ImageNode(std::move(name));
}

class LabelNode : public Describe<LabelNode> {
  public:
    LabelNode(std::string name, std::string text);
    LabelNode& Style(const Ui::TextStyle& style);
    LabelNode& FontSize(float size);
    LabelNode& Color(const glm::vec4& c);
    LabelNode& Color(std::string_view themeColor) { return Color(Ui::Theme::Get().Color(themeColor)); }
    LabelNode& Bold(bool on = true);
    LabelNode& Align(Ui::Align a);
    LabelNode& Wrap(bool on);
    LabelNode& Overflow(Ui::Overflow o);
    LabelNode& Rich(bool on);
    LabelNode& LineSpacing(float spacing);
    // Shows the translation of `term` instead, following the language.
    LabelNode& Term(std::string term);
};
// A label that is as high as its text at the width it gets, in the theme's body style.
inline LabelNode Label(std::string name, std::string text = {}) {
    return LabelNode(std::move(name), std::move(text));
}

ENGINE_ENUM(ButtonKind, int, Primary, Secondary, Close)

class ButtonNode : public Describe<ButtonNode> {
  public:
    ButtonNode(std::string name, std::string text, ButtonKind kind);
    ButtonNode& Interactable(bool on);
    ButtonNode& OnClick(std::function<void()> action);
    // Calls `method` of the nearest T above the button when it is tapped: how a window's component hears its
    // buttons. Looked up at the tap, so the component may be added after the tree is built.
    template <class T>
    ButtonNode& OnClick(void (T::*method)()) {
        return After([method](Object& o) {
            Connect(o, [&o, method] {
                if (auto* t = o.GetComponentInParent<T>()) (t->*method)();
            });
        });
    }
    ButtonNode& Icon(Engine::Sprite sprite);
    // The button's words are the translation of `term`, following the language.
    ButtonNode& Term(std::string term);

  private:
    static void Connect(Object& button, std::function<void()> action);
};
inline ButtonNode Button(std::string name, std::string text) {
    return ButtonNode(std::move(name), std::move(text), ButtonKind::Primary);
}
inline ButtonNode SecondaryButton(std::string name, std::string text) {
    return ButtonNode(std::move(name), std::move(text), ButtonKind::Secondary);
}
inline ButtonNode CloseButton(std::string name = "CloseButton") {
    return ButtonNode(std::move(name), "\xC3\x97", ButtonKind::Close);  // a multiplication sign
}
// Gives a button made by the builder the look of another kind, for a window whose main action moves from one
// button to another with its state.
void SetButtonKind(Object& button, ButtonKind kind);

template <class Group>
class GroupNode : public Describe<GroupNode<Group>> {
    using Base = Describe<GroupNode<Group>>;

  public:
    explicit GroupNode(std::string name) : Base(std::move(name)) {
        Base::Do([](Object& o) { o.AddComponent<Group>(); });
    }
    GroupNode& Spacing(float s) {
        return Set([s](Group& g) {
            if constexpr (std::is_same_v<Group, Ui::Grid>)
                g.SetCellSpacing({s, s});
            else
                g.SetSpacing(s);
        });
    }
    GroupNode& Padding(float p) {
        return Set([p](Group& g) { g.SetPadding(Ui::Padding::All(p)); });
    }
    GroupNode& Padding(Ui::Padding p) {
        return Set([p](Group& g) { g.SetPadding(p); });
    }
    GroupNode& Align(Ui::Align a) {
        return Set([a](Group& g) { g.SetChildAlignment(a); });
    }
    GroupNode& Fit(bool width, bool height) {
        return Set([=](Group& g) { g.SetFitWidth(width), g.SetFitHeight(height); });
    }
    // Rows and columns: children fill the group across its axis.
    GroupNode& StretchChildren(bool on = true) requires(!std::is_same_v<Group, Ui::Grid>) {
        return Set([on](Group& g) { g.SetStretchAcross(on); });
    }
    GroupNode& Cell(float w, float h) requires std::is_same_v<Group, Ui::Grid> {
        return Set([=](Group& g) { g.SetCellSize({w, h}); });
    }
    GroupNode& Columns(int n) requires std::is_same_v<Group, Ui::Grid> {
        return Set([n](Group& g) { g.SetColumns(n); });
    }
    // A panel behind the group.
    GroupNode& Box(const Ui::BoxStyle& style);

  private:
    template <class F>
    GroupNode& Set(F f) {
        return Base::Do([f](Object& o) { f(*o.GetComponent<Group>()); });
    }
};
template <class Group>
GroupNode<Group>& GroupNode<Group>::Box(const Ui::BoxStyle& style) {
    return Base::Do([style](Object& o) { ApplyBox(o.AddComponent<Ui::Image>(), style); });
}

// Groups space their children evenly by the theme's spacing unless told otherwise. Columns grow to fit their content;
// rows fit it both ways.
inline GroupNode<Ui::Column> Column(std::string name = "Column") {
    return GroupNode<Ui::Column>(std::move(name))
        .Align(Ui::Align::Top)
        .Fit(false, true)
        .Spacing(Ui::Theme::Get().spacing);
}
inline GroupNode<Ui::Row> Row(std::string name = "Row") {
    return GroupNode<Ui::Row>(std::move(name))
        .Align(Ui::Align::Center)
        .Fit(true, true)
        .Spacing(Ui::Theme::Get().spacing);
}
inline GroupNode<Ui::Grid> Grid(std::string name = "Grid") {
    return GroupNode<Ui::Grid>(std::move(name)).Fit(false, true).Spacing(Ui::Theme::Get().spacing);
}

class SliderNode : public Describe<SliderNode> {
  public:
    explicit SliderNode(std::string name);
    SliderNode& Range(float min, float max);
    SliderNode& WholeNumbers(bool on = true);
    SliderNode& Value(float v);
};
// A slider of the theme's height; its track is "Track", the filled part "Fill", the knob "Handle".
inline SliderNode Slider(std::string name) {
    return SliderNode(std::move(name));
}

class ToggleNode : public Describe<ToggleNode> {
  public:
    ToggleNode(std::string name, std::string text);
    ToggleNode& On(bool on);
    // Joins the toggle group on the nearest object above it that has one.
    ToggleNode& InGroup();
};
inline ToggleNode Toggle(std::string name, std::string text) {
    return ToggleNode(std::move(name), std::move(text));
}

class InputNode : public Describe<InputNode> {
  public:
    InputNode(std::string name, std::string placeholder);
    InputNode& CharacterLimit(int limit);
    InputNode& Text(std::string text);
};
// A one-line input; its text label is "Text", its placeholder "Placeholder".
inline InputNode Input(std::string name, std::string placeholder = {}) {
    return InputNode(std::move(name), std::move(placeholder));
}

class DropdownNode : public Describe<DropdownNode> {
  public:
    DropdownNode(std::string name, std::vector<std::string> options);
    DropdownNode& Selected(int index);
};
inline DropdownNode Dropdown(std::string name, std::vector<std::string> options) {
    return DropdownNode(std::move(name), std::move(options));
}

class ScrollNode : public Describe<ScrollNode> {
  public:
    // `content` becomes the scrolled child, renamed "Content" and placed at the top left.
    ScrollNode(std::string name, Node content);
    ScrollNode& Horizontal(bool on = true);
    ScrollNode& Vertical(bool on);
};
inline ScrollNode ScrollView(std::string name, Node content) {
    return ScrollNode(std::move(name), std::move(content));
}

// A whole window on its own canvas: a shade over what lies beneath (which it blocks), and a centred panel with a
// title bar and a column for the content. The panel is "Panel", its title bar "TitleBar" with the label "Title" and
// the close button "CloseButton", and the content column "Body".
class WindowNode {
  public:
    explicit WindowNode(std::string name) : name_(std::move(name)) {}
    WindowNode& Title(std::string text);
    // A close button in the title bar. It hides the window unless `action` is given.
    WindowNode& Closable(std::function<void(Object& window)> action = {});
    WindowNode& SortOrder(int order);
    // The canvas lets pointers through where the panel is not, and draws no shade.
    WindowNode& Modeless();
    // Height 0: as high as the content.
    WindowNode& PanelSize(float width, float height);
    // Into the body column.
    WindowNode& Child(Node child);
    WindowNode& Children(std::initializer_list<Node> children);
    // Anything else on the window's root, once the tree exists (to add the window's component).
    WindowNode& After(std::function<void(Object&)> step);

    Node Assemble() const;
    operator Node() const { return Assemble(); }
    void operator()(Object& root) const { Assemble().Fill(root); }
    Object& Make(Object* parent = nullptr) const { return Assemble().Make(parent); }

  private:
    std::string name_;
    std::string title_;
    bool hasTitle_ = false;
    bool closable_ = false;
    std::function<void(Object&)> closeAction_;
    int sortOrder_ = 100;
    bool modal_ = true;
    glm::vec2 panelSize_{960, 0};
    std::vector<Node> content_;
    std::vector<std::function<void(Object&)>> after_;
};
inline WindowNode Window(std::string name) {
    return WindowNode(std::move(name));
}

template <class Self>
Self& Describe<Self>::Exclusive(bool allowNone) {
    return Do([allowNone](Object& o) { o.AddComponent<Ui::ToggleGroup>().SetAllowSwitchOff(allowNone); });
}

}  // namespace Engine::Build
