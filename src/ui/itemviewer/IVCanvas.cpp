/*
 * Runs the inventory list screen and the item window, which is a separate object that other
 * screens can open without the list. Both other ways of showing an item end in ShowItemWindow2
 * with an ItemInfo, which stores the item and its mode before it fills the window. The share, put
 * and preview code then read that stored item instead of taking one of their own. Enabling the
 * list locks the map orbit and disabling it puts the earlier state back. The 3D preview is a rig
 * of objects in the world, torn down before another is built and whenever the window closes.
 */
#include "ui/IVCanvas.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Share.h"
#include "app/util/Utility.h"
#include "field/FieldItem.h"
#include "field/FieldManager.h"
#include "field/PutItemPrefabLoader.h"
#include "items/ItemDictExtractService.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/detail/ItemDetailGenerator.h"
#include "items/generation/RingUtility.h"
#include "items/kinds/ItemPack.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"  // the model view holds one
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Widget.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "player/activity/PlayerActivityState.h"
#include "ui/UIManager.h"
#include "ui/inventory/ScrollInventory.h"
#include "ui/itemviewer/InventoryFilterGrid.h"
#include "ui/itemviewer/ItemPreview.h"
#include "ui/itemviewer/ItemViewerLootPresenter.h"
#include "windows/put/PutItemUI.h"

namespace Ui = Engine::Ui;
using Engine::Object;
using Quarn::Item::Item;
using Quarn::UI::ScrollInventory;
using namespace Quarn::UI::InventoryFilterGrid;

namespace {

// An artifact's detail shades from corner to corner by its tier; the first artifact seen opens its guide page.
void ShowArtifactTier(Ui::Label& detail, const Item::ItemInfo& itemInfo) {
    // The label is reused from item to item, so the old gradient goes first; otherwise a weapon
    // shown after an artifact would keep the artifact's colours.
    detail.ClearGradient();
    if (itemInfo.rarity != Quarn::ArtifactUtil::Rarity) return;
    if (auto* tutorials = PlayerActivityManager::Instance())
        tutorials->TryTutorial(PlayerActivityManager::Tutorial::artifact, "artifact");
    // A name that is not a member of AF gives no value, and the detail then stays in its plain
    // colour.
    const std::optional<Quarn::ArtifactUtil::AF> af = Engine::ParseEnum<Quarn::ArtifactUtil::AF>(itemInfo.name);
    if (!af) return;
    const std::string tier = Quarn::ArtifactUtil::GetTier(*af);
    const glm::vec4 white(1.0f);
    if (tier == "1") {
        detail.SetGradient({0.47f, 1, 0.5f, 1}, {1, 0.96f, 0, 1}, {1, 0.42f, 0.93f, 1}, {0, 0.913f, 0.537f, 1});
    } else if (tier == "2" || tier == "3") {
        // The third tier wears the second's colours.
        detail.SetGradient(white, white, {1, 0.6f, 0, 1}, {1, 0.6f, 0, 1});
    } else if (tier == "4") {
        detail.SetGradient(white, white, {0.19f, 0.77f, 0.9f, 1}, {0.19f, 0.77f, 0.9f, 1});
    } else if (tier == "X") {
        detail.SetGradient(white, white, {0, 1, 0.77f, 1}, {0, 1, 0.77f, 1});
    }
}

// Set by Awake, or by the first successful search in Instance().
Engine::Handle<IVCanvas> gInstance;

// The translated name as the window and the list show it.
std::string DisplayName(const Item::ItemInfo& info) {
    // A pack is named after what it holds, so its own name is not translated here.
    if (info.type == "item_pack") return ItemPack::GetPackedItemNameFromitemInfo(info, true);
    return Item::GetTransLatedName(info.name);
}

// The generator's text is used whenever it succeeds; the rest runs only after it throws. For a
// weapon with no description, attack 12 and level 3, the fallback gives the attack term with 12,
// then a new line with the level term, a space and 3.
std::string DetailText(const Item::ItemInfo& info) {
    try {
        return Quarn::Item::ItemDetailGenerator::Generate(info);
    } catch (const std::exception& e) {
        // A damaged item still shows, with what can be read of it.
        Engine::Log::Exception("describing " + info.name, e);
    }
    // The localized description comes first, and the one stored in the item's own JSON fills in
    // when that is missing or blank.
    std::string text = Engine::Localization::Find("ItemDesc/" + info.name).value_or("");
    if (text.empty())
        if (auto description = Item::GetFieldFromItemInfoJson(info, "description")) text = *description;
    if (info.type == "weapon") {
        if (auto attack = Item::GetFieldFromItemInfoJson(info, "attack"))
            text += (text.empty() ? "" : "\n") + Utility::Translate("etc/atk", true) + *attack;
        if (auto level = Item::GetFieldFromItemInfoJson(info, "level"))
            text += "\n" + Utility::Translate("inventory/level", true) + " " + *level;
    }
    return text;
}

}  // namespace

