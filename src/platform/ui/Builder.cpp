#include "platform/ui/Builder.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace Engine::Build {
namespace {

Ui::Label& AddText(Object& o, const std::string& text, const Ui::TextStyle& style) {
    auto& label = o.AddComponent<Ui::Label>();
    label.SetText(text);
    label.SetFontSize(style.fontSize);
    label.SetColor(style.color);
    label.SetBold(style.bold);
    label.SetAlignment(Ui::Align::Center);
    return label;
}

template <class T>
T* Find(Object& root, std::string_view name) {
    Object* o = root.FindDeep(name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void ApplyBox(Ui::Image& image, const Ui::BoxStyle& style) {
    image.SetColor(style.fill);
    image.SetCornerRadius(style.cornerRadius);
    image.SetOutline(style.outline, style.outlineWidth);
}

// ---- nodes ----

void Node::Fill(Object& object) const {
    Ui::Widget::Of(object);
    for (auto& step : steps) step(object);
    for (auto& child : children) child.Make(&object);
    for (auto& step : after) step(object);
}

Object& Node::Make(Object* parent) const {
    // The whole tree exists before any of it wakes, as when a template is instantiated.
    World::Batch batch;
    Object& object = Object::Create(name, parent);
    Fill(object);
    return object;
}

Empty::Empty(std::string name) : Describe(std::move(name)) {}

// ---- images and labels ----

ImageNode::ImageNode(std::string name) : Describe(std::move(name)) {
    Do([](Object& o) { o.AddComponent<Ui::Image>(); });
}

ImageNode& ImageNode::Sprite(Engine::Sprite sprite, bool sliced) {
    return Do([sprite, sliced](Object& o) {
        auto* image = o.GetComponent<Ui::Image>();
        image->SetSprite(sprite);
        if (sliced) image->SetType(Ui::ImageType::Sliced);
    });
}

ImageNode& ImageNode::Color(const glm::vec4& c) {
    return Do([c](Object& o) { o.GetComponent<Ui::Image>()->SetColor(c); });
}

ImageNode& ImageNode::Box(const Ui::BoxStyle& style) {
    return Do([style](Object& o) { ApplyBox(*o.GetComponent<Ui::Image>(), style); });
}

ImageNode& ImageNode::Rounded(float radius) {
    return Do([radius](Object& o) { o.GetComponent<Ui::Image>()->SetCornerRadius(radius); });
}

ImageNode& ImageNode::Fill(Ui::FillMethod method, float amount) {
    return Do([method, amount](Object& o) {
        auto* image = o.GetComponent<Ui::Image>();
        image->SetType(Ui::ImageType::Filled);
        image->SetFillMethod(method);
        image->SetFillAmount(amount);
    });
}

ImageNode& ImageNode::PassPointers() {
    return Do([](Object& o) { o.GetComponent<Ui::Image>()->SetRaycastTarget(false); });
}

LabelNode::LabelNode(std::string name, std::string text) : Describe(std::move(name)) {
    Do([text](Object& o) { AddText(o, text, Ui::Theme::Get().body).SetAutoSize(true); });
}

LabelNode& LabelNode::Style(const Ui::TextStyle& style) {
    return Do([style](Object& o) {
        auto* label = o.GetComponent<Ui::Label>();
        label->SetFontSize(style.fontSize);
        label->SetColor(style.color);
        label->SetBold(style.bold);
    });
}

LabelNode& LabelNode::FontSize(float size) {
    return Do([size](Object& o) { o.GetComponent<Ui::Label>()->SetFontSize(size); });
}

LabelNode& LabelNode::Color(const glm::vec4& c) {
    return Do([c](Object& o) { o.GetComponent<Ui::Label>()->SetColor(c); });
}

LabelNode& LabelNode::Bold(bool on) {
    return Do([on](Object& o) { o.GetComponent<Ui::Label>()->SetBold(on); });
}

LabelNode& LabelNode::Align(Ui::Align a) {
    return Do([a](Object& o) { o.GetComponent<Ui::Label>()->SetAlignment(a); });
}

LabelNode& LabelNode::Wrap(bool on) {
    return Do([on](Object& o) { o.GetComponent<Ui::Label>()->SetWrap(on); });
}

LabelNode& LabelNode::Overflow(Ui::Overflow overflow) {
    return Do([overflow](Object& o) { o.GetComponent<Ui::Label>()->SetOverflow(overflow); });
}

LabelNode& LabelNode::Rich(bool on) {
    return Do([on](Object& o) { o.GetComponent<Ui::Label>()->SetRichText(on); });
}

LabelNode& LabelNode::Term(std::string term) {
    return Do([term](Object& o) { o.GetComponent<Ui::Label>()->SetTerm(term); });
}

// ---- buttons ----

ButtonNode::ButtonNode(std::string name, std::string text, ButtonKind kind) : Describe(std::move(name)) {
    const Ui::Theme& theme = Ui::Theme::Get();
    const Ui::ButtonStyle& style = kind == ButtonKind::Primary     ? theme.primaryButton
                                   : kind == ButtonKind::Secondary ? theme.secondaryButton
                                                                   : theme.closeButton;
    Do([style](Object& o) {
        Ui::Widget::Of(o).SetSize(style.size);
        ApplyBox(o.AddComponent<Ui::Image>(), style.box);
        o.AddComponent<Ui::Button>().SetLooks({}, {style.pressedTint, std::nullopt},
                                              {style.disabledTint, std::nullopt});
    });
    Child(Empty("Text").Stretch(16, 8, 16, 8).With([text, style](Object& o) {
        auto& label = AddText(o, text, style.text);
        label.SetOverflow(Ui::Overflow::Shrink);
        label.SetWrap(false);
    }));
}

void ButtonNode::Connect(Object& button, std::function<void()> action) {
    button.GetComponent<Ui::Button>()->Clicked.Add(std::move(action));
}

ButtonNode& ButtonNode::Interactable(bool on) {
    return Do([on](Object& o) { o.GetComponent<Ui::Button>()->SetInteractable(on); });
}

ButtonNode& ButtonNode::OnClick(std::function<void()> action) {
    return After([action](Object& o) { Connect(o, action); });
}

ButtonNode& ButtonNode::Icon(Engine::Sprite sprite) {
    return Child(ImageNode("Icon").Sprite(std::move(sprite)).Dock(Ui::Align::Left, 16).Size(72, 72).PassPointers());
}

ButtonNode& ButtonNode::Term(std::string term) {
    return After([term](Object& o) { o.Find("Text")->GetComponent<Ui::Label>()->SetTerm(term); });
}

// ---- controls ----

SliderNode::SliderNode(std::string name) : Describe(std::move(name)) {
    const Ui::SliderStyle& style = Ui::Theme::Get().slider;
    Do([style](Object& o) {
        Ui::Widget::Of(o).SetSize({640, style.height});
        // An invisible image makes the whole height a touch area, not just the thin track.
        o.AddComponent<Ui::Image>().SetColor({0, 0, 0, 0});
        o.AddComponent<Ui::Slider>();
    });
    Child(ImageNode("Track")
              .Box(style.track)
              .PassPointers()
              .Anchors({0, 0.5f}, {1, 0.5f})
              .Size(0, style.trackHeight)
              .Child(ImageNode("Fill").Box(style.fill).PassPointers()));
    Child(ImageNode("Handle").Box(style.handle).PassPointers().Size(style.handleSize, style.handleSize));
    After([](Object& o) {
        auto* slider = o.GetComponent<Ui::Slider>();
        slider->SetFill(o.Find("Track/Fill")->GetComponent<Ui::Widget>());
        slider->SetHandle(o.Find("Handle")->GetComponent<Ui::Widget>());
    });
}

SliderNode& SliderNode::Range(float min, float max) {
    return Do([=](Object& o) { o.GetComponent<Ui::Slider>()->SetRange(min, max); });
}

SliderNode& SliderNode::WholeNumbers(bool on) {
    return Do([on](Object& o) { o.GetComponent<Ui::Slider>()->SetWholeNumbers(on); });
}

SliderNode& SliderNode::Value(float v) {
    return After([v](Object& o) { o.GetComponent<Ui::Slider>()->SetValueWithoutNotify(v); });
}

ToggleNode::ToggleNode(std::string name, std::string text) : Describe(std::move(name)) {
    const Ui::Theme& theme = Ui::Theme::Get();
    Do([](Object& o) {
        Ui::Widget::Of(o).SetSize({480, 96});
        o.AddComponent<Ui::Image>().SetColor({0, 0, 0, 0});
        o.AddComponent<Ui::Toggle>();
    });
    Child(ImageNode("Box")
              .Box(theme.toggleBox)
              .PassPointers()
              .Dock(Ui::Align::Left, 8)
              .Size(72, 72)
              .Child(ImageNode("Checkmark").Box(theme.toggleMark).PassPointers().Stretch(14, 14, 14, 14)));
    Child(Empty("Label").Stretch(104, 0, 0, 0).With([text, &theme](Object& o) {
        AddText(o, text, theme.body).SetAlignment(Ui::Align::Left);
    }));
    After([](Object& o) { o.GetComponent<Ui::Toggle>()->SetCheckMark(o.Find("Box/Checkmark")); });
}

ToggleNode& ToggleNode::On(bool on) {
    return After([on](Object& o) { o.GetComponent<Ui::Toggle>()->SetIsOnWithoutNotify(on); });
}

ToggleNode& ToggleNode::InGroup() {
    return After([](Object& o) {
        if (Object* parent = o.Parent())
            if (auto* group = parent->GetComponentInParent<Ui::ToggleGroup>())
                o.GetComponent<Ui::Toggle>()->SetGroup(group);
    });
}

InputNode::InputNode(std::string name, std::string placeholder) : Describe(std::move(name)) {
    const Ui::InputStyle& style = Ui::Theme::Get().input;
    Do([style](Object& o) {
        Ui::Widget::Of(o).SetSize({720, style.height});
        ApplyBox(o.AddComponent<Ui::Image>(), style.box);
        o.AddComponent<Ui::InputField>().SetLooks({}, {}, {glm::vec4(0.6f, 0.6f, 0.6f, 1), std::nullopt});
    });
    auto line = [](Ui::Label& label) {
        label.SetAlignment(Ui::Align::Left);
        label.SetWrap(false);
        label.SetOverflow(Ui::Overflow::Clip);
    };
    Child(Empty("Placeholder").Stretch(24, 0, 24, 0).With([placeholder, style, line](Object& o) {
        line(AddText(o, placeholder, style.placeholder));
    }));
    Child(Empty("Text").Stretch(24, 0, 24, 0).With([style, line](Object& o) { line(AddText(o, "", style.text)); }));
    After([](Object& o) {
        auto* field = o.GetComponent<Ui::InputField>();
        field->SetPlaceholder(Find<Ui::Label>(o, "Placeholder"));
        field->SetTextLabel(Find<Ui::Label>(o, "Text"));
    });
}

InputNode& InputNode::CharacterLimit(int limit) {
    return Do([limit](Object& o) { o.GetComponent<Ui::InputField>()->SetCharacterLimit(limit); });
}

InputNode& InputNode::Text(std::string text) {
    return After([text](Object& o) { o.GetComponent<Ui::InputField>()->SetTextWithoutNotify(text); });
}

DropdownNode::DropdownNode(std::string name, std::vector<std::string> options) : Describe(std::move(name)) {
    const Ui::InputStyle& style = Ui::Theme::Get().input;
    Do([style](Object& o) {
        Ui::Widget::Of(o).SetSize({720, style.height});
        ApplyBox(o.AddComponent<Ui::Image>(), style.box);
        o.AddComponent<Ui::Dropdown>();
    });
    Child(Empty("Label").Stretch(24, 0, 96, 0).With([style](Object& o) {
        AddText(o, "", style.text).SetAlignment(Ui::Align::Left);
    }));
    Child(Empty("Arrow").Dock(Ui::Align::Right, 16).Size(64, 64).With([](Object& o) {
        AddText(o, "\xE2\x96\xBC", Ui::Theme::Get().title);  // a down-pointing triangle
    }));
    After([options](Object& o) {
        auto* dropdown = o.GetComponent<Ui::Dropdown>();
        dropdown->SetCaption(Find<Ui::Label>(o, "Label"));
        dropdown->SetOptions(options);
    });
}

DropdownNode& DropdownNode::Selected(int index) {
    return After([index](Object& o) { o.GetComponent<Ui::Dropdown>()->SetValueWithoutNotify(index); });
}

ScrollNode::ScrollNode(std::string name, Node content) : Describe(std::move(name)) {
    Do([](Object& o) {
        ApplyBox(o.AddComponent<Ui::Image>(), Ui::Theme::Get().scrollBackground);
        o.AddComponent<Ui::ScrollView>();
    });
    content.name = "Content";
    // The content hangs from the top left of the viewport and is as wide as it.
    content.steps.insert(content.steps.begin(), [](Object& o) {
        auto& w = Ui::Widget::Of(o);
        w.SetAnchors({0, 1}, {1, 1});
        w.SetPivot({0, 1});
        w.SetAnchoredPosition({0, 0});
        w.SetSize({0, 0});
    });
    Child(std::move(content));
    After(
        [](Object& o) { o.GetComponent<Ui::ScrollView>()->SetContent(o.Find("Content")->GetComponent<Ui::Widget>()); });
}

ScrollNode& ScrollNode::Horizontal(bool on) {
    return Do([on](Object& o) { o.GetComponent<Ui::ScrollView>()->SetHorizontal(on); });
}

ScrollNode& ScrollNode::Vertical(bool on) {
    return Do([on](Object& o) { o.GetComponent<Ui::ScrollView>()->SetVertical(on); });
}

// ---- windows ----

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
    panel.Size(panelSize_.x, panelSize_.y).Fit(false, panelSize_.y <= 0);
    if (hasTitle_ || closable_) {
        auto bar = Row("TitleBar").Box(theme.titleBar).Padding(Ui::Padding{24, 8, 8, 8}).Spacing(theme.spacing);
        bar.Fit(false, true);
        bar.Child(Label("Title", title_).Style(theme.title).Flexible(1, 0).PreferredWidth(0));
        if (closable_) {
            auto close = CloseButton();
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
