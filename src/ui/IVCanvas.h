#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/G.h"
#include "items/Item.h"
#include "items/loot/HowGot.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "ui/itemviewer/ItemWindowButton.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
class ModelView;
}  // namespace Ui
}  // namespace Engine

namespace Quarn::UI {
class ScrollInventory;
}

// The inventory screen of a scene: the item list with its filter buttons, and the item window that opens over it for
// one item. The same window shows an owned item with its actions, a got item to take or decline, and a plain detail
// view for shops and crafting, which opens the window alone, over them, and leaves the list closed. One screen lives
// per scene; it is shown and hidden, never rebuilt.
class IVCanvas final : public Engine::Component {
  public:
    ENGINE_NESTED_ENUM(ItemViewerMode, int, use, pick, look)

    static constexpr const char* kTemplatePath = "Prefabs/UI/IVCanvas";
    static constexpr const char* kItemWindowPath = "Prefabs/UI/ItemWindowCanvas";
    static void RegisterTemplates();
    // The weapon and ring sort and filter panels, registered by the windows that own them.
    static constexpr const char* kWeaponSortFilterPath = "Prefabs/UI/WeaponSortFilterCanvas";
    static constexpr const char* kRingSortFilterPath = "Prefabs/UI/RingSortFilterCanvas";
    // Shows that panel (made on first use) and hides the other.
    void ShowSortFilterPanel(const char* path);

    // The scene's screen, found again once the cached one has gone with its scene; nothing without one.
    static IVCanvas* Instance();

    // The owned item of that storage row (an empty path: the main storage database).
    void ShowItemWindow2(std::int64_t id, ItemViewerMode mode, const std::string& dbFullPath = {});
    void ShowItemWindow2(const Quarn::Item::Item::ItemInfo& itemInfo, ItemViewerMode mode);
    // A got item, to be taken or declined. The list beneath cannot be tapped until it is.
    void StartShowingLootItemViewer(const Quarn::Item::ItemDict& itemDict,
                                    Quarn::Item::Loot::HowGot howGot = Quarn::Item::Loot::HowGot::none);
    void CloseItemWindow(bool withSound);
    void SetActiveItemListUI(bool active);

    // "A" or "B", in any case; any other name is a programming error.
    void SetItemWindowButton(std::string_view btnName, bool isActive, std::int64_t id,
                             const std::optional<std::string>& label, G::ItemWindowButtonMode mode,
                             ItemWindowButton::OnClickoMode onClickMode);
    // Other names are ignored.
    void SetCallBack(std::string_view btnName, ItemWindowButton::ClickAction action);
    void SetItemButtonsAsDisposeUseCall(ItemWindowButton::ClickAction action, std::int64_t id);

    ItemViewerMode CurrentItemViewerMode() const { return mode_; }
    const Quarn::Item::Item::ItemInfo& ShownItemInfo() const { return shownItemInfo_; }
    Engine::Object* ItemWindow() const { return itemWindow_.Get(); }
    // For a screen built by hand: the window and the mode it shows in.
    void SetItemWindow(Engine::Object* window) {
        itemWindow_ = window ? Engine::Handle<Engine::Object>(*window) : Engine::Handle<Engine::Object>();
    }
    void SetCurrentItemViewerMode(ItemViewerMode mode) { mode_ = mode; }
    bool IsViewingItem() const;
    // A got item is on view: the map's enemies wait and the loot queue holds the next one back.
    bool IsViewingGotItem() const { return IsViewingItem() && mode_ == ItemViewerMode::pick; }
    // The got item on view, as it was handed over.
    Quarn::Item::ItemDict GotItemDict() const;
    Quarn::Item::Loot::HowGot GotItemHowGot() const { return gotHowGot_; }

    Quarn::UI::ScrollInventory* List() const;
    ItemWindowButton* Button(std::string_view btnName) const;

    void OnIVCloseButton();
    void OnPutItemButton();
    // Shares a screenshot of the shown weapon or ring, with a line that names it.
    void TweetItemButton();
    static std::string ShareText(const Quarn::Item::Item::ItemInfo& info);
    // The inventory's fill in the header.
    void RefreshCount();
    // Rotates and zooms the preview: the horizontal move turns the model against it, the vertical one zooms.
    void OnPreviewDragged(glm::vec2 delta);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void MakeItemWindow();
    // Shows the dungeon's filter button only in a dungeon, and fits the list above the rows of filter buttons.
    void PlaceFilterButtons();
    float FilterGridTop() const;
    // Buttons A and B for the item in that mode, by its type; both click actions cleared first.
    void InitItemWindowButton(const Quarn::Item::Item::ItemInfo& itemInfo, ItemViewerMode mode);
    void ConfigureUseButtons(const Quarn::Item::Item::ItemInfo& itemInfo);
    void ShowPreview();
    void DestroyPreview();
    Engine::Object* WindowPart(std::string_view path) const;

    Engine::Handle<Engine::Object> itemWindow_;
    Engine::Handle<Engine::Object> previewRig_;
    Engine::Handle<Engine::Object> weaponSortFilter_;
    Engine::Handle<Engine::Object> ringSortFilter_;
    Quarn::Item::Item::ItemInfo shownItemInfo_;
    ItemViewerMode mode_ = ItemViewerMode::use;
    bool orbitLockedBefore_ = false;
    std::string gotItemJson_ = "{}";
    Quarn::Item::Loot::HowGot gotHowGot_ = Quarn::Item::Loot::HowGot::none;
};