// Can return null when no screen exists, so callers check the result before use.
IVCanvas* IVCanvas::Instance() {
    if (gInstance) return gInstance.Get();
    if (auto* found = Engine::World::Get().FindObjectOfType<IVCanvas>(true))
        gInstance = Engine::Handle<IVCanvas>(*found);
    return gInstance.Get();
}

void IVCanvas::Awake() {
    // Awake replaces whatever instance was held before, and OnDestroy compares against this handle
    // to tell whether the presenter is still its own to clear.
    gInstance = Engine::Handle<IVCanvas>(*this);
    // From now on got items wait on this screen to be taken.
    Quarn::Item::Loot::LootManager::SetPresenter(&Quarn::UI::ItemViewerLootPresenter::Get());
    MakeItemWindow();
}

// Does nothing once a window exists, so the click and drag handlers are added once per window.
// Awake calls it early, and ShowItemWindow2 calls it again in case the template was not registered
// at that time. If no window could be made, WindowPart returns null and each wiring step is
// skipped.
void IVCanvas::MakeItemWindow() {
    if (itemWindow_ || !Engine::Templates::Has(kItemWindowPath)) return;
    if (Object* window = Engine::Templates::Instantiate(kItemWindowPath)) itemWindow_ = Engine::Handle<Object>(*window);
    // The item window stands apart from this screen, so its put button is wired here.
    Engine::Handle<IVCanvas> self(*this);
    if (Object* put = WindowPart("Buttons/PutButton"))
        if (auto* button = put->GetComponent<Ui::Button>())
            button->Clicked.Add([self] {
                if (self) self->OnPutItemButton();
            });
    if (Object* share = WindowPart("Buttons/TweetButton"))
        if (auto* button = share->GetComponent<Ui::Button>())
            button->Clicked.Add([self] {
                if (self) self->TweetItemButton();
            });
    if (Object* view = WindowPart("PreviewFrame/item3DImage")) {
        // The template leaves item3DImage an empty node. Its model view is added here, and
        // ShowPreview and DestroyPreview look it up later.
        auto& modelView = view->AddComponent<Ui::ModelView>();
        modelView.SetResolution(1.0f);
        modelView.Dragged.Add([this](glm::vec2 delta) { OnPreviewDragged(delta); });
    }
}

void IVCanvas::OnEnable() {
    // Whatever was open beneath keeps its lock once the list closes again.
    orbitLockedBefore_ = UIManager::MapOrbitLocked();
    // Must come after the state is saved above; the other way round, the saved state would read as
    // locked and OnDisable would leave the map locked.
    UIManager::LockMapOrbit(true);
    DestroyPreview();
    RefreshCount();
    PlaceFilterButtons();
}

// Reads the grid's present height, so it is right only after PlaceFilterButtons has sized the
// grid. Two rows give 32 + 276 = 308, three rows give 32 + 420 = 452.
float IVCanvas::FilterGridTop() const {
    Object* grid = Owner().Find("belowButtons");
    return grid ? kFilterBottom + Ui::Widget::Of(*grid).Size().y : kFilterBottom;
}

