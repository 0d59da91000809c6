#include "tools/bot/Merchant.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "tools/bot/Combiner.h"
#include "tools/bot/Field.h"
#include "tools/bot/Journal.h"
#include "tools/bot/Sight.h"
#include "tools/bot/Tactics.h"

namespace Bot {
namespace {

// The map's merchants are visited past the first gate.
constexpr int kFirstLevel = 5;
constexpr int kRationFills = 100;
constexpr int kDishFills = 750;
constexpr const char* kDishes[] = {"Soup of Patience", "Tatolaruka's Platter", "Sage's Pie", "Hot Pot-au-feu"};
// What the campfire's dishes and rations are cooked from.
constexpr const char* kIngredients[] = {"Styptic Mushroom", "Healing Leaf",   "Strange Mushroom",   "Spicy Mushroom",
                                        "Ancient Moss",     "Healing Flower", "Monster Fish Scale", "Hide"};
// The device a merchant may carry that cooks in the farm.
constexpr const char* kDevices[] = {"Campfire"};
// What the bot never uses and a merchant pays well for: chest seeds, the potion that unlearns skills, the farm's
// crops and gems.
constexpr const char* kSpares[] = {"Chest seed", "Potion of Forgetting", "Carrot", "Watermelon", "Broccoli", "Corn",
                                   "Sunflower", "Pumpkin",
                                   // and what the farm, the map and the workbench give that it has no use for
                                   "Crop Checker", "Growth Fertilizer", "Bounty Fertilizer", "Quality Fertilizer",
                                   "Otherworld Tome", "Recipe Book", "Naming Quill", "Paddler's Elixir",
                                   // the campfire's scroll, whose recipe the workbench shows without it
                                   "Recipe: Campfire"};
constexpr const char* kSpareStarts = "Gem of ";
// But for the gems that the mana combiner sets into the weapon: against the cold of the blue dragon's ice world, and
// for its weapon's blows and the curse on its wounds.
constexpr const char* kGemsKept[] = {"Gem of the Snowy Peaks", "Gem of Might", "Gem of Festering", "Gem of Keen Eyes",
                                     "Gem of the Deep Cut"};
// Of what it uses, as many as it keeps: the potions for the bosses' fights, the lockpicks for locked chests, and
// rations for some days (past level 20 the chests and drops give more than it eats). The chests give more than it
// uses, and a bag full of them takes no drops.
struct Kept {
    const char* name;
    int count;
};
constexpr Kept kKept[] = {{"Healing Potion", 10}, {"Lockpick", 5}, {"Ration", 30}};
// Food enough for a few meals: the bag is filled up to this much fullness when the gold allows.
constexpr int kFullnessWanted = 2400;
// The dungeon's merchant sells rations at twice the map's price: a trip there is worth this many.
constexpr int kDungeonRationPrice = 150;
constexpr int kDungeonRationsAtLeast = 4;
constexpr int kAsksForSeeds = 4;
// The drag that scrolls a list by most of its height.
constexpr int kListTop = 300;
constexpr int kListBottom = 700;
constexpr int kMostDrags = 12;
constexpr int kWeaponsKept = 3;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    return s;
}

}  // namespace

int SpareOf(const Ware& w) {
    if (std::find(std::begin(kSpares), std::end(kSpares), w.name) != std::end(kSpares) ||
        (w.name.starts_with(kSpareStarts) &&
         std::find(std::begin(kGemsKept), std::end(kGemsKept), w.name) == std::end(kGemsKept)))
        return w.count;
    for (const Kept& kept : kKept)
        if (w.name == kept.name) return std::max(0, w.count - kept.count);
    return 0;
}

