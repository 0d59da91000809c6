#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bot/Adventurer.h"
#include "tools/bot/Rings.h"

namespace Bot {

namespace {

// The ring slots, as the status window gives them: one below level 10, then two.
constexpr int kRingSlotsFrom = 10;
// Rows lower than this stand under the bag's category buttons.
constexpr int kListBottom = 800;
// The gem of a ring that wards off the snow, as its window names it, and the level from which such rings are kept
// for the blue dragon's ice world, however crowded the bag.
constexpr const char* kSnowWard = "Snow Ward";
constexpr int kKeepWarmRingsFrom = 15;

}  // namespace

// The rings' list of the open bag, with the sort and filter panel that comes with it closed.
std::vector<SeenRing> Adventurer::RingList() {
    if (const Widget* rings = player_.Look().Named("RingButton")) {
        player_.Tap(*rings);
        player_.Wait(1);
    }
    Screen list = player_.Look();
    if (list.Saying("Sort and filter rings")) {
        if (const Widget* close = list.Named("CloseButton")) player_.Tap(*close);
        player_.Wait(0.5);
        list = player_.Look();
    }
    std::vector<SeenRing> seen;
    for (const Widget& w : list.widgets) {
        if (!w.tappable || w.name != "IVItemNode" || w.y <= 0 || w.y >= kListBottom) continue;
        if (std::optional<RingRow> row = ReadRingRow(w.text)) seen.push_back({*row, w});
    }
    std::stable_sort(seen.begin(), seen.end(),
                     [](const SeenRing& a, const SeenRing& b) { return a.row.resistance > b.row.resistance; });
    return seen;
}

void Adventurer::WearBestRings(bool crowded) {
    std::vector<SeenRing> rings = RingList();
    if (rings.empty()) return;
    // Which are worn, the first time in a run: a worn ring's window offers to take it off.
    if (!ringsRead_) {
        for (const SeenRing& r : rings) {
            player_.Tap(r.widget);
            player_.Wait(0.5);
            if (player_.Look().Showing("Unequip")) wornRings_.push_back(r.row.name);
            player_.Back();
            player_.Wait(0.5);
        }
        ringsRead_ = true;
    }

    const auto worn = [this](const std::string& name) { return std::ranges::count(wornRings_, name) > 0; };
    const std::size_t slots = level_ < kRingSlotsFrom ? 1 : 2;
    std::vector<std::string> best;
    for (const SeenRing& r : rings)
        if (best.size() < slots) best.push_back(r.row.name);
    // The window of the ring of that name, from the list as it stands, and the button of that text in it. A ring
    // whose gem wards off the snow is kept from the blue dragon's level below: its window alone shows the gem.
    bool keptWarm = false;
    const auto press = [this, &keptWarm](const std::string& name, const char* button) {
        for (const SeenRing& r : RingList()) {
            if (r.row.name != name) continue;
            player_.Tap(r.widget);
            player_.Wait(0.5);
            const Screen window = player_.Look();
            const bool kept = button == std::string_view("Discard") && level_ >= kKeepWarmRingsFrom &&
                              window.Saying(kSnowWard) != nullptr;
            keptWarm = kept;
            if (const Widget* b = window.Showing(button); b && !kept) {
                player_.Tap(*b);
                player_.Wait(1);
                return true;
            }
            player_.Back();
            player_.Wait(0.5);
            return false;
        }
        return false;
    };
    // A worn ring that is not among the best gives its slot to one that is; but the rings that ward off the snow,
    // once worn for the blue dragon, stay.
    const bool waiting =
        warmRings_.empty() && std::ranges::any_of(best, [&](const std::string& name) { return !worn(name); });
    for (std::size_t i = 0; waiting && i < wornRings_.size();) {
        if (std::ranges::count(best, wornRings_[i]) == 0 && press(wornRings_[i], "Unequip"))
            wornRings_.erase(wornRings_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    for (const std::string& name : best) {
        if (!warmRings_.empty() || worn(name) || wornRings_.size() >= slots || !press(name, "Equip")) continue;
        wornRings_.push_back(name);
        const auto it = std::ranges::find_if(rings, [&](const SeenRing& r) { return r.row.name == name; });
        Milestone("put on " + name.substr(0, name.find('\n')) + ", resistance " + std::to_string(it->row.resistance));
    }
    if (!crowded) return;
    // A crowded bag loses the rings that are not worn, the weakest first, but those kept against the snow.
    int thrown = 0;
    std::set<std::string> kept;
    for (int tries = 0; tries < static_cast<int>(rings.size()); ++tries) {
        const std::vector<SeenRing> now = RingList();
        const auto spare = std::find_if(now.rbegin(), now.rend(), [&](const SeenRing& r) {
            const std::string firstLine = r.row.name.substr(0, r.row.name.find('\n'));
            return !worn(r.row.name) && !warmRings_.contains(firstLine) && !kept.contains(r.row.name);
        });
        if (spare == now.rend()) break;
        if (press(spare->row.name, "Discard")) {
            ++thrown;
        } else if (keptWarm) {
            kept.insert(spare->row.name);
        } else {
            break;
        }
    }
    if (thrown > 0) Milestone("threw away " + std::to_string(thrown) + " spare rings");
}

}  // namespace Bot
