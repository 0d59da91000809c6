#include "ui/IVCanvas.h"

#include <algorithm>
#include <cctype>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "app/config/ScreenLayers.h"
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
#include "items/artifacts/GoldGenerator.h"
#include "items/artifacts/UsableArtifacts.h"
#include "items/chests/TreasureChestItem.h"
#include "items/detail/ItemDetailGenerator.h"
#include "items/generation/RingUtility.h"
#include "items/kinds/ConquestItemService.h"
#include "items/kinds/DungeonEscapeItem.h"
#include "items/kinds/GeneralItemUseService.h"
#include "items/kinds/ItemPack.h"
#include "items/kinds/MagickMap.h"
#include "items/kinds/Potion.h"
#include "items/kinds/SmokeScreen.h"
#include "items/kinds/Torch.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"  // the model view holds one
#include "platform/render/TextureLoader.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollView.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "player/activity/PlayerActivityState.h"
#include "ui/UIManager.h"
#include "ui/inventory/ScrollInventory.h"
#include "ui/itemviewer/ItemPreview.h"
#include "ui/itemviewer/ItemViewerLootPresenter.h"
#include "ui/weaponslot/WeaponSlotSelectUI.h"
#include "windows/put/PutItemUI.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;
using Mode = G::ItemWindowButtonMode;
using Quarn::Item::Item;
using Quarn::UI::ScrollInventory;

