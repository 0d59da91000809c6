/*
 * Runs a list window whose rows mirror nodes kept in a model. Adding a node stores it in the model
 * first, and the row made from the template then carries just its id. A tap travels from the row
 * to the list, which toggles the node, brings colour, amount and stepper in line, and then tells
 * the owner. A stepper's amount goes out by its signal to the row, which adds the node id and
 * passes it to the list. Removal changes the model before the rows, because a stepper being torn
 * down still reports a final 0.
 */
#include "ui/itemlist/AbstractItemListLikeUI.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "items/ItemDictExtractService.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/itemlist/ItemListLooks.h"

namespace Ui = Engine::Ui;
using Engine::Object;

namespace Quarn::UI::ItemList {

// ---- the stepper ----

void AbstractNumInputNodeUI::ShowText(int value) {
    if (Object* text = Owner().FindDeep("NumText"))
        if (auto* label = text->GetComponent<Ui::Label>()) label->SetText(std::to_string(value));
}

// Only the upper bound is applied here, and SubNum applies only the lower one. With 3 held and a
// maximum of 5, adding 10 gives 13 and is cut to 5. The text, the signal and the hook follow even
// when the bound left the value unchanged.
void AbstractNumInputNodeUI::AddNum(int v) {
    // Wide enough that a step past the largest count cannot wrap round.
    num_ = static_cast<int>(std::min<std::int64_t>(_maxNum, std::int64_t{num_} + v));
    UpdateNumText();
    NotifyOnValueChanged(num_);
    OnAddedNum(num_);
}

void AbstractNumInputNodeUI::SubNum(int v) {
    num_ = static_cast<int>(std::max<std::int64_t>(_minNum, std::int64_t{num_} - v));
    UpdateNumText();
    NotifyOnValueChanged(num_);
    OnSubbedNum(num_);
}

void AbstractNumInputNodeUI::ResetAmount() {
    ShowText(0);
    NotifyOnValueChanged(0);
}

// ---- a row ----

void AbstractGeneralItemLikeNodeUI::Awake() {
    // The handler may outlive the row, so it holds a handle and does nothing once the row is gone.
    if (auto* button = Owner().GetComponent<Ui::Button>()) {
        Engine::Handle<AbstractGeneralItemLikeNodeUI> self(*this);
        button->Clicked.Add([self] {
            if (self) self->OnClick();
        });
    }
}

void AbstractGeneralItemLikeNodeUI::OnClick() {
    if (_itemLikeNodeEventReceiver && receiverAlive_) _itemLikeNodeEventReceiver->OnNodeClick(*this);
}

// Looked up afresh on each call. Without a "Text" object or a label on it, the text and colour
// setters do nothing and Text() gives an empty string.
Ui::Label* AbstractGeneralItemLikeNodeUI::NodeText() const {
    Object* text = Owner().FindDeep("Text");
    return text ? text->GetComponent<Ui::Label>() : nullptr;
}

void AbstractGeneralItemLikeNodeUI::SetText(std::string s) {
    if (auto* label = NodeText()) label->SetText(std::move(s));
}

std::string AbstractGeneralItemLikeNodeUI::Text() const {
    auto* label = NodeText();
    return label ? label->GetText() : std::string();
}

void AbstractGeneralItemLikeNodeUI::SetTextColor(const glm::vec4& c) {
    if (auto* label = NodeText()) label->SetColor(Looks::RowTextColor(c));
}

// The raw pointer makes the calls, while the handle tells whether its target still exists; both
// are tested before each report. A receiver that is not a component fails the cast, leaving the
// handle empty, so it hears nothing.
void AbstractGeneralItemLikeNodeUI::SetReceiver(IItemLikeNodeEventReceiver* receiver) {
    _itemLikeNodeEventReceiver = receiver;
    receiverAlive_ = Engine::Handle<Engine::Component>(dynamic_cast<Engine::Component*>(receiver));
}

void AbstractGeneralItemLikeNodeUI::ChangeColor(const glm::vec4& c) {
    if (auto* image = Owner().GetComponent<Ui::Image>()) image->SetColor(c);
}

void AbstractGeneralItemLikeNodeUI::SetIcon(const std::optional<std::string>& iconPath) {
    Object* icon = Owner().FindDeep("ItemIcon");
    if (!icon) return;
    icon->SetActive(iconPath.has_value());
    if (iconPath) icon->GetComponent<Ui::Image>()->SetSprite(Quarn::Item::ItemIconLoader(*iconPath).Load());
}

// Any earlier stepper is let go first, so a row has at most one. Throws when the template yields
// no stepper.
AbstractNumInputNodeUI& AbstractGeneralItemLikeNodeUI::CreateNumInputUI(const std::string& numInputPrefab,
                                                                        int maxAmount) {
    DestroyNumInputUI();
    Object* stepper = Engine::Templates::Instantiate(numInputPrefab, Owner().Parent());
    auto* input = stepper ? stepper->GetComponentInChildren<AbstractNumInputNodeUI>(true) : nullptr;
    if (!input) throw std::runtime_error("the stepper template \"" + numInputPrefab + "\" has no stepper");
    // The stepper is a sibling of the row, not its child: a row at index 2 gets its stepper at 3.
    // Destroying the row's object alone would therefore not take the stepper with it.
    stepper->SetSiblingIndex(Owner().SiblingIndex() + 1);
    _itemNodeNumInput = Engine::Handle<AbstractNumInputNodeUI>(*input);
    Engine::Handle<AbstractGeneralItemLikeNodeUI> self(*this);
    numChanged_ = input->NotifyOnValueChanged.Connect([self](int value) {
        if (self && self->_itemLikeNodeEventReceiver && self->receiverAlive_)
            self->_itemLikeNodeEventReceiver->OnChangeInputNum(self->nodeID_, value);
    });
    input->SetMaxNum(maxAmount);
    return *input;
}

// Order matters. The handle is emptied first, so a listener that comes back here during the reset
// returns at once. The reset must precede the disconnect, or the final 0 would never reach the
// receiver.
void AbstractGeneralItemLikeNodeUI::DestroyNumInputUI() {
    if (!_itemNodeNumInput) return;
    AbstractNumInputNodeUI* input = _itemNodeNumInput.Get();
    _itemNodeNumInput = {};
    input->ResetAmount();
    numChanged_.Disconnect();
    Object::Destroy(input->Owner());
}

}  // namespace Quarn::UI::ItemList