void IVCanvas::PlaceFilterButtons() {
    Object* grid = Owner().Find("belowButtons");
    Object* dungeon = grid ? grid->Find("dungeonButton") : nullptr;
    Object* list = Owner().Find("ivScrollView");
    if (!dungeon || !list) return;
    auto* field = Locator::GetFieldManager();
    const bool inDungeon = field && field->IsDungeon();
    dungeon->SetActive(inDungeon);
    // The hidden dungeon button is still among the children, so it is taken off outside a dungeon.
    // With 13 children that leaves 12 buttons, and (12 + 5) / 6 gives 2 rows; in a dungeon all 13
    // count, and (13 + 5) / 6 gives 3.
    const int buttons = static_cast<int>(grid->Children().size()) - (inDungeon ? 0 : 1);
    const int rows = (buttons + kFilterColumns - 1) / kFilterColumns;
    auto& g = Ui::Widget::Of(*grid);
    g.SetSize({g.Size().x, FilterGridHeight(rows)});
    // The list ends 28 above the grid, at 336 for two rows or 480 for three. Its top inset of 168
    // is the header's 24 offset and 128 height plus a gap of 16.
    Ui::Widget::Of(*list).Stretch(24, kFilterBottom + FilterGridHeight(rows) + 28, 24, 24 + 128 + 16);
}

void IVCanvas::ShowSortFilterPanel(const char* path) {
    // Any path other than the weapon one is handled as the ring panel. Each panel is made on first
    // use and kept, and showing one hides the other.
    const bool weapon = std::string_view(path) == kWeaponSortFilterPath;
    auto& shown = weapon ? weaponSortFilter_ : ringSortFilter_;
    auto& other = weapon ? ringSortFilter_ : weaponSortFilter_;
    if (other) other->SetActive(false);
    if (!shown && Engine::Templates::Has(path))
        if (Object* panel = Engine::Templates::Instantiate(path)) shown = Engine::Handle<Object>(*panel);
    if (shown) {
        // Above the filter buttons, however many rows they take here.
        if (Object* panel = shown->Find("Panel")) Ui::Widget::Of(*panel).SetAnchoredPosition({0, FilterGridTop() + 24});
        // Shown again, it starts from no filter.
        shown->SetActive(false);
        // Turning it off and on again gives even a panel that was already showing a fresh enable.
        shown->SetActive(true);
    }
}

// The item window and the sort panels are not children of this screen, so they would stay visible
// if they were not hidden here.
void IVCanvas::OnDisable() {
    if (itemWindow_) itemWindow_->SetActive(false);
    if (weaponSortFilter_) weaponSortFilter_->SetActive(false);
    if (ringSortFilter_) ringSortFilter_->SetActive(false);
    DestroyPreview();
    UIManager::LockMapOrbit(orbitLockedBefore_);
}

void IVCanvas::OnDestroy() {
    // These panels, like the item window, were instantiated apart from this object and do not go
    // away with it, so each is destroyed by hand.
    for (auto* panel : {&weaponSortFilter_, &ringSortFilter_})
        if (*panel) Object::Destroy(**panel);
    // Only the current instance withdraws the presenter; an older screen destroyed late must not
    // take it from the newer one that has replaced it.
    if (gInstance.Get() == this) Quarn::Item::Loot::LootManager::SetPresenter(nullptr);
    if (itemWindow_) Object::Destroy(*itemWindow_);
    DestroyPreview();
}

// Paths are relative to the window's Body, such as "Buttons/PutButton". The result is null when
// the window or the part is missing. The title, the close button and the panel are looked up from
// the window itself instead.
Object* IVCanvas::WindowPart(std::string_view path) const {
    if (!itemWindow_) return nullptr;
    Object* body = itemWindow_->FindDeep("Body");
    return body ? body->Find(path) : nullptr;
}

// The list component is added to ivScrollView when the screen's template is built; null means that
// the view or its component is absent.
Quarn::UI::ScrollInventory* IVCanvas::List() const {
    Object* view = Owner().Find("ivScrollView");
    return view ? view->GetComponent<ScrollInventory>() : nullptr;
}