namespace {

// An artifact's detail shades from corner to corner by its tier; the first artifact seen opens its guide page.
void ShowArtifactTier(Ui::Label& detail, const Item::ItemInfo& itemInfo) {
    detail.ClearGradient();
    if (itemInfo.rarity != Quarn::ArtifactUtil::Rarity) return;
    if (auto* tutorials = PlayerActivityManager::Instance())
        tutorials->TryTutorial(PlayerActivityManager::Tutorial::artifact, "artifact");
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

Engine::Handle<IVCanvas> gInstance;

// The filter grid under the list: six buttons a row, two rows, and a third in a dungeon for what was gathered there.
constexpr int kFilterColumns = 6;
constexpr float kFilterCellWidth = 160;
constexpr float kFilterCellHeight = 132;
constexpr float kFilterGap = 12;
constexpr float kFilterBottom = 32;

float FilterGridHeight(int rows) {
    return static_cast<float>(rows) * kFilterCellHeight + static_cast<float>(rows - 1) * kFilterGap;
}

// One filter button under the list: its icon above a short caption.
Build::Node FilterButton(const char* name, const char* icon, const char* term, void (ScrollInventory::*filter)()) {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::SecondaryButton(name, "")
        .Preferred(160, 132)
        .After([](Object& o) {
            // The caption sits under the icon instead of across the button.
            Ui::Widget::Of(*o.Find("Text")).Stretch(4, 6, 4, 84);
        })
        .Child(Build::Image("Icon")
                   .Sprite(Quarn::Item::ItemIconLoader(std::string("Icons/") + icon).Load().value_or(Engine::Sprite{}))
                   .Size(64, 64)
                   .Dock(Ui::Align::Top, 14)
                   .PassPointers())
        .After([term, filter, &theme](Object& o) {
            auto* label = o.Find("Text")->GetComponent<Ui::Label>();
            label->SetTerm(term);
            label->SetFontSize(28);
            label->SetColor(theme.Color("parchment"));
            o.GetComponent<Ui::Button>()->Clicked.Add([filter] {
                if (auto* canvas = IVCanvas::Instance())
                    if (auto* list = canvas->List()) (list->*filter)();
            });
        });
}

void RegisterListScreen() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(
        IVCanvas::kTemplatePath,
        Build::Empty("IVCanvas")
            .With([](Object& o) {
                auto& canvas = o.AddComponent<Ui::Canvas>();
                canvas.SetSortOrder(Quarn::Layer::kInventoryList);
                canvas.SetBlocksBelow(true);
            })
            .Children({
                Build::Image("ivBackGround").Color("slateDark").Stretch(),
                Build::Row("Header")
                    .Box(theme.titleBar)
                    .Padding(Ui::Padding{32, 12, 16, 12})
                    .Fit(false, false)
                    .Anchors({0, 1}, {1, 1})
                    .Pivot({0.5f, 1})
                    .Size(-48, 128)
                    .Position(0, -24)
                    .Children({
                        Build::Image("BagIcon")
                            .Sprite(Quarn::Item::ItemIconLoader("Icons/backpack").Load().value_or(Engine::Sprite{}))
                            .Size(72, 72),
                        Build::Label("Title")
                            .Term("inventory/title")
                            .Style(theme.title)
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                        Build::Label("InventoryCount")
                            .Color("parchmentDim")
                            .Align(Ui::Align::Right)
                            .Wrap(false)
                            .PreferredWidth(220),
                        Build::CloseButton("IVCloseButton").OnClick(&IVCanvas::OnIVCloseButton),
                    }),
                Build::ScrollView("ivScrollView", Build::Empty("Rows"))
                    .Stretch(24, kFilterBottom + FilterGridHeight(2) + 28, 24, 24 + 128 + 16),
                Build::Grid("belowButtons")
                    .Columns(kFilterColumns)
                    .Cell(kFilterCellWidth, kFilterCellHeight)
                    .Spacing(kFilterGap)
                    .Anchors({0, 0}, {1, 0})
                    .Pivot({0.5f, 0})
                    .Size(-48, FilterGridHeight(2))
                    .Position(0, kFilterBottom)
                    .Children({
                        FilterButton("AllButton", "filter_all", "inventory/all", &ScrollInventory::OnAllSelectButton),
                        FilterButton("WeaponButton", "sword", "inventory/weapon",
                                     &ScrollInventory::OnWeaponSelectButton),
                        FilterButton("RingButton", "filter_ring", "inventory/ring",
                                     &ScrollInventory::OnRingSelectButton),
                        FilterButton("PotionButton", "potion", "inventory/potion", &ScrollInventory::OnPotionButton),
                        FilterButton("FoodButton", "apple", "inventory/food", &ScrollInventory::OnFoodSelectButton),
                        FilterButton("AgricultureButton", "seed", "inventory/agriculture",
                                     &ScrollInventory::OnAgricultureButton),
                        FilterButton("MaterialButton", "filter_material", "inventory/material",
                                     &ScrollInventory::OnMaterialSelectButton),
                        FilterButton("UpgradeButton", "filter_upgrade", "inventory/upgrade",
                                     &ScrollInventory::OnWeaponUpgradeItemButton),
                        FilterButton("ToolButton", "filter_tool", "inventory/tool", &ScrollInventory::OnToolButton),
                        FilterButton("PuttableButton", "filter_puttable", "inventory/puttable",
                                     &ScrollInventory::OnPuttableItemButton),
                        FilterButton("EtcButton", "filter_etc", "inventory/etc", &ScrollInventory::OnEtcItemButton),
                        FilterButton("ArtifactButton", "filter_artifact", "inventory/artifact",
                                     &ScrollInventory::OnArtifactButton),
                        // Only in a dungeon, where it lists what the dungeon's bag holds (placed by OnEnable).
                        FilterButton("dungeonButton", "filter_dungeon", "inventory/dungeon",
                                     &ScrollInventory::OnDungeonButton),
                    }),
            })
            .After([](Object& o) {
                o.Find("ivScrollView")->AddComponent<ScrollInventory>();
                o.AddComponent<IVCanvas>();
            }));
}

void RegisterItemWindow() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(
        IVCanvas::kItemWindowPath,
        Build::Window("ItemWindowCanvas")
            .SortOrder(Quarn::Layer::kItemWindow)
            .PanelSize(960, 0)
            .Title("")
            .Closable([](Object&) {
                if (auto* canvas = IVCanvas::Instance()) canvas->CloseItemWindow(true);
            })
            .Children({
                Build::Image("PreviewFrame")
                    .Box(Ui::BoxStyle{theme.Color("slate"), theme.Color("goldDark"), 4, theme.cornerRadius})
                    .PreferredHeight(640)
                    .Children({
                        Build::Empty("item3DImage").Stretch(8, 8, 8, 8),
                        Build::Image("item2DImage").Size(360, 360).Dock(Ui::Align::Center).PassPointers(),
                        Build::Label("DragHint")
                            .Term("inventory/drag_to_turn")
                            .Style(theme.caption)
                            .Align(Ui::Align::Right)
                            .Dock(Ui::Align::BottomRight, 20)
                            .Size(600, 40),
                    }),
                Build::ScrollView(
                    "itemInfoWindow",
                    Build::Column()
                        .Padding(Ui::Padding{24, 24, 16, 16})
                        .StretchChildren()
                        .Child(Build::Label("itemDetailText").Rich(true).LineSpacing(1.2f).Align(Ui::Align::TopLeft)))
                    .PreferredHeight(440),
                Build::Row("Buttons")
                    .Spacing(theme.spacing)
                    .Fit(false, true)
                    .Children({
                        Build::SecondaryButton("TweetButton", "")
                            .Term("ItemBtn/share")
                            .Icon(Engine::LoadIconSprite("share", 64))
                            .PreferredWidth(210),
                        Build::Button("PutButton", "").Term("ItemBtn/put_here").Flexible(1, 0).PreferredWidth(0),
                        Build::SecondaryButton("itemWindowButtonA", "").Flexible(1, 0).PreferredWidth(0),
                        Build::Button("itemWindowButtonB", "").Flexible(1, 0).PreferredWidth(0),
                    }),
            })
            .After([](Object& o) {
                for (const char* name : {"itemWindowButtonA", "itemWindowButtonB"}) {
                    Object* b = o.FindDeep(name);
                    auto& button = b->AddComponent<ItemWindowButton>();
                    b->GetComponent<Ui::Button>()->Clicked.Add([&button] { button.Click(); });
                }
                auto* title = o.FindDeep("Title")->GetComponent<Ui::Label>();
                title->SetRichText(true);
                title->SetWrap(true);
                // A rare weapon's two-line name shrinks into the title bar.
                title->SetOverflow(Ui::Overflow::Shrink);
                o.SetActive(false);
            }));
}

