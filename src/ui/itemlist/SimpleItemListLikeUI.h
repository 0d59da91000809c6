#pragma once

#include "ui/itemlist/AbstractItemListLikeUI.h"

namespace Quarn::UI::ItemList {

// The plain list window, shared by whoever needs to pick among a few nodes (the gem removal list).
class SimpleItemListLikeUI final : public AbstractItemListLikeUI {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/ItemList/General/GeneralItemListLikeCanvas";
    static constexpr const char* NodePrefabPath = "Prefabs/UI/ItemList/General/GeneralItemLikeNode";
    static constexpr const char* NumInputPrefabPath = "Prefabs/UI/ItemList/General/SimpleNumInputNode";
    // The plain list, its row and its stepper.
    static void RegisterTemplate();
};

// The plain stepper.
class SimpleNumInputNodeUI final : public AbstractNumInputNodeUI {};

// Points a freshly built list window at its own title, OK button and rows.
void WireListTemplate(Engine::Object& window, AbstractItemListLikeUI& list, const char* nodePrefab,
                      const char* numInputPrefab);

}  // namespace Quarn::UI::ItemList