ItemWindowButton* IVCanvas::Button(std::string_view btnName) const {
    std::string lower(btnName);
    // Lower-casing makes "A" and "a" name the same button; any name but a or b ends in null. The
    // character is taken as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const char* path = lower == "a"   ? "Buttons/itemWindowButtonA"
                       : lower == "b" ? "Buttons/itemWindowButtonB"
                                      : nullptr;
    if (!path) return nullptr;
    Object* o = WindowPart(path);
    return o ? o->GetComponent<ItemWindowButton>() : nullptr;
}

// The window is hidden rather than destroyed on closing, so its mere existence does not mean that
// an item is in view.
bool IVCanvas::IsViewingItem() const {
    return itemWindow_ && itemWindow_->ActiveInHierarchy();
}

void IVCanvas::RefreshCount() {
    Object* count = Owner().Find("Header/InventoryCount");
    if (!count) return;
    const int used = Storage::SumCountableItem(Storage::DefaultStoragePlace);
    // Before a PlayerManager exists the default limit stands in. With 12 items used and a limit of
    // 50 the header reads "12 / 50".
    const int max =
        PlayerManager::Instance() ? PlayerManager::Instance()->MaxInventory() : PlayerManager::DefaultMAXInventory;
    count->GetComponent<Ui::Label>()->SetText(std::to_string(used) + " / " + std::to_string(max));
}

// Switches the visible parts and leaves the screen object itself active, so OnDisable does not
// run: the orbit lock and an open item window stay as they are.
void IVCanvas::SetActiveItemListUI(bool active) {
    for (const char* part : {"belowButtons", "ivBackGround", "ivScrollView", "Header"})
        if (Object* o = Owner().Find(part)) o->SetActive(active);
}

// Looks the item up by id in the given database, then takes the common path below.
void IVCanvas::ShowItemWindow2(std::int64_t id, ItemViewerMode mode, const std::string& dbFullPath) {
    ShowItemWindow2(Item::GetOwnItemInfoByID(id, dbFullPath), mode);
}

void IVCanvas::StartShowingLootItemViewer(const Quarn::Item::ItemDict& itemDict, Quarn::Item::Loot::HowGot howGot) {
    // The item and the way it was got are stored before the window opens, so both are in place
    // when its buttons are set up.
    gotItemJson_ = itemDict.dump();
    gotHowGot_ = howGot;
    ShowItemWindow2(Item::GenItemInfoFromItemDict(itemDict), ItemViewerMode::pick);
}

// Each call parses a new copy, so changes a caller makes to it do not reach the stored text.
// StartShowingLootItemViewer must have run before, as text that is not valid JSON makes the parse
// throw.
Quarn::Item::ItemDict IVCanvas::GotItemDict() const {
    return Quarn::Item::ItemDict::parse(gotItemJson_);
}