// The translated name as the window and the list show it.
std::string DisplayName(const Item::ItemInfo& info) {
    if (info.type == "item_pack") return ItemPack::GetPackedItemNameFromitemInfo(info, true);
    return Item::GetTransLatedName(info.name);
}

std::string DetailText(const Item::ItemInfo& info) {
    try {
        return Quarn::Item::ItemDetailGenerator::Generate(info);
    } catch (const std::exception& e) {
        // A damaged item still shows, with what can be read of it.
        Engine::Log::Exception("describing " + info.name, e);
    }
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

void IVCanvas::RegisterTemplates() {
    ScrollInventory::RegisterTemplates();
    Quarn::UI::WeaponSlot::WeaponSlotSelectUI::RegisterTemplate();
    RegisterListScreen();
    RegisterItemWindow();
}

IVCanvas* IVCanvas::Instance() {
    if (gInstance) return gInstance.Get();
    if (auto* found = Engine::World::Get().FindObjectOfType<IVCanvas>(true))
        gInstance = Engine::Handle<IVCanvas>(*found);
    return gInstance.Get();
}

void IVCanvas::Awake() {
    gInstance = Engine::Handle<IVCanvas>(*this);
    // From now on got items wait on this screen to be taken.
    Quarn::Item::Loot::LootManager::SetPresenter(&Quarn::UI::ItemViewerLootPresenter::Get());
    MakeItemWindow();
}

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
        auto& modelView = view->AddComponent<Ui::ModelView>();
        modelView.SetResolution(1.0f);
        modelView.Dragged.Add([this](glm::vec2 delta) { OnPreviewDragged(delta); });
    }
}

void IVCanvas::OnEnable() {
    // Whatever was open beneath keeps its lock once the list closes again.
    orbitLockedBefore_ = UIManager::MapOrbitLocked();
    UIManager::LockMapOrbit(true);
    DestroyPreview();
    RefreshCount();
    PlaceFilterButtons();
}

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
    const int buttons = static_cast<int>(grid->Children().size()) - (inDungeon ? 0 : 1);
    const int rows = (buttons + kFilterColumns - 1) / kFilterColumns;
    auto& g = Ui::Widget::Of(*grid);
    g.SetSize({g.Size().x, FilterGridHeight(rows)});
    Ui::Widget::Of(*list).Stretch(24, kFilterBottom + FilterGridHeight(rows) + 28, 24, 24 + 128 + 16);
}

void IVCanvas::ShowSortFilterPanel(const char* path) {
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
        shown->SetActive(true);
    }
}

void IVCanvas::OnDisable() {
    if (itemWindow_) itemWindow_->SetActive(false);
    if (weaponSortFilter_) weaponSortFilter_->SetActive(false);
    if (ringSortFilter_) ringSortFilter_->SetActive(false);
    DestroyPreview();
    UIManager::LockMapOrbit(orbitLockedBefore_);
}

