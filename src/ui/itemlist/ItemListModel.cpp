/*
 * Keeps the nodes of one list in a map by id: AddNode hands out the id, and later calls find the
 * node by it. The node itself holds selection and amount, so the calls here pass on to it or
 * collect from it.
 */
#include "ui/itemlist/ItemListModel.h"

namespace Quarn::UI::ItemList {

int ItemListModel::AddNode(NodePtr node) {
    // The node learns its id before the map takes it over, since the parameter is empty after the
    // move.
    const int id = _nextNodeID++;
    node->UpdateNodeID(id);
    _indexedNodeDict[id] = std::move(node);
    return id;
}

bool ItemListModel::ToggleNode(int nodeID) {
    return _indexedNodeDict.at(nodeID)->ToggleSelect();
}

void ItemListModel::SelectNode(int nodeID) {
    _indexedNodeDict.at(nodeID)->SelectNode(true);
}

void ItemListModel::SelectAllNode(bool isSelect) {
    for (auto& [id, node] : _indexedNodeDict) node->SelectNode(isSelect);
}

void ItemListModel::SetAmount(int nodeID, int amount) {
    _indexedNodeDict.at(nodeID)->SetAmount(amount);
}

int ItemListModel::GetMaxAmount(int nodeID) const {
    return _indexedNodeDict.at(nodeID)->MaxAmount();
}

ItemListModel::NodePtr ItemListModel::GetNode(int nodeID) const {
    // Looks up with find, so an unknown id gives null here, where at() elsewhere throws.
    auto it = _indexedNodeDict.find(nodeID);
    return it == _indexedNodeDict.end() ? nullptr : it->second;
}

std::vector<ItemListModel::NodePtr> ItemListModel::GetSelectedNodes() const {
    std::vector<NodePtr> selected;
    for (const auto& [id, node] : _indexedNodeDict)
        if (node->IsSelected()) selected.push_back(node);
    return selected;
}

std::vector<int> ItemListModel::GetSlectedNodeIDs() const {
    std::vector<int> ids;
    for (const auto& [id, node] : _indexedNodeDict)
        if (node->IsSelected()) ids.push_back(id);
    return ids;
}

std::map<int, int> ItemListModel::GetEachItemQuantity() const {
    std::map<int, int> amounts;
    for (const auto& [id, node] : _indexedNodeDict) amounts[id] = node->Amount();
    return amounts;
}

}  // namespace Quarn::UI::ItemList
