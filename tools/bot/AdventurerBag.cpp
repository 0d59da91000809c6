#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/bot/Adventurer.h"
#include "tools/bot/AdventurerRules.h"
#include "tools/bot/Combiner.h"
#include "tools/bot/Tactics.h"

namespace Bot {

using namespace Rules;

namespace {

constexpr const char* kRation = "Ration";
// A dish that keeps the cold off for an hour: the blue dragon's ice world at the gate of level 19 makes the player
// cold, and each of its breaths then freezes the player for turns that the dish cuts. From the level below the gate the
// bag's last few are kept from hungry meals, and one is eaten just before the dragon is summoned.
constexpr int kWarmDishFrom = 18;
constexpr int kWarmDishesKept = 2;
// The dish's warmth lasts an hour of game time; one eaten longer ago than this is eaten again before a summons.
constexpr double kWarmFor = 3000.0;
// Rings set with the gem of the snowy peaks ward off as much cold as the dish each; a player wears two rings.
constexpr const char* kSnowWard = "Snow Ward";
constexpr int kRingsWorn = 2;
constexpr int kRingsLooked = 12;
// At the blue dragon's gate, the weapons opened for their gems.
constexpr std::size_t kWeaponsOpened = 6;
constexpr double kLookForFoodEvery = 600.0;
// What skill points buy, in this order: the strike; then health, 20 a level, which the gate bosses' heaviest blows
// call for (the blue dragon's breath takes more than a level-19 player's own); then a heal of a twentieth more of
// the health a level; then more will to strike and heal with.
constexpr const char* kSkillsToLearn[] = {kStrikeSkill, "Toughness LV.", "Heal LV.", "Strong Mind LV."};
constexpr int kSkillClasses = 6;
// With this little room left the bag is cleared of weak weapons, till it has `kRoomCleared` again; the strongest few
// stay, for when a stronger one than the hand's is found among them.
constexpr int kRoomLow = 5;
constexpr int kWeaponsKept = 3;

// A row's first line, before its figures: a ring's name, without the epithet that some have below it.
std::string FirstLine(const std::string& text) {
    return text.substr(0, std::min(text.find('\n'), text.find("<br>")));
}

// A stack's row shows its count in brackets after the name, as "Ration (10)"; a single one shows none.
int RationsIn(const std::string& text) {
    const auto open = text.find('(');
    return open == std::string::npos ? 1 : std::atoi(text.c_str() + open + 1);
}

}  // namespace

bool Adventurer::LearnSkills(const Screen& s) {
    // A level's points are spent once, on the map, with no other window open.
    if (level_ <= learnedAtLevel_ || s.Named("IVCloseButton") || s.Named("CloseButton")) return false;
    const Widget* skills = s.Named("SkillButton");
    if (!skills) return false;
    learnedAtLevel_ = level_;
    player_.Tap(*skills);
    player_.Wait(0.5);
    Screen list = player_.Look();
    // The first opening shows the page on skills.
    if (const Widget* close = list.Showing("Close")) {
        player_.Tap(*close);
        player_.Wait(0.5);
        list = player_.Look();
    }
    const Widget* learn = list.Showing("Learn skills");
    if (!learn) return true;
    player_.Tap(*learn);
    player_.Wait(0.5);
    // The window opens on one class: the others are turned to until the wanted skill's row shows. Learned to its
    // highest level, a skill has no row, and the next one wanted is looked for.
    for (const char* wanted : kSkillsToLearn) {
        for (int turns = 0; turns < kSkillClasses;) {
            const Screen window = player_.Look();
            if (window.Number("RemainSkillPointText", "Skill points: ").value_or(0) <= 0) return true;
            const Widget* row = nullptr;
            for (const Widget& w : window.widgets)
                if (w.tappable && w.text.starts_with(wanted)) row = &w;
            if (!row) {
                const Widget* next = window.Named("NextClassButton");
                if (!next) return true;
                player_.Tap(*next);
                player_.Wait(0.5);
                ++turns;
                continue;
            }
            const std::string name = row->text.substr(0, row->text.find(" LV."));
            const int level = std::atoi(row->text.c_str() + row->text.find(" LV.") + 4) + 1;
            player_.Tap(*row);
            player_.Wait(0.5);
            const Widget* yes = player_.Look().Named("LearnButton");
            if (!yes) break;
            player_.Tap(*yes);
            player_.Wait(0.5);
            // Refused, for want of the class's level: the panel stays open, and the next skill is looked for.
            if (const Widget* keep = player_.Look().Named("CloseDetailButton")) {
                player_.Tap(*keep);
                player_.Wait(0.5);
                break;
            }
            Milestone("learned " + name + " LV." + std::to_string(level));
            strikes_ = strikes_ || wanted == kStrikeSkill;
        }
    }
    // The learning window, then the list: the map's own close buttons take them on the next looks.
    return true;
}

bool Adventurer::EquipStrongest(const Screen& s) {
    // At the top of level 14 the gate's boss is a slime king, which shrugs off cuts and thrusts: the weapon that
    // bites it hardest goes into the hand, once.
    const bool slimeGate = level_ == 14 && nextExp_.value_or(1) <= 0;
    if (slimeGate && !armedForSlime_) lootTaken_ = true;
    // At the top of level 19 the blue dragon heals each turn of its ice world: a weapon whose gem curses wounds stops
    // that, and goes into the hand, once.
    const bool dragonGate = level_ == kDragonGate && nextExp_.value_or(1) <= 0;
    // A weapon bought for it is weighed with the others; from its level on the merchants are asked for one that
    // strikes harder than the one chosen.
    if (merchant_.TakeWeaponBought()) armedForDragon_ = false;
    merchant_.SetWeaponWanted(level_ == kDragonGate ? dragonBlow_ : 0);
    if (dragonGate && !armedForDragon_) lootTaken_ = true;
    // A game begun elsewhere, past the first level, with no weapon read yet: the bag is looked at for one.
    if (level_ > 1 && strength_ == 0) lootTaken_ = true;
    const bool crowded = bagRoom_ > 0 && bagCount_ > bagRoom_ - kRoomLow;
    if ((!lootTaken_ && !crowded) || player_.Seconds() < nextBagLook_) return false;
    const Widget* bag = s.Named("InventoryButton");
    if (!bag) return false;
    lootTaken_ = false;
    nextBagLook_ = player_.Seconds() + 60;
    player_.Tap(*bag);
    player_.Wait(1);
    // The weapons alone, the strongest first, in the list that the sort and filter panel leaves once closed.
    Screen list = player_.Look();
    if (const Widget* weapons = list.Showing("Weapons")) {
        player_.Tap(*weapons);
        player_.Wait(1);
        Screen panel = player_.Look();
        if (const Widget* sort = panel.Named("sortDropdown"); sort && sort->text != "Strongest first") {
            player_.Tap(*sort);
            player_.Wait(0.5);
            if (const Widget* strongest = player_.Look().Showing("Strongest first")) player_.Tap(*strongest);
            player_.Wait(0.5);
            panel = player_.Look();
        }
        if (const Widget* close = panel.Named("CloseButton")) player_.Tap(*close);
        player_.Wait(0.5);
        list = player_.Look();
    }
    if (dragonGate && !armedForDragon_) {
        armedForDragon_ = true;
        if (ArmForDragon(list)) return true;
    }
    const Widget* best = nullptr;
    int bestStrength = 0;
    int inHand = 0;
    int handStrength = 0;
    const auto measure = [slimeGate](const WeaponRow& row) { return slimeGate ? row.againstSlime : row.strength; };
    for (const Widget& w : list.widgets) {
        if (!w.tappable || w.name != "IVItemNode") continue;
        const std::optional<WeaponRow> row = ReadWeaponRow(w.text);
        if (!row) continue;
        if (row->name == weapon_) {
            inHand = std::max(inHand, measure(*row));
            handStrength = std::max(handStrength, row->strength);
        }
        if (measure(*row) > bestStrength) {
            best = &w;
            bestStrength = measure(*row);
        }
    }
    // A row out of view is no reason to take a weaker one: the hand's strength as last read stands for it. Read
    // once, it is not looked for again.
    armedForSlime_ = armedForSlime_ || slimeGate;
    if (strength_ == 0) strength_ = std::max(handStrength, 1);
    // The weapon chosen for the dragon stays in the hand at its gate.
    const bool keepForDragon = dragonGate && (dragonWeapon_ || !combineInto_.empty());
    if (best && !keepForDragon && bestStrength > (slimeGate ? inHand : std::max(inHand, strength_))) {
        const std::string name = ReadWeaponRow(best->text)->name;
        bestStrength = ReadWeaponRow(best->text)->strength;
        player_.Tap(*best);
        player_.Wait(0.5);
        if (const Widget* equip = player_.Look().Showing("Equip")) {
            player_.Tap(*equip);
            player_.Wait(0.5);
            // With more than one weapon slot, the new weapon takes the first, in the hand.
            if (const Widget* slot = player_.Look().Named("Slot0")) {
                player_.Tap(*slot);
                player_.Wait(0.5);
            }
            weapon_ = name;
            strength_ = bestStrength;
            Milestone("equipped " + name + ", strength " + std::to_string(bestStrength) +
                      (slimeGate ? ", for the slime king" : ""));
        }
    }
    WearBestRings(crowded);
    if (crowded) ThrowAwayWeakest();
    // The bag closes on the next look, with the map's own close button.
    return true;
}

void Adventurer::ThrowAwayWeakest() {
    int thrown = 0;
    // A weapon whose bane is aimed at the blue dragon stays till its gate is passed, however weak.
    std::set<std::string> spared;
    for (int tries = 0; tries < kRoomCleared * 2; ++tries) {
        Screen list = player_.Look();
        ReadStatus(list);
        if (bagCount_ <= bagRoom_ - kRoomCleared) break;
        // The weapon's discard closes the item window and opens the bag anew on everything: the weapons again.
        if (const Widget* weapons = list.Showing("Weapons")) {
            player_.Tap(*weapons);
            player_.Wait(1);
            list = player_.Look();
            if (const Widget* close = list.Named("CloseButton")) player_.Tap(*close);
            player_.Wait(0.5);
            list = player_.Look();
        }
        std::vector<std::pair<int, const Widget*>> rows;
        for (const Widget& w : list.widgets) {
            if (!w.tappable || w.name != "IVItemNode") continue;
            if (const std::optional<WeaponRow> row = ReadWeaponRow(w.text)) rows.emplace_back(row->strength, &w);
        }
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // The weakest row in view, below the strongest few and weaker than the strongest, which is in the hand.
        const Widget* weakest = nullptr;
        for (std::size_t i = kWeaponsKept; i < rows.size(); ++i)
            if (rows[i].first < rows.front().first && rows[i].second->y > 0 && rows[i].second->y < 900 &&
                !spared.contains(rows[i].second->text))
                weakest = rows[i].second;
        if (!weakest) break;
        const std::string name = ReadWeaponRow(weakest->text)->name;
        if (name == weapon_) break;
        const std::string row = weakest->text;
        player_.Tap(*weakest);
        player_.Wait(0.5);
        const Screen window = player_.Look();
        std::vector<std::string> texts;
        for (const Widget& w : window.widgets) texts.push_back(w.text);
        if (level_ <= kDragonGate && ReadWeaponGems(texts).dragonBane) {
            spared.insert(row);
            if (const Widget* close = window.Named("CloseButton")) player_.Tap(*close);
            player_.Wait(0.5);
            continue;
        }
        const Widget* discard = window.Showing("Discard");
        if (!discard) break;
        player_.Tap(*discard);
        player_.Wait(1);
        ++thrown;
    }
    if (thrown == 0) return;
    ReadStatus(player_.Look());
    Milestone("threw away " + std::to_string(thrown) + " weak weapons; the bag holds " + std::to_string(bagCount_) +
              " of " + std::to_string(bagRoom_));
}

std::vector<Widget> Adventurer::FoodRows() {
    if (const Widget* bag = player_.Look().Named("InventoryButton")) {
        player_.Tap(*bag);
        player_.Wait(1);
    }
    if (const Widget* food = player_.Look().Named("FoodButton")) {
        player_.Tap(*food);
        player_.Wait(0.5);
    }
    return player_.Look().Rows("IVItemNode");
}

bool Adventurer::UseRow(const Widget& row) {
    player_.Tap(row);
    player_.Wait(0.5);
    const Widget* use = player_.Look().Showing("Use");
    if (!use) return false;
    player_.Tap(*use);
    player_.Wait(1);
    return true;
}

bool Adventurer::Eat(const Screen& s) {
    // The panel shows one effect at a time and changes it every two seconds: hunger is noted when it shows, though
    // not just after a meal, while the line still shows what it showed before.
    if (player_.Seconds() > fedAt_ + 5.0)
        for (const Widget& w : s.widgets)
            if (w.name == "EffectName" && w.text == "Hunger") hungry_ = true;
    // With none left, the bag is looked at again now and then, for rations that fights dropped.
    if (hungry_ && !rationsLeft_ && player_.Seconds() > fedAt_ + kLookForFoodEvery) rationsLeft_ = true;
    if (!hungry_ || !rationsLeft_) return false;
    // The bag's food, and the row of what is eaten: a dish, which fills the stomach at once, before the rations.
    auto rations = [this](bool dishes = false) -> std::optional<Widget> {
        std::optional<Widget> ration;
        for (const Widget& w : FoodRows()) {
            if (w.text.starts_with(kRation)) ration = w;
            const std::string name = w.text.substr(0, w.text.find(" ("));
            // The warm dish is kept for the dragon but for what the bag holds beyond a few; past its gate, eaten.
            if (name == kWarmDish && level_ >= kWarmDishFrom && level_ <= kDragonGate &&
                RationsIn(w.text) <= kWarmDishesKept)
                continue;
            if (dishes && !w.text.starts_with(kRation) && Fills(name)) return w;
        }
        return ration;
    };
    if (!s.Named("InventoryButton")) return false;
    const std::optional<Widget> row = rations(true);
    // A bag that did not open, or whose list was still filling, shows no rows though it holds rations: looked at
    // again, a few times, before the food is taken for gone (and rations bought that the bag had no room for).
    constexpr int kFoodLooks = 3;
    if (!row && ++foodLooks_ < kFoodLooks) return true;
    foodLooks_ = 0;
    if (!row) {
        // The house's shops sell them: a sleep there, and a look at its shops.
        rationsLeft_ = false;
        rations_ = 0;
        fedAt_ = player_.Seconds();
        wantsSleep_ = true;
        Milestone("hungry, with no rations left");
        return true;
    }
    const int before = RationsIn(row->text);
    // Eaten, rations fill the stomach, as many as it takes; the bag closes.
    if (!UseRow(*row)) return true;
    hungry_ = false;
    fedAt_ = player_.Seconds();
    if (!row->text.starts_with(kRation)) {
        larder_.dishes = std::max(0, larder_.dishes - 1);
        Milestone("hungry: ate a dish, " + row->text.substr(0, row->text.find(" (")));
        return true;
    }
    const std::optional<Widget> left = rations();
    rations_ = left ? RationsIn(left->text) : 0;
    Milestone("hungry: ate " + std::to_string(before - rations_) + " rations, " + std::to_string(rations_) + " left");
    // The bag closes on the next look, with the map's own close button.
    return true;
}

bool Adventurer::WarmUp() {
    // Not warm already, and the bag not looked at for the dish lately.
    if (player_.Seconds() < warmAt_ + kWarmFor || player_.Seconds() < nextWarmLook_) return false;
    nextWarmLook_ = player_.Seconds() + kLookForFoodEvery;
    // The notebook closes, and the bag opens on its food.
    if (const Widget* close = player_.Look().Named("CloseButton")) {
        player_.Tap(*close);
        player_.Wait(0.5);
    }
    if (!player_.Look().Named("InventoryButton")) return false;
    std::optional<Widget> dish;
    for (const Widget& w : FoodRows())
        if (w.text.starts_with(kWarmDish)) dish = w;
    if (!dish || !UseRow(*dish)) return true;
    // It fills the stomach too.
    hungry_ = false;
    fedAt_ = warmAt_ = player_.Seconds();
    nextWarmLook_ = 0.0;
    larder_.dishes = std::max(0, larder_.dishes - 1);
    Milestone(std::string("ate a ") + kWarmDish + " against the dragon's cold, " +
              std::to_string(RationsIn(dish->text) - 1) + " left");
    // The bag closes on the next look, with the map's own close button.
    return true;
}

bool Adventurer::WearWarmRings(const Screen& s) {
    // From the level below the blue dragon's gate to the gate, now and then, until two rings that ward off the snow
    // are worn.
    const auto worn = [this] { return static_cast<int>(warmRings_.size()); };
    if (level_ < kWarmDishFrom || level_ > kDragonGate || worn() >= kRingsWorn || player_.Seconds() < nextRingLook_)
        return false;
    if (!s.Named("InventoryButton")) return false;
    nextRingLook_ = player_.Seconds() + kLookForFoodEvery;
    // A ring's gems show in its window alone: each ring in view is opened once a look, worn when it wards off the
    // snow, taken off when it does not and takes a ring's place. Wearing one closes the bag: it opens again.
    std::set<std::string> opened;
    for (int tries = 0; tries < kRingsLooked && worn() < kRingsWorn; ++tries) {
        if (const Widget* bag = player_.Look().Named("InventoryButton")) {
            player_.Tap(*bag);
            player_.Wait(1);
        }
        std::optional<Widget> next;
        for (const SeenRing& r : RingList())
            if (!opened.contains(FirstLine(r.widget.text))) {
                next = r.widget;
                break;
            }
        if (!next) break;
        // A ring's row shows its name on the first line, and a worn one's row may change below it.
        const std::string name = FirstLine(next->text);
        opened.insert(name);
        player_.Tap(*next);
        player_.Wait(0.5);
        const Screen ring = player_.Look();
        const bool warm = ring.Saying(kSnowWard) != nullptr;
        if (const Widget* wear = ring.Showing("Equip"); wear && warm) {
            player_.Tap(*wear);
            player_.Wait(1);
            if (!player_.Look().Saying("cannot") && warmRings_.insert(name).second)
                Milestone("wore a ring with a gem that wards off the snow: " + name);
        } else if (const Widget* off = ring.Showing("Unequip"); off && !warm) {
            player_.Tap(*off);
            player_.Wait(1);
        } else if (ring.Showing("Unequip") && warm) {
            warmRings_.insert(name);
        }
        // The ring's window, when it stays open, then the bag.
        for (const char* button : {"CloseButton", "IVCloseButton"})
            if (const Widget* close = player_.Look().Named(button)) {
                player_.Tap(*close);
                player_.Wait(0.5);
            }
    }
    // The bag closes on the next look, with the map's own close button.
    return true;
}

bool Adventurer::ArmForDragon(const Screen& list) {
    // The weapons whose blows on the dragon's wings would be hardest, by their rows, each opened for its gems: the
    // one that fells the dragon in the fewest turns, gems and all, goes into the hand. With stones at hand that it
    // takes, the combiner sets them first: it takes only a weapon out of the hand, so the best of the others (by its
    // gems as they are) holds the hand meanwhile, and the house is gone to.
    struct Candidate {
        Widget widget;
        WeaponRow row;
        WeaponGems gems;
        int blow = 0;
        int turns = 0;
        std::vector<std::string> stones;  // what the combiner would set into it
    };
    std::vector<std::pair<int, Widget>> rows;
    for (const Widget& w : list.widgets)
        if (const auto row = ReadWeaponRow(w.text); w.tappable && w.name == "IVItemNode" && w.y > 0 && w.y < 700 && row)
            rows.emplace_back(DragonBlow(*row, {}), w);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (rows.size() > kWeaponsOpened) rows.resize(kWeaponsOpened);
    std::vector<Candidate> candidates;
    for (const auto& [rowBlow, w] : rows) {
        player_.Tap(w);
        player_.Wait(0.5);
        const Screen window = player_.Look();
        std::vector<std::string> texts;
        for (const Widget& t : window.widgets) texts.push_back(t.text);
        Candidate c{w, *ReadWeaponRow(w.text), ReadWeaponGems(texts), 0, 0, {}};
        c.blow = DragonBlow(c.row, c.gems);
        c.turns = DragonTurns(c.blow, c.gems.curse);
        std::fprintf(stderr, "bot: %s strikes the blue dragon's wings for %d, %d turns\n", c.row.name.c_str(), c.blow,
                     c.turns);
        candidates.push_back(c);
        if (const Widget* close = window.Named("CloseButton")) {
            player_.Tap(*close);
            player_.Wait(0.5);
        }
    }
    if (candidates.empty()) return false;
    const auto fewest = [](const Candidate& a, const Candidate& b) { return a.turns < b.turns; };
    Candidate chosen = *std::min_element(candidates.begin(), candidates.end(), fewest);
    // With the stones at hand set, but into a weapon that the combiner once failed to take.
    for (Candidate c : candidates) {
        if (combineFailed_.contains(c.row.name)) continue;
        const WeaponGems after = WithStones(c.gems, stonesAtHand_, &c.stones);
        if (c.stones.empty()) continue;
        c.gems = after;
        c.blow = DragonBlow(c.row, after);
        c.turns = DragonTurns(c.blow, after.curse);
        if (c.turns < chosen.turns) chosen = c;
    }
    combineInto_.clear();
    stonesToSet_.clear();
    Candidate held = chosen;
    if (!chosen.stones.empty()) {
        combineInto_ = chosen.row.name;
        stonesToSet_ = chosen.stones;
        std::vector<Candidate> others;
        for (const Candidate& c : candidates)
            if (c.row.name != chosen.row.name) others.push_back(c);
        if (others.empty()) {
            combineInto_.clear();
            stonesToSet_.clear();
            chosen = *std::min_element(candidates.begin(), candidates.end(), fewest);
            held = chosen;
        } else {
            held = *std::min_element(others.begin(), others.end(), fewest);
            wantsSleep_ = true;
            std::string stones;
            for (const std::string& stone : stonesToSet_) stones += (stones.empty() ? "" : ", ") + stone;
            Milestone("readies " + chosen.row.name + " for the blue dragon at the mana combiner (" + stones + "): " +
                      std::to_string(chosen.blow) + " a blow on its wings then, " + std::to_string(chosen.turns) +
                      " turns by its reckoning; " + held.row.name + " holds the hand meanwhile");
        }
    }
    dragonBlow_ = held.blow;
    dragonWeapon_ = combineInto_.empty();
    cursesWounds_ = held.gems.curse;
    const std::string told = ", strength " + std::to_string(held.row.strength) +
                             ", for the blue dragon: " + std::to_string(held.blow) + " a blow on its wings" +
                             (held.gems.curse ? ", a gem that curses wounds" : "") + ", " + std::to_string(held.turns) +
                             " turns by its reckoning";
    if (held.row.name == weapon_) {
        Milestone("kept " + held.row.name + told);
        return false;
    }
    player_.Tap(held.widget);
    player_.Wait(0.5);
    const Widget* equip = player_.Look().Showing("Equip");
    if (!equip) return false;
    player_.Tap(*equip);
    player_.Wait(0.5);
    if (const Widget* slot = player_.Look().Named("Slot0")) {
        player_.Tap(*slot);
        player_.Wait(0.5);
    }
    weapon_ = held.row.name;
    strength_ = held.row.strength;
    Milestone("equipped " + held.row.name + told);
    return true;
}

}  // namespace Bot
