/*
 * Turns descriptions of UI objects into live object trees. Calls such as Color or OnClick touch no
 * object: they append a closure to the description's node, and Make or Fill later replays the
 * closures on a real object. An object's own steps run first, then its children are built, then
 * its after steps run, so a step can use components added by earlier steps, while work that looks
 * for children belongs in an after step. The image, label and button constructors record the step
 * that adds the component before any other call can, and the later closures fetch it on that
 * assumption.
 */
#include "platform/ui/Builder.h"

#include "platform/core/World.h"
#include "platform/ui/BuilderParts.h"
#include "platform/ui/Button.h"

namespace Engine::Build {
namespace Detail {

// The text is centred whatever the style says, so callers that want another alignment set it on
// the returned label.
Ui::Label& AddText(Object& o, const std::string& text, const Ui::TextStyle& style) {
    auto& label = o.AddComponent<Ui::Label>();
    label.SetText(text);
    label.SetFontSize(style.fontSize);
    label.SetColor(style.color);
    label.SetBold(style.bold);
    label.SetAlignment(Ui::Align::Center);
    return label;
}

}  // namespace Detail

using Detail::AddText;

// Sets the colour, corners and outline together, so a Color or Rounded call has to follow Box to
// survive it. The sprite and image type stay as they are.
void ApplyBox(Ui::Image& image, const Ui::BoxStyle& style) {
    image.SetColor(style.fill);
    image.SetCornerRadius(style.cornerRadius);
    image.SetOutline(style.outline, style.outlineWidth);
}

// ---- nodes ----

void Node::Fill(Object& object) const {
    // Comes first so that an Empty without any steps still ends up with a widget.
    Ui::Widget::Of(object);
    for (auto& step : steps) step(object);
    // A child finishes its own steps, children and after steps before the next sibling starts. Its
    // after steps can count on what the parent's steps added, but not on later siblings or the
    // parent's after steps.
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

// With sliced false the image type is left alone, so a Fill call made earlier still holds; with
// sliced true the later of the two calls decides the type.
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
    // The theme is read when the object is built, not when it is described.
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

LabelNode& LabelNode::LineSpacing(float spacing) {
    return Do([spacing](Object& o) { o.GetComponent<Ui::Label>()->SetLineSpacing(spacing); });
}

LabelNode& LabelNode::Term(std::string term) {
    return Do([term](Object& o) { o.GetComponent<Ui::Label>()->SetTerm(term); });
}

// ---- buttons ----

namespace {

// Any kind other than Primary and Secondary gets the close button's style. The result refers into
// the theme, so closures that outlive the call capture a copy.
const Ui::ButtonStyle& StyleOf(ButtonKind kind) {
    const Ui::Theme& theme = Ui::Theme::Get();
    return kind == ButtonKind::Primary     ? theme.primaryButton
           : kind == ButtonKind::Secondary ? theme.secondaryButton
                                           : theme.closeButton;
}

}  // namespace

ButtonNode::ButtonNode(std::string name, std::string text, ButtonKind kind) : Describe(std::move(name)) {
    const Ui::ButtonStyle& style = StyleOf(kind);
    Do([style](Object& o) {
        Ui::Widget::Of(o).SetSize(style.size);
        ApplyBox(o.AddComponent<Ui::Image>(), style.box);
        o.AddComponent<Ui::Button>().SetLooks({}, {style.pressedTint, std::nullopt},
                                              {style.disabledTint, std::nullopt});
    });
    // The name "Text" is a contract: Icon, Term and SetButtonKind find the caption by it. Without
    // wrapping, a long caption shrinks on its single line.
    Child(Empty("Text").Stretch(16, 8, 16, 8).With([text, style](Object& o) {
        auto& label = AddText(o, text, style.text);
        label.SetOverflow(Ui::Overflow::Shrink);
        label.SetWrap(false);
    }));
}

// Only the box and the caption's colour and weight change; size, font size and the pressed and
// disabled tints stay those of the kind the button was built with. A missing image or caption is
// skipped.
void SetButtonKind(Object& button, ButtonKind kind) {
    const Ui::ButtonStyle& style = StyleOf(kind);
    if (auto* image = button.GetComponent<Ui::Image>()) ApplyBox(*image, style.box);
    if (Object* text = button.Find("Text"))
        if (auto* label = text->GetComponent<Ui::Label>()) {
            label->SetColor(style.text.color);
            label->SetBold(style.text.bold);
        }
}

// The templated OnClick in the header also goes through here, which keeps the header free of the
// Button type.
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
    Child(ImageNode("Icon").Sprite(std::move(sprite)).Dock(Ui::Align::Left, 16).Size(72, 72).PassPointers());
    // The words move right of the icon, so that long ones shrink beside it instead of running under it.
    return After([](Object& o) {
        // The icon sits 16 from the left and is 72 wide, and a gap of 8 puts the words at 96. This
        // runs after the caption's own Stretch and so replaces its left inset of 16.
        if (Object* text = o.Find("Text")) Ui::Widget::Of(*text).Stretch(16 + 72 + 8, 8, 16, 8);
    });
}

ButtonNode& ButtonNode::Term(std::string term) {
    // The label belongs to the child, so this has to wait until the children exist.
    return After([term](Object& o) { o.Find("Text")->GetComponent<Ui::Label>()->SetTerm(term); });
}

}  // namespace Engine::Build
