/*
 * Builds the composite controls: sliders, toggles, inputs, dropdowns and scroll views. Each
 * constructor records a step that adds the control's component to the root, describes the named
 * children that draw it, and records an after step that finds those children by name and hands
 * them to the component. Renaming a child therefore means changing the lookup too. Settings that
 * need only the component are recorded as steps, while initial values are after steps, which run
 * once the constructor's wiring is done.
 */
#include "platform/ui/Builder.h"
#include "platform/ui/BuilderParts.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace Engine::Build {

using Detail::AddText;
using Detail::Find;

SliderNode::SliderNode(std::string name) : Describe(std::move(name)) {
    const Ui::SliderStyle& style = Ui::Theme::Get().slider;
    Do([style](Object& o) {
        Ui::Widget::Of(o).SetSize({640, style.height});
        // An invisible image makes the whole height a touch area, not just the thin track.
        o.AddComponent<Ui::Image>().SetColor({0, 0, 0, 0});
        o.AddComponent<Ui::Slider>();
    });
    // The anchors span the parent's width, so a width of 0 means exactly as wide as the slider.
    // The track, fill and handle all let pointers through, which leaves the root's invisible image
    // to receive them.
    Child(ImageNode("Track")
              .Box(style.track)
              .PassPointers()
              .Anchors({0, 0.5f}, {1, 0.5f})
              .Size(0, style.trackHeight)
              .Child(ImageNode("Fill").Box(style.fill).PassPointers()));
    Child(ImageNode("Handle").Box(style.handle).PassPointers().Size(style.handleSize, style.handleSize));
    // The lookups need the finished children; "Track/Fill" is a path through the track to its own
    // child.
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

// As an after step this follows Range and WholeNumbers in whatever order they are chained:
// Value(5).Range(0, 10) sets the range first and then the 5.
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
    // The mark is inset by 14 on each side of the 72 box, which leaves it 44 across.
    Child(ImageNode("Box")
              .Box(theme.toggleBox)
              .PassPointers()
              .Dock(Ui::Align::Left, 8)
              .Size(72, 72)
              .Child(ImageNode("Checkmark").Box(theme.toggleMark).PassPointers().Stretch(14, 14, 14, 14)));
    // The left inset clears the box: 8 margin, 72 box and 24 gap make 104. The body style is read
    // from the theme at build time, while the box styles were copied when the toggle was
    // described.
    Child(Empty("Label").Stretch(104, 0, 0, 0).With([text, &theme](Object& o) {
        AddText(o, text, theme.body).SetAlignment(Ui::Align::Left);
    }));
    After([](Object& o) { o.GetComponent<Ui::Toggle>()->SetCheckMark(o.Find("Box/Checkmark")); });
}

ToggleNode& ToggleNode::On(bool on) {
    return After([on](Object& o) { o.GetComponent<Ui::Toggle>()->SetIsOnWithoutNotify(on); });
}

// The search starts at the parent, so a group on the toggle's own object is not considered, and
// without a group above the toggle stays on its own. Exclusive adds its group in a step, so it is
// already there when the toggles below run this.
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
    // Shared by the placeholder and the typed text, which also have equal insets, so both start at
    // the same place. It replaces the centring from AddText, and text that is too long is clipped.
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

// Runs after CharacterLimit, which is a plain step, so the limit is already set when the text
// arrives.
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
    // The right inset keeps the caption off the arrow: 16 margin, 64 arrow and 16 gap make 96. The
    // caption starts empty.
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

// Recorded after the constructor's own after step, so the options are in place before the index is
// set.
DropdownNode& DropdownNode::Selected(int index) {
    return After([index](Object& o) { o.GetComponent<Ui::Dropdown>()->SetValueWithoutNotify(index); });
}

ScrollNode::ScrollNode(std::string name, Node content) : Describe(std::move(name)) {
    Do([](Object& o) {
        ApplyBox(o.AddComponent<Ui::Image>(), Ui::Theme::Get().scrollBackground);
        o.AddComponent<Ui::ScrollView>();
    });
    // The caller's name is replaced because the after step below looks for "Content". The
    // placement goes in front of the content's own steps, so anything the caller said about size
    // or position still wins.
    content.name = "Content";
    // The content hangs from the top left of the viewport and is as wide as it.
    content.steps.insert(content.steps.begin(), [](Object& o) {
        auto& w = Ui::Widget::Of(o);
        w.SetAnchors({0, 1}, {1, 1});
        w.SetPivot({0, 1});
        w.SetAnchoredPosition({0, 0});
        // A width of 0 adds nothing to the stretched anchors. The height starts at 0 and is left
        // to the content, such as a Column, which fits its height.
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

}  // namespace Engine::Build