void IVCanvas::OnDestroy() {
    for (auto* panel : {&weaponSortFilter_, &ringSortFilter_})
        if (*panel) Object::Destroy(**panel);
    if (gInstance.Get() == this) Quarn::Item::Loot::LootManager::SetPresenter(nullptr);
    if (itemWindow_) Object::Destroy(*itemWindow_);
    DestroyPreview();
}

Object* IVCanvas::WindowPart(std::string_view path) const {
    if (!itemWindow_) return nullptr;
    Object* body = itemWindow_->FindDeep("Body");
    return body ? body->Find(path) : nullptr;
}

Quarn::UI::ScrollInventory* IVCanvas::List() const {
    Object* view = Owner().Find("ivScrollView");
    return view ? view->GetComponent<ScrollInventory>() : nullptr;
}

ItemWindowButton* IVCanvas::Button(std::string_view btnName) const {
    std::string lower(btnName);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const char* path = lower == "a"   ? "Buttons/itemWindowButtonA"
                       : lower == "b" ? "Buttons/itemWindowButtonB"
                                      : nullptr;
    if (!path) return nullptr;
    Object* o = WindowPart(path);
    return o ? o->GetComponent<ItemWindowButton>() : nullptr;
}

bool IVCanvas::IsViewingItem() const {
    return itemWindow_ && itemWindow_->ActiveInHierarchy();
}

void IVCanvas::RefreshCount() {
    Object* count = Owner().Find("Header/InventoryCount");
    if (!count) return;
    const int used = Storage::SumCountableItem(Storage::DefaultStoragePlace);
    const int max =
        PlayerManager::Instance() ? PlayerManager::Instance()->MaxInventory() : PlayerManager::DefaultMAXInventory;
    count->GetComponent<Ui::Label>()->SetText(std::to_string(used) + " / " + std::to_string(max));
}

void IVCanvas::SetActiveItemListUI(bool active) {
    for (const char* part : {"belowButtons", "ivBackGround", "ivScrollView", "Header"})
        if (Object* o = Owner().Find(part)) o->SetActive(active);
}

void IVCanvas::ShowItemWindow2(std::int64_t id, ItemViewerMode mode, const std::string& dbFullPath) {
    ShowItemWindow2(Item::GetOwnItemInfoByID(id, dbFullPath), mode);
}

void IVCanvas::StartShowingLootItemViewer(const Quarn::Item::ItemDict& itemDict, Quarn::Item::Loot::HowGot howGot) {
    gotItemJson_ = itemDict.dump();
    gotHowGot_ = howGot;
    ShowItemWindow2(Item::GenItemInfoFromItemDict(itemDict), ItemViewerMode::pick);
}

Quarn::Item::ItemDict IVCanvas::GotItemDict() const {
    return Quarn::Item::ItemDict::parse(gotItemJson_);
}

void IVCanvas::ShowItemWindow2(const Item::ItemInfo& itemInfo, ItemViewerMode mode) {
    // The window stands on its own above whatever asked for it: a shop or a crafting list opens it without the list,
    // which stays as it was.
    MakeItemWindow();
    if (!itemWindow_) return;
    mode_ = mode;
    shownItemInfo_ = itemInfo;
    itemWindow_->SetActive(true);
    const bool artifact = itemInfo.rarity == 100;
    const Ui::Theme& theme = Ui::Theme::Get();
    if (auto* panel = itemWindow_->Find("Panel")->GetComponent<Ui::Image>())
        panel->SetOutline(artifact ? theme.Color("goldLight") : theme.panel.outline,
                          artifact ? 6.0f : theme.panel.outlineWidth);

    // A got item must be taken or declined with the buttons.
    if (Object* close = itemWindow_->FindDeep("CloseButton")) close->SetActive(mode != ItemViewerMode::pick);
    // Items may be set down as decoration in a field that lets them stand, outside a battle.
    auto* field = Quarn::Field::FieldManager::Instance();
    const bool canPut = mode == ItemViewerMode::use && field && field->CanPutItem() && !PlayerActivityState::IsBattle();
    if (Object* put = WindowPart("Buttons/PutButton")) put->SetActive(canPut);
    if (canPut)
        if (auto* tutorials = PlayerActivityManager::Instance())
            tutorials->TryTutorial(PlayerActivityManager::Tutorial::putitem, "putitem");
    if (Object* info = WindowPart("itemInfoWindow"))
        info->GetComponent<Ui::ScrollView>()->SetVerticalNormalizedPosition(1);

    InitItemWindowButton(shownItemInfo_, mode_);

    auto* title = itemWindow_->FindDeep("Title")->GetComponent<Ui::Label>();
    title->SetText(DisplayName(itemInfo));
    auto* detail = WindowPart("itemInfoWindow/Content/itemDetailText")->GetComponent<Ui::Label>();
    detail->SetText(DetailText(itemInfo));
    detail->SetColor(theme.Color("parchment"));
    ShowArtifactTier(*detail, itemInfo);

    glm::vec4 nameColour = theme.Color("parchment");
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
    if (Object* share = WindowPart("Buttons/TweetButton"))
        share->SetActive(itemInfo.type == "weapon" || itemInfo.type == RingUtility::RingItemTypeString);
}

