#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace Quarn::UI {

namespace ItemList {

// What a node of a list window stands for.
class IItemNodeModel {
  public:
    virtual ~IItemNodeModel() = default;
    virtual int NodeID() const = 0;
    virtual void SetNodeID(int nodeID) = 0;
    virtual bool IsSelected() const = 0;
    virtual void SetSelected(bool selected) = 0;
};

// A plain node: an id, a selection and an amount.
class ItemNodeModel : public IItemNodeModel {
  public:
    int NodeID() const override { return nodeID_; }
    void SetNodeID(int nodeID) override { nodeID_ = nodeID; }
    bool IsSelected() const override { return selected_; }
    void SetSelected(bool selected) override { selected_ = selected; }
    int amount = 0;
    int maxAmount = 0;

  private:
    int nodeID_ = 0;
    bool selected_ = false;
};

// The shared simple list window.
class SimpleItemListLikeUI {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/ItemList/General/GeneralItemListLikeCanvas";
    static void RegisterTemplate();
};

}  // namespace ItemList

// A list window of nodes the player selects and confirms.
class AbstractItemListLikeUI : public Engine::Component {
  public:
    struct Node {
        std::string title;
        std::shared_ptr<ItemList::IItemNodeModel> model;
        std::optional<std::string> icon;
    };

    bool isSingleSelect = false;
    glm::vec4 selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Raised by the OK button with the selected nodes' models.
    Engine::Signal<const std::vector<std::shared_ptr<ItemList::IItemNodeModel>>&> HandleSelectedNodeAction;

    void SetTitle(std::string title);
    const std::string& Title() const { return title_; }
    // A node without an icon shows its text alone. Its id. In a window with a row list, the node gets a row.
    int AddNode(std::string nodeTitle, std::shared_ptr<ItemList::IItemNodeModel> nodeModel,
                std::optional<std::string> icon);
    const std::vector<Node>& Nodes() const { return nodes_; }
    // A tap on a node's row: it toggles, and in a single-select list every other node is let go.
    void OnNodeClick(int nodeID);
    // Hands the selected nodes' models to the owner; the window stays open.
    void OnOKButton();
    void OnCloseButton() { Engine::Object::Destroy(Owner()); }

  private:
    void PaintRow(const Node& node);
    std::string title_;
    std::vector<Node> nodes_;
};

}  // namespace Quarn::UI
