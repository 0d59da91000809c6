#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/ItemNodeTextColor.h"
#include "items/merchant/NPCInventoryManager.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class IVCanvas;

// The merchant's shop: the player buys a merchant's goods for gold or sells what the bag holds, one row per good,
// selecting rows, watching the running balance and pressing the trade button. The window lives with its scene; an
// opener configures it with Init and then shows it, showing builds the list, closing only hides it.
class ShopUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/ShopCanvas";
    static constexpr const char* kNodePath = "Prefabs/UI/ShopItemNode";
    // Rows appear one after another, this many seconds apart.
    static constexpr double kNodeInterval = 0.05;
    // The name of a good of rarity 0 (the merchant's everyday wares), and of rare (4) and very rare (5) goods: the
    // rarity palette's orange, blue and magenta.
    static constexpr glm::vec4 orangeC = ItemNodeTextColor::Orange;
    static constexpr glm::vec4 kRarity5Color = ItemNodeTextColor::Magenta;
    static constexpr glm::vec4 kRarity4Color = ItemNodeTextColor::Blue;
    static constexpr glm::vec4 kBuySelectedTint{0.0f, 1.0f, 0.377f, 1.0f};
    static constexpr glm::vec4 kSellSelectedTint{1, 0, 0, 1};

    using ItemInfo = Quarn::Item::Item::ItemInfo;
    using ItemFilter = std::function<bool(const ItemInfo&)>;
    using NPCPlace = NPCInventoryManager::NPCPlace;

    // ---- set by the template ----
    Engine::Handle<Engine::Object> itemGrid;
    std::string itemNode = kNodePath;
    Engine::Handle<Engine::Object> tradeButton;
    Engine::Handle<Engine::Object> balanceText;
    // What the player carries, under the balance: the map's purse is hidden behind the window.
    Engine::Handle<Engine::Object> purseText;
    Engine::Handle<Engine::Object> titleText;
    Engine::Handle<Engine::Object> notEnoughMoneyObj;

    // Called before the window is shown. Without a database the merchant's stock is in the inventory database.
    // Fixed goods are never taken from a stock table, so they must be offered without limit.
    void Init(bool isBuy, NPCPlace npcPlace, const std::optional<std::string>& dbFullPath, std::int64_t npcID,
              std::int32_t npcSeed, ItemFilter itemFilter,
              const std::optional<std::vector<std::string>>& fixedSellingItemJsonList, float priceRate,
              bool canBuyInfinity);

    // Shows a configured window; one already open builds its list again.
    static void Show(Engine::Object& canvas) {
        canvas.SetActive(false);
        canvas.SetActive(true);
    }

    // The shared mode: buying or selling, kept across windows and scenes.
    static bool BuyMode() { return buyMode; }
    static bool SellMode() { return sellMode; }

    // ---- the rows ----
    // The running balance after a row was selected (+price) or deselected (-price).
    void UpdateBalance(int price);
    void RequestDetailWindow(int nodeID);

    // ---- controls ----
    void TradeButton();
    void OnCloseButton();
    void SwitchMode();

    // ---- what the window shows ----
    int Balance() const { return balance; }
    float PriceRate() const { return priceRate; }
    const std::string& DBFullPath() const { return dbFullPath; }
    std::int64_t NPCID() const { return npcID; }
    std::int32_t NPCSeed() const { return npcSeed; }
    NPCPlace Place() const { return npcPlace; }
    bool CanBuyInfinity() const { return canBuyInfinity; }
    // The rows now standing, in list order.
    std::vector<Engine::Object*> Nodes() const;
    // Whether rows are still being added.
    bool IsBuilding() const { return building_; }

    // A weapon's extras after its name: its attack, then each attribute's sprite and value. A missing key ends the
    // extras where they stand.
    static std::string WeaponExtras(const Quarn::Item::ItemDict& dict);
    static std::string AttributeSpriteTag(std::string_view attribute);
    // The text colour of a row by rarity; nothing keeps the template's.
    static std::optional<glm::vec4> RarityColor(int rarity);

    static inline bool buyMode = false;
    static inline bool sellMode = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void StartBuying();
    void StartSelling();
    void StartBuilder(Engine::Routine routine);
    Engine::Routine GenBuyItemNodes();
    Engine::Routine GenSellItemNodes();
    Engine::Routine CloseInventoryAfterLook(Engine::Handle<IVCanvas> iv);
    void ResetItemNodes();
    Engine::Object* AddItemNode(int id, int price, std::string text, const std::optional<glm::vec4>& color,
                                const std::optional<std::string>& iconPath);
    void DellItems(const std::vector<int>& idList);
    void SetTitle(const char* titleTerm, const char* tradeTerm, bool setTradeText);
    void Buy();
    void Sell();

    int balance = 0;
    float priceRate = 1.0f;
    std::vector<Engine::Handle<Engine::Object>> nodeObjList;
    std::vector<std::string> sellingItemJsonList;
    std::vector<std::string> sellingItemIDList;
    std::optional<std::vector<std::string>> fixedSellingItemJsonList;
    std::int64_t npcID = 0;
    std::int32_t npcSeed = 0;
    std::string dbFullPath;
    bool canBuyInfinity = false;
    NPCPlace npcPlace = NPCPlace::map;
    ItemFilter iFilter;
    std::optional<Engine::RoutineId> builder_;
    bool configured = false;
    bool building_ = false;
};

// One row of the shop: a good to buy or an item to sell, with the price of one piece.
class ShopItemNode final : public Engine::Component {
  public:
    // The stock row in buy mode (the list position for fixed goods), the storage row in sell mode.
    int ID() const { return id; }
    void SetID(int value) { id = value; }
    int Price() const { return price; }
    void SetPrice(int value) { price = value; }
    bool Selected() const { return selected; }
    // Buy mode: the good's item JSON.
    const std::string& Good() const { return good; }
    void SetGood(std::string json) { good = std::move(json); }

    void ClickItem();
    void OnDetailButton();

  private:
    ShopUI* Shop();

    int id = 0;
    bool selected = false;
    int price = 0;
    std::string good;
    std::optional<glm::vec4> baseColor;
    Engine::Handle<ShopUI> shopUI;
};

// Registers the shop window and its row.
void RegisterShopWindow();
