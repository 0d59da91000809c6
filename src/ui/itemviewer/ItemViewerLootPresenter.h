#pragma once

#include "items/loot/ILootPresenter.h"

namespace Quarn::UI {

// How got items reach the player while a scene has an inventory screen: each opens the screen and waits in the item
// window, in pick mode, until the player takes or leaves it.
class ItemViewerLootPresenter final : public Quarn::Item::Loot::ILootPresenter {
  public:
    static ItemViewerLootPresenter& Get();
    void Show(const Quarn::Item::Loot::GotItemLootInfo& gotItemLootInfo) override;
    bool IsViewingItem() const override;
};

}  // namespace Quarn::UI
