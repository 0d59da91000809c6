#pragma once

#include <map>
#include <memory>
#include <vector>

#include "items/ItemNodeTextColor.h"

namespace Quarn::UI::ItemList {

// What one row of a list window stands for: its id, whether it is chosen, and how many of it.
class IItemNodeModel {
  public:
    virtual ~IItemNodeModel() = default;
    virtual int NodeID() const = 0;
    virtual bool IsSelected() const = 0;
    virtual int Amount() const = 0;
    virtual int MaxAmount() const = 0;
    virtual void UpdateNodeID(int id) = 0;
    virtual void SelectNode(bool isSelect) = 0;
    // The new selection.
    virtual bool ToggleSelect() = 0;
    virtual void SetAmount(int amount) = 0;
    virtual void SetMaxAmount(int max) = 0;
};

// A node and nothing more; owners keep what it stands for in their own map from node id.
class ItemNodeModel : public IItemNodeModel {
  public:
    int NodeID() const override { return nodeID_; }
    bool IsSelected() const override { return isSelected_; }
    int Amount() const override { return amount_; }
    int MaxAmount() const override { return maxAmount_; }
    void UpdateNodeID(int id) override { nodeID_ = id; }
    void SelectNode(bool isSelect) override { isSelected_ = isSelect; }
    bool ToggleSelect() override { return isSelected_ = !isSelected_; }
    void SetAmount(int amount) override { amount_ = amount; }
    void SetMaxAmount(int max) override { maxAmount_ = max; }

  private:
    int nodeID_ = 0;  // 0 until the node joins a list
    bool isSelected_ = false;
    int amount_ = 0;
    int maxAmount_ = 1;
};

// The nodes of one list window by id. Ids start at 1 and are never handed out twice, so a late report about a
// removed node cannot land on another.
class ItemListModel {
  public:
    using NodePtr = std::shared_ptr<IItemNodeModel>;

    int AddNode(NodePtr node);
    bool Has(int nodeID) const { return _indexedNodeDict.contains(nodeID); }
    // An id the list does not hold throws std::out_of_range.
    bool ToggleNode(int nodeID);
    void SelectNode(int nodeID);
    void SelectAllNode(bool isSelect);
    void SetAmount(int nodeID, int amount);
    int GetMaxAmount(int nodeID) const;
    NodePtr GetNode(int nodeID) const;
    // In the order the nodes were added.
    std::vector<NodePtr> GetSelectedNodes() const;
    std::vector<int> GetSlectedNodeIDs() const;
    // Every node's amount, chosen or not.
    std::map<int, int> GetEachItemQuantity() const;
    void DeleteNode(int nodeID) { _indexedNodeDict.erase(nodeID); }
    void DeleteAllNodes() { _indexedNodeDict.clear(); }
    int NumNode() const { return static_cast<int>(_indexedNodeDict.size()); }

  private:
    int _nextNodeID = 1;
    std::map<int, NodePtr> _indexedNodeDict;  // ids only grow, so this order is the order of adding
};

// Row text colours by rarity, the item layer's table; rows show them in the theme's shades.
using ItemNodeTextColor = ::ItemNodeTextColor;

}  // namespace Quarn::UI::ItemList