namespace {

// A row's thing and its count, as "Ration (10)  10G" shows them; what is left of a stack after a sale shows no price.
std::pair<std::string, int> RowThing(std::string_view text) {
    const Ware ware = ReadWare(text).value_or(ReadRow(text));
    return {ware.name, ware.count};
}

// The rows of the open list that can be tapped, between its title and its button at the foot.
std::vector<const Widget*> Rows(const Screen& s, std::string_view rowName, std::string_view foot) {
    const Widget* button = s.Named(foot);
    std::vector<const Widget*> rows;
    for (const Widget& w : s.widgets)
        if (w.tappable && w.name == rowName && (!button || w.y < button->y - 20) && w.y > 120) rows.push_back(&w);
    return rows;
}

std::optional<int> Purse(const Screen& s) {
    return s.Number("PurseText", "Purse: ");
}

// A shop just opened fills its rows over a few frames: looked at until they show, scrolled to the top of its list
// when it opens where a longer list left it.
Screen ShopShown(Player& player) {
    Screen s = player.Look();
    for (int i = 0; i < 4 && Rows(s, "ShopItemNode", "TradeButton").empty(); ++i) {
        if (i >= 2) player.Drag(270, kListTop, 270, kListBottom);
        player.Wait(0.5);
        s = player.Look();
    }
    return s;
}

}  // namespace

Ware ReadRow(std::string_view text) {
    std::string_view name = Trim(text);
    int count = 1;
    if (name.ends_with(')'))
        if (const auto open = name.rfind(" ("); open != std::string_view::npos) {
            count = std::max(1, std::atoi(std::string(name.substr(open + 2)).c_str()));
            name = Trim(name.substr(0, open));
        }
    return {std::string(name), count, 0};
}

