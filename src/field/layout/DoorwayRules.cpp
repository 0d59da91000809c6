/*
 * Turns a list of doorway ends and a random generator into a layout, working on indices and room
 * numbers alone. DrawLayout fixes the order: the only-one draw removes rooms, the ends of the
 * remaining rooms are paired, and rooms still without a pair are listed. The steps share `ends`,
 * where JoinGroups writes both sides of a join into `pair`, and one generator. The number and
 * order of draws therefore decide the result for a seed, and a changed loop order shifts the
 * outcomes after it.
 */
#include "field/layout/DoorwayRules.h"

#include <algorithm>
#include <set>

#include "platform/core/Random.h"

namespace Quarn::Field::Doorways {

namespace {

// The given ends in the order of one value drawn for each, in the order given; ties keep that order.
std::vector<std::size_t> ShuffleByDraw(const std::vector<std::size_t>& indices, Engine::Random& random) {
    std::vector<std::pair<float, std::size_t>> keyed;
    keyed.reserve(indices.size());
    for (std::size_t index : indices) {
        const float key = random.Value();
        keyed.emplace_back(key, index);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> out;
    out.reserve(keyed.size());
    for (const auto& [key, index] : keyed) out.push_back(index);
    return out;
}

bool ListsGroup(const End& end, int group) {
    return std::find(end.groups.begin(), end.groups.end(), group) != end.groups.end();
}

}  // namespace

std::vector<int> DrawOnlyOneRooms(const std::vector<End>& ends, Engine::Random& random) {
    std::vector<int> numbers;
    for (const End& end : ends)
        if (end.onlyOneGroupNum != kNoOnlyOneGroup &&
            std::find(numbers.begin(), numbers.end(), end.onlyOneGroupNum) == numbers.end())
            numbers.push_back(end.onlyOneGroupNum);

    std::vector<int> removed;
    for (int number : numbers) {
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < ends.size(); ++i)
            if (ends[i].onlyOneGroupNum == number) members.push_back(i);
        const auto order = ShuffleByDraw(members, random);
        // The end at position 0 wins, so the loop starts at 1. If members 2, 5 and 7 draw 0.6, 0.1
        // and 0.4, the order is 5, 7, 2 and the rooms of ends 7 and 2 are listed.
        for (std::size_t k = 1; k < order.size(); ++k) {
            const int room = ends[order[k]].room;
            if (std::find(removed.begin(), removed.end(), room) == removed.end()) removed.push_back(room);
        }
    }
    return removed;
}

void JoinGroups(std::vector<End>& ends, const std::vector<std::size_t>& alive, Engine::Random& random) {
    // The set gives each id once and in ascending order, which fixes the order of the draws below.
    std::set<int> groups;
    for (std::size_t i : alive) groups.insert(ends[i].groups.begin(), ends[i].groups.end());

    for (int group : groups) {
        std::vector<std::size_t> active;
        std::vector<std::size_t> passive;
        for (std::size_t i : alive) {
            const End& end = ends[i];
            // Ends joined by an earlier group or before the call neither draw nor match again,
            // which is why both lists are rebuilt for each group.
            if (end.pair != kNoPair) continue;
            if (end.osu && !end.groups.empty() && end.groups.front() == group) active.push_back(i);
            if (!end.osu && ListsGroup(end, group)) passive.push_back(i);
        }
        active = ShuffleByDraw(active, random);
        passive = ShuffleByDraw(passive, random);
        // Stability keeps the drawn order among equal priorities: ends drawn as 4, 1, 6 with
        // priorities 1, 0, 1 become 1, 4, 6.
        std::stable_sort(passive.begin(), passive.end(),
                         [&](std::size_t a, std::size_t b) { return ends[a].mesuPriority < ends[b].mesuPriority; });

        const std::size_t joins = std::min(active.size(), passive.size());
        for (std::size_t k = 0; k < joins; ++k) {
            ends[active[k]].pair = static_cast<int>(passive[k]);
            ends[passive[k]].pair = static_cast<int>(active[k]);
        }
    }
}

std::vector<int> RoomsWithoutPair(const std::vector<End>& ends, const std::vector<std::size_t>& alive) {
    std::vector<int> rooms;
    std::set<int> joined;
    for (std::size_t i : alive) {
        if (std::find(rooms.begin(), rooms.end(), ends[i].room) == rooms.end()) rooms.push_back(ends[i].room);
        if (ends[i].pair != kNoPair) joined.insert(ends[i].room);
    }
    // Rooms are dropped only after the full pass, because a room's joined end may come after an
    // unjoined one.
    std::erase_if(rooms, [&](int room) { return joined.contains(room); });
    return rooms;
}

Layout DrawLayout(std::vector<End>& ends, Engine::Random& random) {
    Layout layout;
    layout.onlyOneRemoved = DrawOnlyOneRooms(ends, random);
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (std::find(layout.onlyOneRemoved.begin(), layout.onlyOneRemoved.end(), ends[i].room) ==
            layout.onlyOneRemoved.end())
            layout.alive.push_back(i);
    // Without surviving ends nothing more is drawn, and unjoinedRemoved stays empty.
    if (layout.alive.empty()) return layout;
    JoinGroups(ends, layout.alive, random);
    layout.unjoinedRemoved = RoomsWithoutPair(ends, layout.alive);
    return layout;
}

}  // namespace Quarn::Field::Doorways