std::string IVCanvas::ShareText(const Item::ItemInfo& info) {
    std::string text = Utility::Translate("etc/get_tweet", true) + ": " + DisplayName(info) + "\n";
    const std::string link = G::ShareURL();
    if (!link.empty()) text += link + " ";
    return text + "#ホロミア #Hollowmere";
}

void IVCanvas::TweetItemButton() {
    StartRoutine(Utility::ShareSNS(ShareText(shownItemInfo_), ""));
}

void IVCanvas::SetItemWindowButton(std::string_view btnName, bool isActive, std::int64_t id,
                                   const std::optional<std::string>& label, G::ItemWindowButtonMode mode,
                                   ItemWindowButton::OnClickoMode onClickMode) {
    ItemWindowButton* button = Button(btnName);
    if (!button) {
        Engine::Log::Error("想定しないボタン名です:{}", btnName);
        throw std::invalid_argument("想定しないボタン名です:" + std::string(btnName));
    }
    button->SetActiveWithItemID(isActive, id);
    if (label) button->Owner().Find("Text")->GetComponent<Ui::Label>()->SetTerm(*label);
    if (mode != Mode::none) button->SetItemWindowBtnMode(mode);
    button->SetOnClickMode(onClickMode);
}

void IVCanvas::SetCallBack(std::string_view btnName, ItemWindowButton::ClickAction action) {
    if (ItemWindowButton* button = Button(btnName)) button->SetClickCallBack(std::move(action));
}

void IVCanvas::SetItemButtonsAsDisposeUseCall(ItemWindowButton::ClickAction action, std::int64_t id) {
    SetItemWindowButton("A", true, id, "ItemBtn/dispose", Mode::discard_stack, ItemWindowButton::OnClickoMode::none);
    SetItemWindowButton("B", true, id, "ItemBtn/use", Mode::noget, ItemWindowButton::OnClickoMode::none);
    SetCallBack("B", std::move(action));
}

void IVCanvas::InitItemWindowButton(const Quarn::Item::Item::ItemInfo& itemInfo, ItemViewerMode mode) {
    SetCallBack("A", {});
    SetCallBack("B", {});
    const std::int64_t id = itemInfo.id;
    using Close = ItemWindowButton::OnClickoMode;
    switch (mode) {
        case ItemViewerMode::look:
            SetItemWindowButton("A", false, id, std::nullopt, Mode::none, Close::none);
            SetItemWindowButton("B", false, id, std::nullopt, Mode::none, Close::none);
            break;
        case ItemViewerMode::pick:
            // An artifact cannot be declined.
            SetItemWindowButton("A", itemInfo.rarity != 100, id, "ItemBtn/dispose", Mode::noget, Close::none);
            SetItemWindowButton("B", true, id, "ItemBtn/take", Mode::get, Close::none);
            break;
        case ItemViewerMode::use:
            ConfigureUseButtons(itemInfo);
            if (PlayerActivityState::IsBattle())
                SetItemWindowButton("A", false, id, std::nullopt, Mode::none, Close::none);
            break;
    }
}