std::optional<Ware> ReadWare(std::string_view text) {
    text = Trim(text);
    const auto space = text.rfind(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view price = text.substr(space + 1);
    if (price.size() < 2 || price.back() != 'G') return std::nullopt;
    for (char c : price.substr(0, price.size() - 1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    Ware ware;
    ware.price = std::atoi(std::string(price).c_str());
    std::string_view name = text.substr(0, space);
    if (const auto stats = name.find("<color="); stats != std::string_view::npos) name = name.substr(0, stats);
    name = Trim(name);
    if (name.ends_with(')')) {
        if (const auto open = name.rfind(" ("); open != std::string_view::npos) {
            ware.count = std::max(1, std::atoi(std::string(name.substr(open + 2)).c_str()));
            name = Trim(name.substr(0, open));
        }
    }
    if (name.empty()) return std::nullopt;
    ware.name = std::string(name);
    return ware;
}

std::optional<int> Fills(std::string_view name) {
    if (name == "Ration") return kRationFills;
    if (std::find(std::begin(kDishes), std::end(kDishes), name) != std::end(kDishes)) return kDishFills;
    return std::nullopt;
}

std::optional<int> MoneyShown(const Screen& s) {
    bool afterMoney = false;
    for (const Widget& w : s.widgets) {
        if (w.name == "Money") afterMoney = true;
        if (afterMoney && w.name == "Value") return std::atoi(w.text.c_str());
    }
    return std::nullopt;
}

int Larder::Fullness() const {
    return rations * kRationFills + dishes * kDishFills;
}

std::vector<std::size_t> ChooseWares(const std::vector<Ware>& wares, int money, Wants wants) {
    std::vector<std::size_t> food;
    for (std::size_t i = 0; i < wares.size(); ++i)
        if (Fills(wares[i].name) && wares[i].price > 0) food.push_back(i);
    // The most fullness for the gold first: a dish fills a hungry stomach for about what five rations cost.
    std::stable_sort(food.begin(), food.end(), [&](std::size_t a, std::size_t b) {
        return *Fills(wares[a].name) * wares[b].price > *Fills(wares[b].name) * wares[a].price;
    });
    std::vector<std::size_t> chosen;
    for (std::size_t i : food) {
        if (wants.fullness <= 0) break;
        if (wares[i].price > money) continue;
        chosen.push_back(i);
        money -= wares[i].price;
        wants.fullness -= *Fills(wares[i].name);
    }
    for (std::size_t i = 0; i < wares.size(); ++i) {
        const Ware& w = wares[i];
        const bool seed = wants.seeds && w.name.ends_with(" seeds");
        const bool device =
            wants.device && std::find(std::begin(kDevices), std::end(kDevices), w.name) != std::end(kDevices);
        if ((!seed && !device) || w.price > money) continue;
        chosen.push_back(i);
        money -= w.price;
        if (device) wants.device = false;
    }
    // Without a device to buy, the materials of one to make.
    for (std::size_t i = 0; i < wares.size() && wants.device; ++i) {
        const Ware& w = wares[i];
        int& wanted = w.name == "Wood" ? wants.wood : wants.stone;
        if ((w.name != "Wood" && w.name != "Stone") || wanted <= 0 || w.price > money) continue;
        chosen.push_back(i);
        money -= w.price;
        --wanted;
    }
    for (std::size_t i = 0; i < wares.size() && wants.cooking; ++i) {
        const Ware& w = wares[i];
        if (std::find(std::begin(kIngredients), std::end(kIngredients), w.name) == std::end(kIngredients) ||
            w.price > money)
            continue;
        chosen.push_back(i);
        money -= w.price;
    }
    return chosen;
}

std::vector<std::size_t> ChooseSpares(const std::vector<std::string>& rows, int weaponsKept) {
    std::vector<int> strengths;
    for (const std::string& row : rows)
        if (const auto weapon = ReadWeaponRow(row)) strengths.push_back(weapon->strength);
    std::sort(strengths.begin(), strengths.end(), std::greater<>());
    // Weaker than the strongest few; with no more than those, none goes.
    const int kept = strengths.size() > static_cast<std::size_t>(weaponsKept)
                         ? strengths[static_cast<std::size_t>(weaponsKept) - 1]
                         : 0;
    std::vector<std::size_t> spares;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const auto weapon = ReadWeaponRow(rows[i])) {
            if (weapon->strength < kept) spares.push_back(i);
            continue;
        }
        if (const auto ware = ReadWare(rows[i]); ware && SpareOf(*ware) > 0) spares.push_back(i);
    }
    return spares;
}

bool Merchant::Worth(const Spot& at, int level, const Larder& larder, bool crowded) const {
    if (level < kFirstLevel) return false;
    for (const Spot& done : traded_)
        if (Between(done, at) < kSameThing) return false;
    return crowded || larder.Fullness() < kFullnessWanted / 2;
}

bool Merchant::Talking(const Screen& s) {
    return s.Named("BuyButton") && s.Named("SellButton") && s.Saying("Travelling Merchant");
}

void Merchant::TradeOnMap(const Spot& at, Larder& larder) {
    traded_.push_back(at);
    if (traded_.size() > 64) traded_.erase(traded_.begin());
    const int soldBefore = sold_;
    if (const Widget* sell = player_.Look().Named("SellButton")) {
        player_.Tap(*sell);
        player_.Wait(1);
        SellSpares(false);
        if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
        player_.Wait(0.5);
    }
    const Larder before = larder;
    if (const Widget* buy = player_.Look().Named("BuyButton")) {
        player_.Tap(*buy);
        player_.Wait(1);
        Buy(larder, false);
    }
    if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
    player_.Wait(0.5);
    if (const auto money = MoneyShown(player_.Look())) larder.money = *money;
    std::string what;
    if (sold_ > soldBefore) what += "sold " + std::to_string(sold_ - soldBefore) + " spare things";
    const int rations = larder.rations - before.rations;
    const int dishes = larder.dishes - before.dishes;
    if (rations > 0 || dishes > 0)
        what += std::string(what.empty() ? "" : ", ") + "bought " + std::to_string(rations) + " rations and " +
                std::to_string(dishes) + " dishes";
    if (!what.empty())
        Milestone(player_,
                  "traded with a travelling merchant: " + what + "; " + std::to_string(larder.money) + " gold left");
}

int Merchant::SellSpares(bool oneAtATime) {
    // The travelling merchant's list raises a stack's count under its row; the dungeon merchant's shop sells one of
    // a stack a purchase.
    const std::string_view rowName = oneAtATime ? "ShopItemNode" : "GeneralItemNode";
    const std::string_view foot = oneAtATime ? "TradeButton" : "okButton";
    // A row is known again by its name, whose count goes down as a stack is sold, or a weapon's by all it shows.
    auto key = [](const std::string& text) {
        if (ReadWeaponRow(text)) return text;
        const auto ware = ReadWare(text);
        return ware ? ware->name : text;
    };
    // The whole list first, scrolled through, for the strongest weapons among all of it.
    std::vector<std::string> all;
    int drags = 0;
    for (; drags < kMostDrags; ++drags) {
        const Screen s = player_.Look();
        bool fresh = false;
        for (const Widget* row : Rows(s, rowName, foot))
            if (std::find(all.begin(), all.end(), row->text) == all.end()) {
                all.push_back(row->text);
                fresh = true;
            }
        if (!fresh) {
            // Nothing yet: the list may still be being filled, a moment more.
            if (!all.empty() || drags >= 2) break;
            player_.Wait(1);
            continue;
        }
        player_.Drag(270, kListBottom, 270, kListTop);
        player_.Wait(0.5);
    }
    // Back to the top, where the list is read again, and where the dungeon merchant's shop, which the list shares,
    // shows its goods next.
    for (int i = 0; i <= drags; ++i) player_.Drag(270, kListTop, 270, kListBottom);
    player_.Wait(0.5);
    std::vector<std::string> spares;
    for (std::size_t i : ChooseSpares(all, kWeaponsKept))
        if (!refused_.contains(key(all[i]))) spares.push_back(key(all[i]));
    if (spares.empty()) return 0;
    // Then down it again, each spare row sold as it shows: a stack whole.
    int sold = 0;
    std::vector<std::string> seen;
    for (int tries = 0; tries < 8 * kMostDrags && !spares.empty(); ++tries) {
        const Screen s = player_.Look();
        const std::vector<const Widget*> rows = Rows(s, rowName, foot);
        const Widget* row = nullptr;
        for (const Widget* w : rows)
            if (std::find(spares.begin(), spares.end(), key(w->text)) != spares.end()) {
                row = w;
                break;
            }
        if (!row) {
            std::vector<std::string> shown;
            for (const Widget* w : rows) shown.push_back(w->text);
            if (shown == seen) break;  // the foot of the list
            seen = shown;
            player_.Drag(270, kListBottom, 270, kListTop);
            player_.Wait(0.5);
            continue;
        }
        // A list still gliding from the last drag would move the row from under the tap: it is tapped once it
        // stands where it stood a moment before.
        const int shownAt = row->y;
        const std::string text = row->text;
        player_.Wait(0.5);
        const Screen still = player_.Look();
        const std::vector<const Widget*> stillRows = Rows(still, rowName, foot);
        const auto moved =
            std::find_if(stillRows.begin(), stillRows.end(), [&](const Widget* w) { return w->text == text; });
        if (moved == stillRows.end() || (*moved)->y != shownAt) continue;
        row = *moved;
        const Ware ware = ReadWare(text).value_or(Ware{});
        const int spare = ReadWeaponRow(text) ? 1 : SpareOf(ware);
        player_.Tap(*row);
        player_.Wait(0.3);
        const int units = oneAtATime ? 1 : spare;
        // The count's buttons show by the row chosen, beside it or under it.
        for (int more = 1; more < units; ++more) {
            const Screen chosen = player_.Look();

            const Widget* plus = nullptr;
            for (const Widget& w : chosen.widgets)
                if (w.tappable && w.name == "PlusButton" && std::abs(w.y - row->y) < 100 &&
                    (!plus || std::abs(w.y - row->y) < std::abs(plus->y - row->y)))
                    plus = &w;
            if (!plus) break;
            player_.Tap(*plus);
        }
        const Widget* ok = player_.Look().Named(foot);
        if (!ok) break;
        player_.Tap(*ok);
        player_.Wait(0.5);
        // What went is what the row lost, as its count shows, or the whole row; a row that shows as it did was not
        // sold (the merchant takes no such thing), and it is not offered again.
        int went = units;
        if (!oneAtATime) {
            const std::vector<const Widget*> after = Rows(player_.Look(), rowName, foot);
            const auto left = std::find_if(after.begin(), after.end(), [&](const Widget* w) {
                return w->text == text || (!ReadWeaponRow(text) && RowThing(w->text).first == ware.name);
            });
            went = left == after.end() ? ware.count : ware.count - RowThing((*left)->text).second;
            if (went <= 0) {
                refused_.insert(key(text));
                spares.erase(std::find(spares.begin(), spares.end(), key(text)));
                continue;
            }
        }
        if (units >= spare) spares.erase(std::find(spares.begin(), spares.end(), key(text)));
        sold += went;
    }
    sold_ += sold;
    return sold;
}

bool Merchant::Buy(Larder& larder, bool wantsSeeds) {
    const Screen shop = ShopShown(player_);
    const std::optional<int> purse = Purse(shop);
    std::vector<Ware> wares;
    std::vector<const Widget*> rows;
    for (const Widget* row : Rows(shop, "ShopItemNode", "TradeButton"))
        if (auto ware = ReadWare(row->text)) {
            wares.push_back(*ware);
            rows.push_back(row);
        }
    if (purse) larder.money = *purse;
    const bool seedsOffered =
        std::any_of(wares.begin(), wares.end(), [](const Ware& w) { return w.name.ends_with(" seeds"); });
    std::vector<std::size_t> chosen = ChooseWares(wares, larder.money,
                                                  {kFullnessWanted - larder.Fullness(), wantsSeeds,
                                                   !boughtDevice_ && !cooking_, woodWanted_, stoneWanted_, cooking_});
    // With the gold left, a weapon for the blue dragon.
    int gold = larder.money;
    for (std::size_t i : chosen) gold -= wares[i].price;
    std::vector<std::string> texts;
    for (const Widget* row : rows) texts.push_back(row->text);
    if (const auto weapon = ChooseDragonWeapon(texts, gold, weaponBlow_)) chosen.push_back(*weapon);
    if (chosen.empty()) {
        if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
        player_.Wait(0.5);
        return seedsOffered;
    }
    for (std::size_t i : chosen) player_.Tap(*rows[i]);
    if (const Widget* trade = player_.Look().Named("TradeButton")) {
        player_.Tap(*trade);
        player_.Wait(1);
    }
    // Paid for as the purse shows: what it lost is what was bought.
    const Screen after = player_.Look();
    const std::optional<int> left = Purse(after);
    int spent = 0;
    for (std::size_t i : chosen) spent += wares[i].price;
    if (left && purse && *purse - *left == spent) {
        larder.money = *left;
        for (std::size_t i : chosen) {
            const Ware& w = wares[i];
            if (ReadWeaponRow(rows[i]->text)) {
                Milestone(player_, "bought " + w.name + " from a merchant, for the blue dragon");
                weaponBought_ = true;
                weaponBlow_ = 0;
            } else if (w.name == "Ration")
                ++larder.rations;
            else if (Fills(w.name))
                ++larder.dishes;
            else if (w.name == "Wood")
                --woodWanted_;
            else if (w.name == "Stone")
                --stoneWanted_;
            else if (w.name.ends_with(" seeds")) {
                if (!boughtSeeds_) Milestone(player_, "bought " + w.name + " from a merchant");
                boughtSeeds_ = true;
            } else if (std::find(std::begin(kDevices), std::end(kDevices), w.name) != std::end(kDevices)) {
                if (!boughtDevice_) Milestone(player_, "bought a device from a merchant: " + w.name);
                boughtDevice_ = true;
            }
        }
    }
    if (const Widget* close = after.Named("CloseButton")) player_.Tap(*close);
    player_.Wait(0.5);
    return seedsOffered;
}

void Merchant::TapThroughWords(int looks) {
    for (int i = 0; i < looks; ++i) {
        const Screen s = player_.Look();
        const Widget* area = s.Named("ClickArea");
        if (!area || !s.options.empty()) return;
        // A line still being written is waited for: a tap that goes on from it opens what follows, which a tap
        // meant for the words must not reach.
        if (!s.talking) {
            player_.Wait(0.5);
            continue;
        }
        player_.Tap(*area);
        player_.Wait(1);
    }
}

bool Merchant::Answer(std::string_view choice) {
    std::optional<int> seenAt;
    for (int i = 0; i < 16; ++i) {
        const Screen s = player_.Look();
        if (!s.options.empty()) {
            const Widget* option = s.Showing(choice);
            if (!option) return false;
            // The choices slide in over the words' tapping place: the wanted one is tapped once it stands still.
            if (seenAt != option->y) {
                seenAt = option->y;
                player_.Wait(0.5);
                continue;
            }
            player_.Tap(*option);
            player_.Wait(1);
            return true;
        }
        if (!s.Named("ClickArea")) {
            player_.Wait(0.5);
            continue;
        }
        TapThroughWords(1);
    }
    return false;
}

bool Merchant::WantsToBuyFood(const Larder& larder) {
    return larder.Fullness() < kFullnessWanted / 2 && larder.money >= kDungeonRationsAtLeast * kDungeonRationPrice;
}

bool Merchant::TradeInDungeon(const Screen& s, Larder& larder) {
    if (tradedInDungeon_) return false;
    const Thing* merchant = Nearest(s, "DungeonMerchant");
    if (!merchant) return false;
    if (!Reachable(*merchant) && ++walksToDungeonMerchant_ <= 3) {
        WalkTowards(player_, *merchant);
        return true;
    }
    tradedInDungeon_ = true;
    if (!Reachable(*merchant)) return false;
    const int soldBefore = sold_;
    // Three talks: the sale, the supplies and the rarer goods from the bottom of the sack.
    // A tap on the merchant may take the floor it stands on: tried again.
    auto talk = [this](std::string_view choice) {
        for (int tries = 0; tries < 3; ++tries) {
            const Screen now = player_.Look();
            const Thing* at = Nearest(now, "DungeonMerchant");
            if (!at || !Reachable(*at)) return false;
            if (Choose(player_, *at, "interact_talk", 2)) return Answer(choice);
        }
        return false;
    };
    const Larder before = larder;
    if (talk("I have things to sell")) {
        TapThroughWords(8);
        SellSpares(true);
        if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
        player_.Wait(0.5);
        TapThroughWords(8);
    }
    if (talk("Show me your supplies")) {
        // Its supplies never run out: a ration at a time.
        while (larder.Fullness() < kFullnessWanted) {
            const Screen shop = ShopShown(player_);
            const Widget* ration = nullptr;
            for (const Widget* row : Rows(shop, "ShopItemNode", "TradeButton"))
                if (const auto ware = ReadWare(row->text); ware && ware->name == "Ration") ration = row;
            const std::optional<int> purse = Purse(shop);
            const std::optional<Ware> ware = ration ? ReadWare(ration->text) : std::nullopt;
            if (!ware || !purse || *purse < ware->price) break;
            player_.Tap(*ration);
            if (const Widget* trade = player_.Look().Named("TradeButton")) player_.Tap(*trade);
            player_.Wait(0.5);
            if (Purse(player_.Look()) != *purse - ware->price) break;
            ++larder.rations;
            larder.money = *purse - ware->price;
        }
        if (const Widget* close = player_.Look().Named("CloseButton")) player_.Tap(*close);
        player_.Wait(0.5);
        TapThroughWords(8);
    }
    // The rarer goods now and then change while the merchant talks: asked again a few times for seeds, which are
    // bought with the gold left.
    for (int ask = 0; ask < kAsksForSeeds && talk("Anything special?"); ++ask) {
        TapThroughWords(8);
        Larder fed = larder;
        fed.rations += kFullnessWanted / kRationFills;
        const bool seeds = Buy(fed, true);
        larder.money = fed.money;
        TapThroughWords(8);
        if (seeds) break;
    }
    Milestone(player_, "traded with the dungeon's merchant: sold " + std::to_string(sold_ - soldBefore) +
                           " spare things, bought " + std::to_string(larder.rations - before.rations) + " rations; " +
                           std::to_string(larder.money) + " gold left");
    return true;
}

}  // namespace Bot
