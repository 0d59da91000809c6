#pragma once

#include <climits>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "ui/itemlist/ItemListModel.h"

namespace Engine::Ui {
class Label;
}

namespace Quarn::UI::ItemList {

class AbstractGeneralItemLikeNodeUI;

// Where a row sends its taps and its stepper's amounts: the list it belongs to.
class IItemLikeNodeEventReceiver {
  public:
    virtual ~IItemLikeNodeEventReceiver() = default;
    virtual void OnNodeClick(AbstractGeneralItemLikeNodeUI& nodeUI) = 0;
    virtual void OnChangeInputNum(int nodeID, int num) = 0;
};

// An amount stepper placed under a row: minus and plus around the amount, kept within its bounds. It plays no sound.
class AbstractNumInputNodeUI : public Engine::Component {
  public:
    void AddNum(int v);
    void SubNum(int v);
    // Shows and reports 0 as the row lets go of its amount; the stepper's own value stays.
    void ResetAmount();
    void SetMinNum(int num) { _minNum = num; }
    void SetMaxNum(int num) { _maxNum = num; }
    int MinNum() const { return _minNum; }
    int MaxNum() const { return _maxNum; }
    int Num() const { return num_; }
    void UpdateNumText() { ShowText(num_); }
    Engine::Signal<int> NotifyOnValueChanged;

  protected:
    AbstractNumInputNodeUI() = default;
    virtual void OnAddedNum(int /*result*/) {}
    virtual void OnSubbedNum(int /*result*/) {}
    void OnEnable() override { UpdateNumText(); }

  private:
    void ShowText(int value);
    int _minNum = 0;
    int _maxNum = INT_MAX;
    int num_ = 1;
};

// A row of a list window: a button with its title, an icon "ItemIcon" and, while chosen with more than one to pick,
// a stepper directly beneath it. It only mirrors the node; the list keeps the node's state.
class AbstractGeneralItemLikeNodeUI : public Engine::Component {
  public:
    void OnClick();
    int NodeID() const { return nodeID_; }
    void SetNodeID(int nodeID) { nodeID_ = nodeID; }
    void SetText(std::string s);
    std::string Text() const;
    void SetTextColor(const glm::vec4& c);
    void SetReceiver(IItemLikeNodeEventReceiver* receiver);
    // The background.
    void ChangeColor(const glm::vec4& c);
    // No icon switches the image off.
    void SetIcon(const std::optional<std::string>& iconPath);
    AbstractNumInputNodeUI& CreateNumInputUI(const std::string& numInputPrefab, int maxAmount);
    void DestroyNumInputUI();
    AbstractNumInputNodeUI* NumInput() const { return _itemNodeNumInput.Get(); }

  protected:
    AbstractGeneralItemLikeNodeUI() = default;
    void Awake() override;
    void OnDestroy() override { DestroyNumInputUI(); }

  private:
    Engine::Ui::Label* NodeText() const;
    int nodeID_ = 0;
    Engine::Handle<AbstractNumInputNodeUI> _itemNodeNumInput;
    Engine::Signal<int>::Connection numChanged_;
    IItemLikeNodeEventReceiver* _itemLikeNodeEventReceiver = nullptr;
    Engine::Handle<Engine::Component> receiverAlive_;  // the receiver is a component that may go first
};

// The plain row.
class GeneralItemLikeNodeUI final : public AbstractGeneralItemLikeNodeUI {};

}  // namespace Quarn::UI::ItemList

namespace Quarn::UI {

// A list window whose rows stand for whatever the owner says: the owner adds titled nodes with models and hears of
// every tap, every amount change and, on OK, the chosen nodes. The list itself decides nothing about items.
class AbstractItemListLikeUI : public Engine::Component, public ItemList::IItemLikeNodeEventReceiver {
  public:
    using NodePtr = std::shared_ptr<ItemList::IItemNodeModel>;

    // Set by the template.
    bool isDemo = false;
    bool isSingleSelect = false;
    Engine::Handle<Engine::Ui::Label> headerText;
    Engine::Handle<Engine::Object> okButton;
    Engine::Handle<Engine::Object> nodeGridTrans;
    std::string nodePrefab;
    std::string numInputPrefab;

    Engine::Signal<const std::vector<NodePtr>&> HandleSelectedNodeAction;
    Engine::Signal<const NodePtr&> OnNodeClickAction;
    Engine::Signal<const NodePtr&> OnChagneInputNumAction;

    // The node's id.
    int AddNode(std::string nodeTitle, NodePtr nodeModel, std::optional<std::string> icon);
    virtual int AddNode(std::string nodeTitle, NodePtr nodeModel, std::optional<glm::vec4> textColor,
                        std::optional<std::string> icon);
    // A node without a row throws std::invalid_argument and removes nothing.
    void RemoveNode(int nodeID);
    // Ids keep counting on.
    void RemoveAllNodes();
    void SetTitle(std::string txt);
    std::string Title() const;
    void SetNodeSelectColor(const glm::vec4& c) { _nodeSelectColor = c; }
    const glm::vec4& NodeSelectColor() const { return _nodeSelectColor; }
    void EnableOKButton(bool enable);
    // Hands the chosen nodes to the owner; the window stays open.
    void OnOKButton();
    virtual void OnCloseButton() { Engine::Object::Destroy(Owner()); }

    void OnNodeClick(ItemList::AbstractGeneralItemLikeNodeUI& clickedNodeUI) override;
    // A report about a node the list no longer holds is ignored.
    void OnChangeInputNum(int nodeID, int num) override;

    const ItemList::ItemListModel& Model() const { return _itemListModel; }
    // The first active row of that node, or none.
    ItemList::AbstractGeneralItemLikeNodeUI* RowOf(int nodeID) const;

  protected:
    AbstractItemListLikeUI() = default;
    void Start() override;
    // The rows' steppers report 0 as they go with the window; nobody is left to hear it.
    void OnDestroy() override { closed_ = true; }
    // A developer aid: rows come and go every 3 s.
    virtual Engine::Routine Demo();
    // The node's model joins the list and a row is made for it under the layout parent; the row, or none without
    // a layout parent or row template.
    ItemList::AbstractGeneralItemLikeNodeUI* MakeRow(int nodeID, const std::string& nodeTitle,
                                                     const std::optional<glm::vec4>& textColor,
                                                     const std::optional<std::string>& icon);
    ItemList::ItemListModel _itemListModel;

  private:
    std::vector<ItemList::AbstractGeneralItemLikeNodeUI*> ActiveRows() const;
    glm::vec4 _nodeSelectColor{0.0f, 1.0f, 0.0f, 1.0f};
    std::vector<int> demoNodes_;
    bool closed_ = false;
};

}  // namespace Quarn::UI
