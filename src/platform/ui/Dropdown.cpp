#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Engine::Ui {
namespace {

// Above every window, so that the list is never covered by what opened it.
constexpr int kPopupSortOrder = 30000;
constexpr int kVisibleOptions = 6;
constexpr float kOptionGap = 8;  // canvas units between options

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    int index = options_.empty() ? -1 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    value_ = -2;  // forces the caption to follow
    Apply(index, false);
}

void Dropdown::SetValue(int index) {
    Apply(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Apply(index, false);
}

void Dropdown::Apply(int index, bool notify) {
    index = options_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    bool changed = index != value_;
    value_ = index;
    if (auto* caption = caption_.Get()) caption->SetText(index >= 0 ? options_[static_cast<std::size_t>(index)] : "");
    if (changed && notify) ValueChanged(value_);
}

void Dropdown::SetCaption(Label* caption) {
    caption_ = Handle<Label>(caption);
    if (caption && value_ >= 0) caption->SetText(options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::OnClick(PointerData&) {
    if (Interactable()) IsOpen() ? Close() : Open();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Open() {
    if (IsOpen() || options_.empty()) return;
    const Theme& theme = Theme::Get();
    Rect at = GetWidget().CanvasRect();
    float rowHeight = std::max(theme.touchTarget, at.h);
    // The list is as high as the options it shows and the gaps between them, so the last one is not cut off.
    float shown = static_cast<float>(std::min<std::size_t>(options_.size(), kVisibleOptions));
    float listHeight = rowHeight * shown + kOptionGap * (shown - 1);
    // Below the drop-down when there is room, above it otherwise.
    float top = at.y - listHeight >= 0 ? at.y : std::min(kCanvasHeight, at.y + at.h + listHeight);

    auto rows = Build::Column("Options").Spacing(kOptionGap).StretchChildren();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto row = Build::SecondaryButton("Option " + std::to_string(i), options_[i]).PreferredHeight(rowHeight);
        Handle<Dropdown> self(this);
        int index = static_cast<int>(i);
        row.OnClick([self, index] {
            if (auto* d = self.Get()) {
                d->Close();
                d->SetValue(index);
            }
        });
        rows.Child(row);
    }
    Handle<Dropdown> self(this);
    auto popup = Build::Empty("DropdownList")
                     .With([self](Object& o) {
                         auto& canvas = o.AddComponent<Canvas>();
                         canvas.SetSortOrder(kPopupSortOrder);
                         canvas.SetBlocksBelow(true);
                         // Back closes the list with no change, as a tap beside it does.
                         canvas.SetBackAction([self] {
                             if (auto* d = self.Get()) d->Close();
                         });
                         // A tap beside the list closes it.
                         o.AddComponent<Image>().SetColor({0, 0, 0, 0});
                         o.AddComponent<Button>().SetLooks({}, {}, {});
                     })
                     .After([self](Object& o) {
                         o.GetComponent<Button>()->Clicked.Add([self] {
                             if (auto* d = self.Get()) d->Close();
                         });
                     })
                     .Child(Build::ScrollView("List", rows)
                                .Anchors({0, 0}, {0, 0})
                                .Pivot({0, 1})
                                .Position(at.x, top)
                                .Size(at.w, listHeight));
    popup_ = Handle<Object>(&popup.Make());
}

void Dropdown::Close() {
    if (auto* popup = popup_.Get()) Object::Destroy(*popup);
    popup_.Reset();
}

}  // namespace Engine::Ui
