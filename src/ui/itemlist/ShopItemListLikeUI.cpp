/*
 * Builds the shop variant of the list window, whose rows carry a detail button. A tap goes from
 * the button to the row's OnDetailButton, which sends its node id through OnDetailAction to the
 * list's OnDetail, and from there to ItemDetailAction for the owner. AddNode makes this link for
 * each row it gets a view for, so RegisterTemplate has to have registered the row and window
 * first.
 */
#include "ui/itemlist/ShopItemListLikeUI.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "ui/itemlist/ItemListLooks.h"
#include "ui/itemlist/SimpleItemListLikeUI.h"

namespace Quarn::UI::ItemList {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

// Callbacks add up: a second call does not replace the first, and passing false does not hide a
// button already shown.
void ShopItemLikeNodeUI::ObserveDetailButton(std::function<void(int)> callback, bool enableButton) {
    OnDetailAction.Add(std::move(callback));
    if (enableButton && detailButton) detailButton->SetActive(true);
}

void ShopItemLikeNodeUI::OnDetailButton() {
    Engine::Log::Info("On Detail Button");
    OnDetailAction(NodeID());
}

void ShopItemListLikeUI::RegisterTemplate() {
    Engine::Templates::Register(
        NodePrefabPath,
        Looks::Row("ShopItemLikeNode")
            .With([](Object& o) { o.AddComponent<ShopItemLikeNodeUI>(); })
            .Child(Build::SecondaryButton("detailButton", "").Term("UI/detail").Size(200, 96).Active(false))
            .After([](Object& o) {
                auto* row = o.GetComponent<ShopItemLikeNodeUI>();
                Object* detail = o.Find("detailButton");
                row->detailButton = Engine::Handle<Object>(detail);
                Engine::Handle<ShopItemLikeNodeUI> self(*row);
                detail->GetComponent<Ui::Button>()->Clicked.Add([self] {
                    if (self) self->OnDetailButton();
                });
            }));
    Engine::Templates::Register(
        PrefabPath, Looks::Window("ShopItemListLikeCanvas", Build::Button("okButton", "").Term("UI/confirm"), 1100)
                        .Closable([](Object& window) {
                            if (auto* list = window.GetComponent<AbstractItemListLikeUI>()) list->OnCloseButton();
                        })
                        .After([](Object& o) {
                            auto& list = o.AddComponent<ShopItemListLikeUI>();
                            WireListTemplate(o, list, NodePrefabPath, SimpleItemListLikeUI::NumInputPrefabPath);
                        }));
}

int ShopItemListLikeUI::AddNode(std::string nodeTitle, NodePtr nodeModel, std::optional<glm::vec4> textColor,
                                std::optional<std::string> icon) {
    // The model takes the node first because the view needs its id. When no view is made, the id
    // is returned all the same and the node stays in the model.
    const int id = _itemListModel.AddNode(std::move(nodeModel));
    AbstractGeneralItemLikeNodeUI* view = MakeRow(id, nodeTitle, textColor, icon);
    if (!view) return id;
    // The cast fails when the row was built from a template without ShopItemLikeNodeUI; the node
    // is already in the model by then.
    auto* row = dynamic_cast<ShopItemLikeNodeUI*>(view);
    if (!row) throw std::runtime_error("a shop list's rows need a detail button");
    Engine::Handle<ShopItemListLikeUI> self(*this);
    row->ObserveDetailButton(
        [self](int nodeID) {
            if (self) self->OnDetail(nodeID);
        },
        true);
    return id;
}

void ShopItemListLikeUI::OnDetail(int nodeID) {
    if (!ItemDetailAction.Empty()) ItemDetailAction(nodeID);
}

}  // namespace Quarn::UI::ItemList