void IVCanvas::ShowItemWindow2(const Item::ItemInfo& itemInfo, ItemViewerMode mode) {
    // The window stands on its own above whatever asked for it: a shop or a crafting list opens it without the list,
    // which stays as it was.
    MakeItemWindow();
    if (!itemWindow_) return;
    // Stored before anything is filled in, because ShowPreview below and the share and put buttons
    // later work from these fields.
    mode_ = mode;
    shownItemInfo_ = itemInfo;
    itemWindow_->SetActive(true);
    const bool artifact = itemInfo.rarity == 100;
    const Ui::Theme& theme = Ui::Theme::Get();
    // Both outcomes set the outline, so an ordinary item shown after an artifact gets the theme's
    // thin one back.
    if (auto* panel = itemWindow_->Find("Panel")->GetComponent<Ui::Image>())
        panel->SetOutline(artifact ? theme.Color("goldLight") : theme.panel.outline,
                          artifact ? 6.0f : theme.panel.outlineWidth);

    // A got item must be taken or declined with the buttons.
    if (Object* close = itemWindow_->FindDeep("CloseButton")) close->SetActive(mode != ItemViewerMode::pick);
    // Items may be set down as decoration in a field that lets them stand, outside a battle.
    auto* field = Quarn::Field::FieldManager::Instance();
    // This decides only whether the button shows. The finer rules, such as an unconquered dungeon
    // or an equipped item, are checked on the click in OnPutItemButton, which answers with a
    // toast.
    const bool canPut = mode == ItemViewerMode::use && field && field->CanPutItem() && !PlayerActivityState::IsBattle();
    if (Object* put = WindowPart("Buttons/PutButton")) put->SetActive(canPut);
    if (canPut)
        if (auto* tutorials = PlayerActivityManager::Instance())
            tutorials->TryTutorial(PlayerActivityManager::Tutorial::putitem, "putitem");
    // The window keeps its scroll position between items, so it is reset for each one.
    if (Object* info = WindowPart("itemInfoWindow"))
        info->GetComponent<Ui::ScrollView>()->SetVerticalNormalizedPosition(1);

    // Must run before the rarity switch below, which hides button A for rarity 0 and has to have
    // the last word on it.
    InitItemWindowButton(shownItemInfo_, mode_);

    auto* title = itemWindow_->FindDeep("Title")->GetComponent<Ui::Label>();
    title->SetText(DisplayName(itemInfo));
    auto* detail = WindowPart("itemInfoWindow/Content/itemDetailText")->GetComponent<Ui::Label>();
    detail->SetText(DetailText(itemInfo));
    detail->SetColor(theme.Color("parchment"));
    ShowArtifactTier(*detail, itemInfo);

    glm::vec4 nameColour = theme.Color("parchment");
    // Rarities 4 and 5 take their colours from the inventory list, so a name looks the same in
    // both places. A rarity without a case keeps the parchment colour.
    switch (itemInfo.rarity) {
        case 5:
            nameColour = Quarn::UI::ScrollInventory::RarityTextColour(5);
            break;
        case 4:
            nameColour = Quarn::UI::ScrollInventory::RarityTextColour(4);
            break;
        case 0:
            nameColour = {1, 0.5f, 0, 1};
            // An item that is never lost cannot be thrown away.
            if (auto* a = Button("A")) a->Owner().SetActive(false);
            break;
        case 100:
            nameColour = theme.Color("goldLight");
            break;
        default:
            break;
    }
    title->SetColor(nameColour);
    ShowPreview();
    // Set for each item, as the button may be left hidden by the one before: weapons and rings can
    // be shared, other types cannot.
    if (Object* share = WindowPart("Buttons/TweetButton"))
        share->SetActive(itemInfo.type == "weapon" || itemInfo.type == RingUtility::RingItemTypeString);
}

// The first line holds the term and the item's name, the second the link and the tags. Without a
// link the tags start the second line.
std::string IVCanvas::ShareText(const Item::ItemInfo& info) {
    std::string text = Utility::Translate("etc/get_tweet", true) + ": " + DisplayName(info) + "\n";
    const std::string link = G::ShareURL();
    if (!link.empty()) text += link + " ";
    return text + "#ホロミア #Hollowmere";
}

void IVCanvas::TweetItemButton() {
    // Shares whichever item was shown last, running as a routine of this component.
    StartRoutine(Utility::ShareSNS(ShareText(shownItemInfo_), ""));
}

void IVCanvas::CloseItemWindow(bool withSound) {
    if (withSound) Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2);
    DestroyPreview();
    if (itemWindow_) itemWindow_->SetActive(false);
    // Recounted on closing, so that a change made to the storage while the window was open appears
    // in the header.
    RefreshCount();
}

void IVCanvas::OnIVCloseButton() {
    if (auto* ui = UIManager::Instance()) ui->OnCloseInventoryButton(true);
}