namespace Quarn::UI {

using ItemList::AbstractGeneralItemLikeNodeUI;

void AbstractItemListLikeUI::Start() {
    if (okButton)
        if (auto* button = okButton->GetComponent<Ui::Button>()) {
            Engine::Handle<AbstractItemListLikeUI> self(*this);
            button->Clicked.Add([self] {
                if (self) self->OnOKButton();
            });
        }
    if (isDemo) StartRoutine(Demo());
}

int AbstractItemListLikeUI::AddNode(std::string nodeTitle, NodePtr nodeModel, std::optional<std::string> icon) {
    // Goes through the virtual overload, so a subclass that overrides that one handles both forms.
    return AddNode(std::move(nodeTitle), std::move(nodeModel), std::nullopt, std::move(icon));
}

int AbstractItemListLikeUI::AddNode(std::string nodeTitle, NodePtr nodeModel, std::optional<glm::vec4> textColor,
                                    std::optional<std::string> icon) {
    // The id is returned even if no row could be made. Such a node lives in the model alone, and
    // RemoveNode throws for it.
    const int id = _itemListModel.AddNode(std::move(nodeModel));
    MakeRow(id, nodeTitle, textColor, icon);
    return id;
}

AbstractGeneralItemLikeNodeUI* AbstractItemListLikeUI::MakeRow(int nodeID, const std::string& nodeTitle,
                                                               const std::optional<glm::vec4>& textColor,
                                                               const std::optional<std::string>& icon) {
    // Without a text colour the label keeps the one from its template.
    if (!nodeGridTrans || nodePrefab.empty()) return nullptr;
    Object* row = Engine::Templates::Instantiate(nodePrefab, nodeGridTrans.Get());
    auto* view = row ? row->GetComponentInChildren<AbstractGeneralItemLikeNodeUI>(true) : nullptr;
    if (!view) throw std::runtime_error("the row template \"" + nodePrefab + "\" has no row");
    view->SetNodeID(nodeID);
    view->SetText(nodeTitle);
    view->SetReceiver(this);
    view->ChangeColor(ItemList::Looks::RowFill());
    if (textColor) view->SetTextColor(*textColor);
    view->SetIcon(icon);
    return view;
}

// Returns a separate list, so callers may destroy rows and steppers while looping over it.
// Steppers share the same parent and are passed over for lack of a row component.
std::vector<AbstractGeneralItemLikeNodeUI*> AbstractItemListLikeUI::ActiveRows() const {
    std::vector<AbstractGeneralItemLikeNodeUI*> rows;
    if (!nodeGridTrans) return rows;
    for (const auto& child : nodeGridTrans->Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyed()) continue;
        if (auto* row = child->GetComponent<AbstractGeneralItemLikeNodeUI>()) rows.push_back(row);
    }
    return rows;
}

AbstractGeneralItemLikeNodeUI* AbstractItemListLikeUI::RowOf(int nodeID) const {
    for (auto* row : ActiveRows())
        if (row->NodeID() == nodeID) return row;
    return nullptr;
}

