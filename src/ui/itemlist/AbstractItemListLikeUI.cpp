#include "ui/itemlist/AbstractItemListLikeUI.h"

#include "items/ItemDictExtractService.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Quarn::UI {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

void ItemList::SimpleItemListLikeUI::RegisterTemplate() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(
        PrefabPath,
        Build::Window("GeneralItemListLikeCanvas")
            .PanelSize(900, 0)
            .Title("")
            .Closable([](Object& window) {
                if (auto* list = window.GetComponent<AbstractItemListLikeUI>()) list->OnCloseButton();
            })
            .Children({
                Build::ScrollView("NodeScroll", Build::Column("nodeGrid").Spacing(12).Padding(12).StretchChildren())
                    .PreferredHeight(720),
                Build::Button("okButton", "").Term("UI/confirm").OnClick(&AbstractItemListLikeUI::OnOKButton),
            })
            .After([&theme](Object& o) {
                (void)theme;
                o.AddComponent<AbstractItemListLikeUI>();
            }));
}

void AbstractItemListLikeUI::SetTitle(std::string title) {
    title_ = std::move(title);
    if (Object* label = Owner().FindDeep("Title"))
        if (auto* l = label->GetComponent<Ui::Label>()) l->SetText(title_);
}

int AbstractItemListLikeUI::AddNode(std::string nodeTitle, std::shared_ptr<ItemList::IItemNodeModel> nodeModel,
                                    std::optional<std::string> icon) {
    const int id = static_cast<int>(nodes_.size());
    nodeModel->SetNodeID(id);
    nodes_.push_back({std::move(nodeTitle), std::move(nodeModel), std::move(icon)});
    Object* scroll = Owner().FindDeep("NodeScroll");
    Object* grid = scroll ? scroll->Find("Content") : nullptr;
    if (!grid) return id;
    const Ui::Theme& theme = Ui::Theme::Get();
    const Node& node = nodes_.back();
    Object& row =
        Build::Row("Node" + std::to_string(id))
            .Box(theme.listRow.box)
            .Padding(Ui::Padding{16, 24, 12, 12})
            .Fit(false, true)
            .MinSize(0, 112)
            .With([](Object& o) { o.AddComponent<Ui::Button>(); })
            .Children({
                Build::Image("ItemIcon").Size(72, 72).PassPointers(),
                Build::Label("Text", node.title).Rich(true).Align(Ui::Align::Left).Flexible(1, 0).PreferredWidth(0),
            })
            .Make(grid);
    if (node.icon)
        row.Find("ItemIcon")->GetComponent<Ui::Image>()->SetSprite(Quarn::Item::ItemIconLoader(*node.icon).Load());
    else
        row.Find("ItemIcon")->SetActive(false);
    Engine::Handle<AbstractItemListLikeUI> self(*this);
    row.GetComponent<Ui::Button>()->Clicked.Add([self, id] {
        if (self) self->OnNodeClick(id);
    });
    return id;
}

void AbstractItemListLikeUI::PaintRow(const Node& node) {
    Object* scroll = Owner().FindDeep("NodeScroll");
    Object* row = scroll ? scroll->FindDeep("Node" + std::to_string(node.model->NodeID())) : nullptr;
    if (!row) return;
    row->GetComponent<Ui::Image>()->SetColor(node.model->IsSelected() ? selectedColor
                                                                      : Ui::Theme::Get().listRow.box.fill);
}

void AbstractItemListLikeUI::OnNodeClick(int nodeID) {
    for (const Node& node : nodes_) {
        if (node.model->NodeID() == nodeID)
            node.model->SetSelected(!node.model->IsSelected());
        else if (isSingleSelect)
            node.model->SetSelected(false);
        PaintRow(node);
    }
}

void AbstractItemListLikeUI::OnOKButton() {
    std::vector<std::shared_ptr<ItemList::IItemNodeModel>> selected;
    for (const Node& node : nodes_)
        if (node.model->IsSelected()) selected.push_back(node.model);
    HandleSelectedNodeAction(selected);
}

}  // namespace Quarn::UI