// The checks run in order and the first that fails ends the method with its own toast, so nothing
// is closed or loaded for an item that cannot be put down.
void IVCanvas::OnPutItemButton() {
    auto refuse = [](std::string_view term) { Utility::TransToast(term, true, std::string(SpeakerPaths::ngSE1)); };
    auto* field = Quarn::Field::FieldManager::Instance();
    if (!field || !field->CanPutItem()) return refuse("Field/cannot_put_here");
    if (field->IsDungeon() && !field->IsConquered()) return refuse("Field/cannot_put_becuase_not_conquer");
    // A copy, not a reference: the inventory is closed below and the loader's callback needs the
    // item afterwards, whatever the window shows by then.
    const Item::ItemInfo info = shownItemInfo_;
    const auto equipped = Storage::GetAllEquipedItemIDs();
    // An equipped item has to stay in the storage, so its id is looked for among the equipped
    // ones.
    if (std::ranges::count(equipped, info.id) > 0) return refuse("Field/cannot_put_equiped_item");
    if (info.rarity == 100 || info.rarity == 0) return refuse("Field/cannot_put_this_item");
    if (!field->CanPutItemAnyMore()) return refuse("Field/cannot_put_item_any_more");
    std::string model = info.modelPath;
    // An item without a model can still be put down; a stock prefab stands for it.
    if (model.empty()) {
        Engine::Log::Info("no 3d model");
        model = Quarn::Field::FieldItem::NoModelItemPrefabPath;
    }
    if (auto* ui = UIManager::Instance()) ui->OnCloseInventoryButton(false);
    // The put window is opened from the callback because it needs the loaded object. The item is
    // captured by value so that the callback does not depend on this method's locals.
    Quarn::Asset::PutItemPrefabLoader(model, info, [info](Object& loaded) {
        Object* window =
            Engine::Templates::Instantiate(Quarn::UI::PutItemUI::PrefabPath, Engine::World::Get().Find("Canvases"));
        if (auto* put = window ? window->GetComponent<Quarn::UI::PutItemUI>() : nullptr)
            put->Init(info, loaded, std::nullopt);
    }).TryLoad();
}

// Can be called with no preview present: the rig step is skipped and the view is cleared again.
// The view must let go of both pointers, since the model and the camera they point to belong to
// the destroyed rig.
void IVCanvas::DestroyPreview() {
    if (previewRig_) Object::DestroyImmediate(*previewRig_);
    previewRig_ = {};
    if (Object* view = WindowPart("PreviewFrame/item3DImage"))
        if (auto* modelView = view->GetComponent<Ui::ModelView>()) {
            modelView->SetModel(nullptr);
            modelView->SetCamera(nullptr);
        }
}

// Starts by removing the old rig, then takes one of three ways by model path: a blank path hides
// the whole frame, one beginning with "Sprite" shows a flat picture, and any other builds a 3D
// rig.
void IVCanvas::ShowPreview() {
    DestroyPreview();
    Object* frame = WindowPart("PreviewFrame");
    Object* view3D = WindowPart("PreviewFrame/item3DImage");
    Object* view2D = WindowPart("PreviewFrame/item2DImage");
    if (!frame || !view3D || !view2D) return;
    const std::string& path = shownItemInfo_.modelPath;
    if (path.empty()) {
        frame->SetActive(false);
        return;
    }
    frame->SetActive(true);
    const auto params = Quarn::UI::ItemPreview::ParamsFor(shownItemInfo_);
    auto* modelView = view3D->GetComponent<Ui::ModelView>();
    modelView->SetBackground(params.background);
    if (path.starts_with("Sprite")) {
        view3D->SetActive(false);
        view2D->SetActive(true);
        // A picture that fails to load is replaced by a blank sprite, so the previous item's
        // picture does not remain.
        view2D->GetComponent<Ui::Image>()->SetSprite(
            Quarn::Item::ItemIconLoader(path).Load().value_or(Engine::Sprite{}));
        if (Object* hint = frame->Find("DragHint")) hint->SetActive(false);
        return;
    }
    // The frame is shared by both kinds of preview, so each branch sets both views and the hint.
    view3D->SetActive(true);
    view2D->SetActive(false);
    if (Object* hint = frame->Find("DragHint")) hint->SetActive(true);
    Object& rig = Quarn::UI::ItemPreview::MakeRig(shownItemInfo_, params);
    previewRig_ = Engine::Handle<Object>(rig);
    // These names must match the ones MakeRig gives its objects, spelling included. The view gets
    // the parent that turns, not the model under it.
    modelView->SetModel(rig.Find("ItemParrent"));
    modelView->SetCamera(rig.Find("ItemCamera")->GetComponent<Engine::Camera>());
}

void IVCanvas::OnPreviewDragged(glm::vec2 delta) {
    // A flat picture or a hidden frame has no rig, and a drag then does nothing.
    if (!previewRig_) return;
    Quarn::UI::ItemPreview::Drag(*previewRig_, delta);
}