void AbstractItemListLikeUI::RemoveNode(int nodeID) {
    AbstractGeneralItemLikeNodeUI* row = RowOf(nodeID);
    if (!row) throw std::invalid_argument(Engine::FormatText("該当するノードが見つかりません nodeID={0}", nodeID));
    // The model goes first, so that the stepper's last report finds no node to change.
    _itemListModel.DeleteNode(nodeID);
    row->DestroyNumInputUI();
    Object::Destroy(row->Owner());
}

void AbstractItemListLikeUI::RemoveAllNodes() {
    // Emptied before the rows for the same reason as in RemoveNode: the steppers' closing reports
    // then find no node.
    _itemListModel.DeleteAllNodes();
    for (auto* row : ActiveRows()) {
        row->DestroyNumInputUI();
        Object::Destroy(row->Owner());
    }
}

void AbstractItemListLikeUI::SetTitle(std::string txt) {
    if (headerText) headerText->SetText(std::move(txt));
}

std::string AbstractItemListLikeUI::Title() const {
    return headerText ? headerText->GetText() : std::string();
}

void AbstractItemListLikeUI::EnableOKButton(bool enable) {
    if (okButton)
        if (auto* button = okButton->GetComponent<Ui::Button>()) button->SetInteractable(enable);
}

void AbstractItemListLikeUI::OnOKButton() {
    // With no listener attached, the choice is only logged as id and amount, such as "3:2".
    const auto selected = _itemListModel.GetSelectedNodes();
    if (!HandleSelectedNodeAction.Empty()) {
        HandleSelectedNodeAction(selected);
        return;
    }
    for (const auto& node : selected) Engine::Log::Info("{}:{}", node->NodeID(), node->Amount());
}

void AbstractItemListLikeUI::OnNodeClick(AbstractGeneralItemLikeNodeUI& clickedNodeUI) {
    const int nodeID = clickedNodeUI.NodeID();
    if (!_itemListModel.Has(nodeID)) return;
    if (isSingleSelect) {
        // Clearing everything before the toggle means that tapping the chosen row again leaves it
        // chosen. The other rows' steppers send their 0 from this loop, so the owner hears of
        // those amounts before it hears of the tap.
        _itemListModel.SelectAllNode(false);
        for (auto* row : ActiveRows()) {
            row->ChangeColor(ItemList::Looks::RowFill());
            // A row that lost its choice lets go of its amount too.
            if (row != &clickedNodeUI) row->DestroyNumInputUI();
        }
    }
    const bool selected = _itemListModel.ToggleNode(nodeID);
    clickedNodeUI.ChangeColor(selected ? ItemList::Looks::SelectedFill(_nodeSelectColor) : ItemList::Looks::RowFill());
    // Creating a stepper reports nothing, so its starting amount of 1 has to be written here. With
    // a maximum of 5, choosing the node sets 1 and adds a stepper that stops at 5; with a maximum
    // of 1 there is no stepper.
    _itemListModel.SetAmount(nodeID, selected ? 1 : 0);
    const int maxAmount = _itemListModel.GetMaxAmount(nodeID);
    if (maxAmount > 1) {
        if (selected) {
            if (!clickedNodeUI.NumInput() && !numInputPrefab.empty())
                clickedNodeUI.CreateNumInputUI(numInputPrefab, maxAmount);
        } else {
            clickedNodeUI.DestroyNumInputUI();
        }
    }
    // Sent last, so listeners find selection, amount and stepper already settled. The node is
    // looked up again because a listener to an amount report may have removed it meanwhile.
    if (auto node = _itemListModel.GetNode(nodeID)) OnNodeClickAction(node);
}

void AbstractItemListLikeUI::OnChangeInputNum(int nodeID, int num) {
    // Once the window is closing, the model is not consulted and the report is dropped.
    auto node = closed_ ? nullptr : _itemListModel.GetNode(nodeID);
    if (!node) return;
    node->SetAmount(num);
    OnChagneInputNumAction(node);
}

Engine::Routine AbstractItemListLikeUI::Demo() {
    for (;;) {
        // Six rows are kept: the seventh pass finds 6 ids, drops the oldest to leave 5, then adds
        // one.
        if (demoNodes_.size() > 5) {
            const int oldest = demoNodes_.front();
            demoNodes_.erase(demoNodes_.begin());
            // The check avoids RemoveNode's exception when that row has already gone by another
            // way.
            if (RowOf(oldest)) RemoveNode(oldest);
        }
        auto model = std::make_shared<ItemList::ItemNodeModel>();
        model->SetMaxAmount(Engine::Random::Global().Range(1, 21));
        const int number = Engine::Random::Global().Range(0, 100);
        demoNodes_.push_back(AddNode(Engine::FormatText("Item {0}", number), model, std::nullopt, std::nullopt));
        co_await Engine::Seconds{3};
    }
}

}  // namespace Quarn::UI
