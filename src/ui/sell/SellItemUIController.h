#pragma once

#include <vector>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class GeneralItemListUI;
class GeneralItemNode;

namespace UI {

// Selling to a merchant: the item-list dialog over the bag, each row with its price, a running total, and on
// confirmation the chosen amounts leave the bag and the player is paid. The talk window adds it and opens the list.
class SellItemUIController final : public Engine::Component {
  public:
    void GenSellItemUI();
    int CalcTotalSellValue() const;
    bool SellExcludeFilter(const Quarn::Item::Item::ItemInfo& itemInfo) const;
    GeneralItemListUI* Dialog() const { return generalItemListUI_.Get(); }

    void OnNodeSellItem(GeneralItemNode& node);
    void OnOKSelllItemsSelected(const std::vector<GeneralItemNode*>& nodeList);

  private:
    static int UnitPrice(int id);
    int GetCurrentNodeStatePrice(const GeneralItemNode& node) const;
    void AppendSellPriceText2Node(GeneralItemNode& node);
    void SetNodeOnSelectedNumChagnedEvent(GeneralItemNode& node);
    void ShowTotal();

    Engine::Handle<GeneralItemListUI> generalItemListUI_;
    std::vector<int> equipItemIDs_;
};

}  // namespace UI
