/*
 * Announces a got item with a small panel that rises, plays a sound, fades and removes itself.
 * PopUpItemNameGen gathers name, icon, rarity and count; Generate has the prefab loaded and fills
 * the made object through PopUpItemNameUI::Init. From then on the component needs no caller: its
 * Start places the panel, runs the tweens and sets the time of its own destruction.
 */
#include "ui/labels/PopUpItemName.h"

#include <algorithm>
#include <memory>

#include "app/sound/SEPlayer.h"
#include "items/ItemDictExtractService.h"
#include "items/ItemNodeTextColor.h"
#include "items/ItemUtil.h"
#include "online/dlc/ContentPrefabLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/InventoryCounterUI.h"

using Engine::Object;

namespace Quarn::UI {

glm::vec4 RarityColor::GetItemNameColor(int rarity) {
    return ItemNodeTextColor::GetColor(rarity);
}

void JustDestroy::DoDestroy() {
    Object::Destroy(Owner());
}

PopUpItemNameGen::PopUpItemNameGen(const Quarn::Item::Item::ItemInfo& itemInfo)
    : _rarity(itemInfo.rarity),
      _itemName(Quarn::Item::ItemNameTranslator::Translate(itemInfo.name)),
      _icon(Quarn::Item::ItemIconLoader(itemInfo).Load()),
      _itemNum(itemInfo.num) {}

std::string PopUpItemNameGen::GenItemNameWithItemNum() const {
    // A count of 1 or less shows the bare name; three of "Herb" give "Herb * 3".
    return _itemNum <= 1 ? _itemName : Engine::FormatText("{0} * {1}", _itemName, _itemNum);
}

void PopUpItemNameGen::Generate() {
    // The callback owns a copy, so it can run after the generator, often a temporary, is gone.
    auto self = std::make_shared<const PopUpItemNameGen>(*this);
    QuarnDLC::ContentPrefabLoader::LoadPrefab("PopUpItemName", [self](Object& made) {
        if (auto* ui = made.GetComponentInChildren<PopUpItemNameUI>(true))
            ui->Init(self->GenItemNameWithItemNum(), self->_icon, self->_rarity);
    });
}

void PopUpItemNameUI::Init(const std::string& itemName, const std::optional<Engine::Sprite>& icon, int rarity) {
    SetItemName(itemName);
    SetItemIcon(icon);
    SetTextColor(RarityColor::GetItemNameColor(rarity));
}

void PopUpItemNameUI::SetItemName(const std::string& itemName) {
    if (itemNameText) itemNameText->SetText(itemName);
}

void PopUpItemNameUI::SetTextColor(const glm::vec4& c) {
    if (itemNameText) itemNameText->SetColor(c);
}

void PopUpItemNameUI::SetItemIcon(const std::optional<Engine::Sprite>& icon) {
    if (!itemImage) return;
    if (icon) {
        itemImage->SetSprite(icon);
        return;
    }
    // An image without a sprite would show as a plain box, so it is made fully transparent.
    Engine::Log::Warning("No Icon Sprite");
    itemImage->SetColor({1, 1, 1, 0});
}

void PopUpItemNameUI::Start() {
    Object& self = Owner();
    Object* rising = panel ? panel.Get() : &self;
    auto& w = Engine::Ui::Widget::Of(*rising);
    if (InventoryCounterUI* counter = InventoryCounterUI::Instance()) {
        // Over the inventory's count, wherever the HUD has put it, running right so that it stays on screen.
        const auto at = Engine::Ui::Widget::Of(counter->Owner()).CanvasRect();
        w.SetAnchors({0, 0}, {0, 0});
        w.SetPivot({0, 0});
        // With the counter at x = 10, y = 40 and 80 high, the panel's lower left corner lands at
        // (24, 120): kEdge wins over the 10, and the height is added to y.
        w.SetAnchoredPosition({std::max(kEdge, at.x), at.y + at.h});
    } else {
        Engine::Log::Warning("インベントリボタンの位置が不明: InventoryCountUIをもつオブジェクトがありません");
    }
    // It rises from just above where it stands.
    const glm::vec2 rest = w.AnchoredPosition();
    // The tween holds a handle, since the panel may be destroyed while it runs. For a resting
    // height of 120 it moves y from 70 to 120 in one second and leaves x as it finds it.
    Engine::Handle<Object> h(*rising);
    Engine::Tweens::Float(rising, rest.y - kRiseFrom, rest.y, 1, [h](float y) {
        if (h) Engine::Ui::Widget::Of(*h).SetAnchoredPosition({Engine::Ui::Widget::Of(*h).AnchoredPosition().x, y});
    }).OnComplete([this] {
        // One second of rising, two of waiting and one of fading end at about four seconds, within
        // kLifeSec. Lengthen any of them and kLifeSec must grow too, or the panel vanishes before
        // it has faded.
        for (Object* part : {itemNameText ? &itemNameText->Owner() : nullptr, itemImage ? &itemImage->Owner() : nullptr,
                             backgroundImage ? &backgroundImage->Owner() : nullptr})
            if (part) Engine::Tweens::Fade(*part, 0, 1).SetDelay(2);
    });
    Object::Destroy(self, kLifeSec);
    Quarn::Sound::SEPlayer::PlayRare3Sound();
}

}  // namespace Quarn::UI
