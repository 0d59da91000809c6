#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/bot/Player.h"
#include "tools/bot/Screen.h"
#include "tools/bot/Sight.h"

namespace Bot {

// A row of a shop or of the list of things to sell, as "Healing Leaf 30G" or "Ration (10)  10G": the name, the count
// in brackets (1 without) and the price in gold at its end. A weapon's row keeps its figures after the name.
struct Ware {
    std::string name;
    int count = 1;
    int price = 0;
};

// Nothing for a row that shows no price.
std::optional<Ware> ReadWare(std::string_view text);

// A row that shows no price, as the bag's ("Lockpick (25)", "Chest seed"): the name and the count, 1 without.
Ware ReadRow(std::string_view text);

// The fullness, out of 1000, that a food gives a hungry player: a ration a tenth, a dish whatever the stomach lacks
// (three quarters of it, from hungry); nothing for what is no food.
std::optional<int> Fills(std::string_view name);

// The gold the map's panel shows, first of its figures.
std::optional<int> MoneyShown(const Screen& s);

// What the player carries that the trade is for: the food in the bag, and the gold.
struct Larder {
    int rations = 0;
    int dishes = 0;
    int money = 0;
    int Fullness() const;
};

// What a purchase is for: the fullness the bag lacks, crop seeds, a device for the farm, and the wood and stone that
// make a campfire at the workbench.
struct Wants {
    int fullness = 0;
    bool seeds = false;
    bool device = false;
    int wood = 0;
    int stone = 0;
    bool cooking = false;  // the mushrooms and leaves of the campfire's dishes
};

// Of a shop's wares, the rows worth buying with that much gold, in the order to tap them: food, best filling for
// its price first, until the fullness wanted is in the bag; then seeds, a device and its materials, and what the
// campfire cooks from, while the gold lasts. Indices into `wares`.
std::vector<std::size_t> ChooseWares(const std::vector<Ware>& wares, int money, Wants wants);

// How many of a row's things the bag can spare: all of what the player never uses, what it uses beyond the few it
// keeps, none of the rest.
int SpareOf(const Ware& ware);

// Of the rows of the list of things to sell, those the bag can spare: the weapons weaker than the strongest few
// (the one in the hand is not on the list) and the things the player never uses, such as chest seeds and the
// potion that unlearns skills. Indices into `rows`.
std::vector<std::size_t> ChooseSpares(const std::vector<std::string>& rows, int weaponsKept);

// Trade with merchants: the travelling merchants of the map, whose talk window opens at a tap, and the merchant by
// the first dungeon's entrance, who talks. What the bag can spare is sold, then food bought for the gold, and seeds
// and a device for the farm once the food is bought.
class Merchant {
  public:
    explicit Merchant(Player& player) : player_(player) {}

    // Whether the merchant seen there is worth a walk: past the first gate, where the way is not held up by it, not
    // traded with yet, and the bag short of food or crowded.
    bool Worth(const Spot& at, int level, const Larder& larder, bool crowded) const;
    // With a campfire to cook at, the mushrooms and leaves of its dishes are bought too.
    void SetCooking(bool cooking) { cooking_ = cooking; }
    // A weapon is bought too that strikes the blue dragon's wings a tenth harder than this (none at 0); whether one
    // was, since this was last asked.
    void SetWeaponWanted(int blow) { weaponBlow_ = blow; }
    bool TakeWeaponBought() { return std::exchange(weaponBought_, false); }
    // Whether the travelling merchant's talk window is open.
    static bool Talking(const Screen& s);
    // With the talk window open: sells, buys and closes it; the larder is what the bag holds after.
    void TradeOnMap(const Spot& at, Larder& larder);
    // In the first dungeon, its merchant at hand: the sale, rations and seeds, once a visit. True when it talked.
    bool TradeInDungeon(const Screen& s, Larder& larder);
    bool TradedInDungeon() const { return tradedInDungeon_; }
    // Whether the bag is short of food and the gold buys a few meals' worth from the dungeon's merchant, whose
    // supplies never run out.
    static bool WantsToBuyFood(const Larder& larder);
    void LeftDungeon() {
        tradedInDungeon_ = false;
        walksToDungeonMerchant_ = 0;
    }

  private:
    // With the list of things to sell open: the spare ones sold, a row at a time, down the list; in a shop that sells
    // `oneAtATime`, a stack's units each alone.
    int SellSpares(bool oneAtATime);
    // With a shop open: what is worth it bought; its window closed. Whether it offered seeds.
    bool Buy(Larder& larder, bool wantsSeeds);
    // A merchant's words are tapped through to the choice that shows, which is taken; false when none came.
    bool Answer(std::string_view choice);
    void TapThroughWords(int looks);

    Player& player_;
    std::vector<Spot> traded_;
    std::set<std::string> refused_;  // what the merchant's list would not sell, by row
    bool tradedInDungeon_ = false;
    int walksToDungeonMerchant_ = 0;
    bool boughtSeeds_ = false;
    bool boughtDevice_ = false;
    bool cooking_ = false;
    int weaponBlow_ = 0;
    bool weaponBought_ = false;
    int woodWanted_ = 6;  // a campfire's, as the workbench asks
    int stoneWanted_ = 4;
    int sold_ = 0;
};

}  // namespace Bot
