#pragma once

#include "ui/itemlist/AbstractItemListLikeUI.h"

namespace Quarn::UI::ItemList {

// A shop's row: beside its title, a detail button that reports the row's node id.
class ShopItemLikeNodeUI final : public AbstractGeneralItemLikeNodeUI {
  public:
    Engine::Handle<Engine::Object> detailButton;
    Engine::Signal<int> OnDetailAction;

    // With enableButton the detail button shows; otherwise it keeps the template's state.
    void ObserveDetailButton(std::function<void(int)> callback, bool enableButton);
    void OnDetailButton();
};

// A shop's list window: every row has a detail button, whose tap the owner hears as ItemDetailAction.
class ShopItemListLikeUI final : public AbstractItemListLikeUI {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/ItemList/Shop/ShopItemListLikeCanvas";
    static constexpr const char* NodePrefabPath = "Prefabs/UI/ItemList/Shop/ShopItemLikeNode";
    static void RegisterTemplate();

    Engine::Signal<int> ItemDetailAction;

    using AbstractItemListLikeUI::AddNode;
    int AddNode(std::string nodeTitle, NodePtr nodeModel, std::optional<glm::vec4> textColor,
                std::optional<std::string> icon) override;

  private:
    void OnDetail(int nodeID);
};

}  // namespace Quarn::UI::ItemList