void IVCanvas::ConfigureUseButtons(const Quarn::Item::Item::ItemInfo& itemInfo) {
    using T = G::ItemType;
    using Close = ItemWindowButton::OnClickoMode;
    const std::int64_t id = itemInfo.id;
    const T type = Engine::ParseEnum<T>(itemInfo.type, true).value_or(T::none);
    auto a = [&](Mode mode) { SetItemWindowButton("A", true, id, "ItemBtn/dispose", mode, Close::none); };
    auto b = [&](bool shown, const char* label, Mode mode) {
        SetItemWindowButton("B", shown, id, std::string(label), mode, Close::none);
    };
    auto hideB = [&] { SetItemWindowButton("B", false, id, std::nullopt, Mode::none, Close::none); };
    // A kind whose use lives with the kind: button B runs it, then closes as asked.
    auto UseWith = [&](Mode discardMode, void (*use)(std::int64_t), Close close) {
        a(discardMode);
        SetItemWindowButton("B", true, id, "ItemBtn/use", Mode::noget, close);
        SetCallBack("B", use);
    };
    switch (type) {
        case T::seed: {
            a(Mode::discard);
            auto seedType = Item::GetFieldFromItemInfoJson(itemInfo, "seed-type");
            if (!seedType) throw std::runtime_error("seed-typeが設定されていません");
            const bool onMap = Engine::World::Get().ActiveScene().Name() == G::MapSceneName;
            auto* field = Locator::GetFieldManager();
            const bool plantable = ((*seedType == "chest" || *seedType == "house") && onMap) ||
                                   (*seedType == "crop" && field &&
                                    field->CurrentFieldType() == Quarn::Field::FieldManager::FieldType::farm);
            b(plantable, "ItemBtn/plant", Mode::seed);
            break;
        }
        case T::hp_potion:
            a(Mode::discard_stack), b(true, "ItemBtn/use", Mode::use_hp_potion);
            break;
        case T::food:
            a(Mode::discard_stack), b(true, "ItemBtn/use", Mode::use_food);
            break;
        case T::lockpick:
            a(Mode::discard_stack), hideB();
            break;
        case T::amnesia_potion:
            a(Mode::discard), b(true, "ItemBtn/use", Mode::use_amnesia_potion);
            break;
        case T::perception_potion:
            a(Mode::discard), b(true, "ItemBtn/use", Mode::use_perception_potion);
            break;
        case T::watch:
            a(Mode::discard), b(true, "ItemBtn/use", Mode::use_watch);
            break;
        case T::fertilizer: {
            a(Mode::discard);
            auto* field = Locator::GetFieldManager();
            b(field && field->CurrentFieldType() == Quarn::Field::FieldManager::FieldType::farm, "ItemBtn/use",
              Mode::fertilize);
            break;
        }
        case T::crop_checker:
            a(Mode::discard_stack), b(true, "ItemBtn/use", Mode::crop_checker);
            break;
        case T::magick_device:
        case T::storage:
        case T::device:
            a(Mode::discard), b(true, "ItemBtn/put", Mode::put_device);
            break;
        case T::ring: {
            const auto worn = Storage::GetAllEquipedItemIDs();
            if (std::ranges::count(worn, static_cast<int>(id)) > 0) {
                SetItemWindowButton("A", false, id, std::nullopt, Mode::none, Close::none);
                b(true, "ItemBtn/unequip", Mode::unequip);
            } else {
                a(Mode::discard), b(true, "ItemBtn/equip", Mode::equip);
            }
            break;
        }
        case T::weapon:
            a(Mode::discard), b(true, "ItemBtn/equip", Mode::equip);
            break;
        case T::gold_generator:
            UseWith(Mode::discard, Quarn::Item::Artifacts::GoldGenerator::Use, Close::none);
            break;
        case T::training_potion:
            UseWith(Mode::discard_stack, TrainingPotion::Use, Close::none);
            break;
        case T::revive_potion:
            UseWith(Mode::discard_stack, Quarn::Item::Artifacts::RevivePotion::Use, Close::none);
            break;
        case T::whetstone:
            UseWith(Mode::discard_stack, Quarn::Item::Artifacts::Whetstone::Use, Close::none);
            break;
        case T::item_pack:
            UseWith(Mode::discard_stack, ItemPack::Use, Close::only_close_itemwindow);
            break;
        case T::artifact_cube:
            UseWith(Mode::discard_stack, Quarn::ArtifactUtil::UseArtifactCube, Close::none);
            break;
        case T::potion:
            UseWith(Mode::discard_stack, Potion::Use, Close::none);
            break;
        case T::treasure_chest:
            UseWith(Mode::discard_stack, Quarn::Item::TreasureChestItem::Use, Close::none);
            break;
        case T::conquest:
            UseWith(Mode::discard_stack, Quarn::Item::ConquestItemService::Use, Close::none);
            break;
        case T::magick_map:
            UseWith(Mode::discard, MagickMap::Use, Close::none);
            break;
        case T::light:
            UseWith(Mode::discard_stack, Torch::Use, Close::none);
            break;
        case T::smoke:
            UseWith(Mode::discard_stack, SmokeScreen::Use, Close::none);
            break;
        case T::dungeon_escape:
            UseWith(Mode::discard_stack, DungeonEscapeItem::Use, Close::none);
            break;
        case T::general_usable:
            // A service of its own for each use.
            UseWith(
                Mode::discard_stack, [](std::int64_t itemID) { UI::GeneralItemUseService().Use(itemID); }, Close::none);
            break;
        default:
            a(Mode::discard), hideB();
            break;
    }
}

