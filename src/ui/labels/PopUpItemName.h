#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/render/Painter.h"

namespace Engine::Ui {
class Image;
class Label;
}  // namespace Engine::Ui

namespace Quarn::UI {

// The colour of an item's name by its rarity: the rarity palette, white for the common ones.
class RarityColor {
  public:
    static glm::vec4 GetItemNameColor(int rarity);
};

// Removes its own object: bound to a button or the end of an animation.
class JustDestroy final : public Engine::Component {
  public:
    void DoDestroy();
};

// The short pop-up that announces a got item: it rises at the inventory button and fades.
class PopUpItemNameUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/PopUpItemName";
    static constexpr float kLifeSec = 5;
    // Canvas units it rises over its first second.
    static constexpr float kRiseFrom = 50;
    // The least room it keeps from the screen's left edge.
    static constexpr float kEdge = 24;

    // The panel that rises; the object itself is the canvas it stands on.
    Engine::Handle<Engine::Object> panel;
    Engine::Handle<Engine::Ui::Label> itemNameText;
    Engine::Handle<Engine::Ui::Image> itemImage, backgroundImage;

    void Init(const std::string& itemName, const std::optional<Engine::Sprite>& icon, int rarity);
    void SetItemName(const std::string& itemName);
    void SetTextColor(const glm::vec4& c);

  protected:
    void Start() override;

  private:
    void SetItemIcon(const std::optional<Engine::Sprite>& icon);
};

// Makes one item-name pop-up for an item.
class PopUpItemNameGen {
  public:
    PopUpItemNameGen(int rarity, std::string itemName, std::optional<Engine::Sprite> icon, int itemNum)
        : _rarity(rarity), _itemName(std::move(itemName)), _icon(std::move(icon)), _itemNum(itemNum) {}
    explicit PopUpItemNameGen(const Quarn::Item::Item::ItemInfo& itemInfo);

    void Generate();
    std::string GenItemNameWithItemNum() const;

  private:
    int _rarity;
    std::string _itemName;
    std::optional<Engine::Sprite> _icon;
    int _itemNum;
};

}  // namespace Quarn::UI
