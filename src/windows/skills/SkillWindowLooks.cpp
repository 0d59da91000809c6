/*
 * Describes the skill windows' rows and scrolled lists as builder trees, and works on the objects
 * once they are built. Node and List return descriptions which the windows place in their own
 * templates, while MarkTab and Grid take live objects. Grid finds its way by object names, so the
 * name "Scroll" given in List must stay the one it looks for.
 */
#include "windows/skills/SkillWindowLooks.h"

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace SkillWindowLooks {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

// The three add up to the text's left padding: 16 + 96 + 20 = 132. The icon is docked outside the
// layout, so only this padding keeps the text from running under it.
constexpr float kIconLeft = 16;
constexpr float kIconSize = 96;
constexpr float kIconGap = 20;

Build::GroupNode<Ui::Column> Node(std::string name) {
    const Ui::Theme& theme = Ui::Theme::Get();
    // A column, not a row: a column measures its text at the width it gives it, so the row grows with the lines.
    return Build::Column(std::move(name))
        .Fit(false, true)
        .StretchChildren()
        .Children({
            Build::Column("SkillButton")
                .Box(theme.listRow.box)
                .Padding(Ui::Padding{kIconLeft + kIconSize + kIconGap, 24, 16, 16})
                .Align(Ui::Align::Left)
                .StretchChildren()
                .Fit(false, true)
                .MinSize(0, theme.listRow.height)
                .With([](Object& o) { o.AddComponent<Ui::Button>(); })
                .Children({
                    Build::Image("SkillIcon")
                        .IgnoreLayout()
                        .Dock(Ui::Align::Left, kIconLeft)
                        .Size(kIconSize, kIconSize)
                        .PassPointers(),
                    Build::Label("SkillText").Rich(true).Wrap(true).Align(Ui::Align::Left).LineSpacing(1.1f),
                }),
        });
}

// A missing tab, or one without an image, is passed over. One call colours one tab, so a switch
// has to mark the newly shown tab and also unmark the other.
void MarkTab(Object* tab, bool shown) {
    if (!tab) return;
    const Ui::Theme& theme = Ui::Theme::Get();
    if (auto* image = tab->GetComponent<Ui::Image>())
        image->SetColor(shown ? theme.Color("goldDark") : theme.secondaryButton.box.fill);
}

// "EmptyText" ignores the layout and stretches over the scroll, so it adds no height. It starts
// inactive, and whoever fills the list has to switch it on or off.
Build::GroupNode<Ui::Column> List(std::string name, float height, std::string emptyTerm) {
    auto rows = Build::Column("Rows").Spacing(12).Padding(12).StretchChildren();
    return Build::Column(std::move(name))
        .Fit(false, true)
        .StretchChildren()
        .Children({
            Build::ScrollView("Scroll", rows).PreferredHeight(height),
            Build::Label("EmptyText")
                .Term(std::move(emptyTerm))
                .Style(Ui::Theme::Get().caption)
                .Align(Ui::Align::Center)
                .Wrap(true)
                .IgnoreLayout()
                .Stretch(48, 0, 48, 0)
                .Active(false),
        });
}

// Null when the list, its scroll or the content is not found, so a caller checks the result before
// adding rows.
Object* Grid(Object& window, std::string_view listName) {
    Object* list = window.FindDeep(listName);
    Object* scroll = list ? list->FindDeep("Scroll") : nullptr;
    return scroll ? scroll->Find("Content") : nullptr;
}

}  // namespace SkillWindowLooks