void IVCanvas::CloseItemWindow(bool withSound) {
    if (withSound) Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2);
    DestroyPreview();
    if (itemWindow_) itemWindow_->SetActive(false);
    RefreshCount();
}

void IVCanvas::OnIVCloseButton() {
    if (auto* ui = UIManager::Instance()) ui->OnCloseInventoryButton(true);
}

void IVCanvas::OnPutItemButton() {
    auto refuse = [](std::string_view term) { Utility::TransToast(term, true, std::string(SpeakerPaths::ngSE1)); };
    auto* field = Quarn::Field::FieldManager::Instance();
    if (!field || !field->CanPutItem()) return refuse("Field/cannot_put_here");
    if (field->IsDungeon() && !field->IsConquered()) return refuse("Field/cannot_put_becuase_not_conquer");
    const Item::ItemInfo info = shownItemInfo_;
    const auto equipped = Storage::GetAllEquipedItemIDs();
    if (std::ranges::count(equipped, info.id) > 0) return refuse("Field/cannot_put_equiped_item");
    if (info.rarity == 100 || info.rarity == 0) return refuse("Field/cannot_put_this_item");
    if (!field->CanPutItemAnyMore()) return refuse("Field/cannot_put_item_any_more");
    std::string model = info.modelPath;
    if (model.empty()) {
        Engine::Log::Info("no 3d model");
        model = Quarn::Field::FieldItem::NoModelItemPrefabPath;
    }
    if (auto* ui = UIManager::Instance()) ui->OnCloseInventoryButton(false);
    Quarn::Asset::PutItemPrefabLoader(model, info, [info](Object& loaded) {
        Object* window =
            Engine::Templates::Instantiate(Quarn::UI::PutItemUI::PrefabPath, Engine::World::Get().Find("Canvases"));
        if (auto* put = window ? window->GetComponent<Quarn::UI::PutItemUI>() : nullptr)
            put->Init(info, loaded, std::nullopt);
    }).TryLoad();
}

void IVCanvas::DestroyPreview() {
    if (previewRig_) Object::DestroyImmediate(*previewRig_);
    previewRig_ = {};
    if (Object* view = WindowPart("PreviewFrame/item3DImage"))
        if (auto* modelView = view->GetComponent<Ui::ModelView>()) {
            modelView->SetModel(nullptr);
            modelView->SetCamera(nullptr);
        }
}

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
        view2D->GetComponent<Ui::Image>()->SetSprite(
            Quarn::Item::ItemIconLoader(path).Load().value_or(Engine::Sprite{}));
        if (Object* hint = frame->Find("DragHint")) hint->SetActive(false);
        return;
    }
    view3D->SetActive(true);
    view2D->SetActive(false);
    if (Object* hint = frame->Find("DragHint")) hint->SetActive(true);
    Object& rig = Quarn::UI::ItemPreview::MakeRig(shownItemInfo_, params);
    previewRig_ = Engine::Handle<Object>(rig);
    modelView->SetModel(rig.Find("ItemParrent"));
    modelView->SetCamera(rig.Find("ItemCamera")->GetComponent<Engine::Camera>());
}

void IVCanvas::OnPreviewDragged(glm::vec2 delta) {
    if (!previewRig_) return;
    Quarn::UI::ItemPreview::Drag(*previewRig_, delta);
}
