/*
 * Checks the rules that join doorway ends into pairs, on plain lists of ends without a world.
 * DrawLayout first thins the only-one groups to one room each, then joins the ends still alive,
 * and reports the rooms left without a join. JoinGroups and RoomsWithoutPair are also tested by
 * themselves. Joins are written into the ends as indices into the same list. Several tests replay
 * the draws on a second generator with the same seed, which pins down the number and order of
 * draws as well as the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "field/layout/DoorwayRules.h"
#include "platform/core/Random.h"

namespace {

using Quarn::Field::Doorways::DrawLayout;
using Quarn::Field::Doorways::DrawOnlyOneRooms;
using Quarn::Field::Doorways::End;
using Quarn::Field::Doorways::JoinGroups;
using Quarn::Field::Doorways::kNoPair;
using Quarn::Field::Doorways::RoomsWithoutPair;

// The values go by position: the active flag, the groups, the priority, the only-one number (-1
// for none), the room and the pair. A change to the order of End's fields has to be followed here
// and in Passive.
End Active(int room, std::vector<int> groups) {
    return End{true, std::move(groups), 0, -1, room, kNoPair};
}
// A lower priority number is joined sooner, so the default of 0 puts an end among the first.
End Passive(int room, std::vector<int> groups, int priority = 0) {
    return End{false, std::move(groups), priority, -1, room, kNoPair};
}

// JoinGroups and RoomsWithoutPair take the indices of the ends that take part; this names the
// whole list.
std::vector<std::size_t> All(const std::vector<End>& ends) {
    std::vector<std::size_t> out(ends.size());
    std::iota(out.begin(), out.end(), 0);
    return out;
}

// The order of `count` values drawn one after the other, smallest first; ties keep the drawing order.
std::vector<int> DrawOrder(Engine::Random& random, int count) {
    std::vector<std::pair<float, int>> drawn;
    for (int i = 0; i < count; ++i) {
        const float value = random.Value();
        drawn.emplace_back(value, i);
    }
    std::stable_sort(drawn.begin(), drawn.end(), [](auto a, auto b) { return a.first < b.first; });
    // Holds positions within the drawn group, not indices into the ends, so callers map them back.
    // Draws of 0.7 and 0.2 give the order 1, 0.
    std::vector<int> order;
    for (auto [value, i] : drawn) order.push_back(i);
    return order;
}

TEST(DoorwayRules, ActiveEndsAreDrawnFirstAndMeetPassiveEndsInDrawnOrder) {
    for (int seed : {1, 7, 99, -5}) {
        // Active and passive ends are mixed in the list, so drawing simply in list order would not
        // pass.
        std::vector<End> ends{Passive(10, {1}), Active(0, {1}), Passive(11, {1}), Active(1, {1}), Passive(12, {1})};
        Engine::Random random(seed);
        JoinGroups(ends, All(ends), random);

        Engine::Random check(seed);
        // The replay must draw for the two active ends before the three passive ones; swapped,
        // each value would belong to another end.
        const auto activeOrder = DrawOrder(check, 2);   // ends 1 and 3
        const auto passiveOrder = DrawOrder(check, 3);  // ends 0, 2 and 4
        const std::size_t activeIndex[] = {1, 3};
        const std::size_t passiveIndex[] = {0, 2, 4};
        for (int k = 0; k < 2; ++k) {
            // If the active order is 1, 0 and the passive order 2, 0, 1, end 3 meets end 4, end 1
            // meets end 0, and end 2 stays free.
            const auto a = activeIndex[activeOrder[k]];
            const auto p = passiveIndex[passiveOrder[k]];
            EXPECT_EQ(ends[a].pair, static_cast<int>(p)) << "seed " << seed;
            EXPECT_EQ(ends[p].pair, static_cast<int>(a)) << "seed " << seed;
        }
        EXPECT_EQ(ends[passiveIndex[passiveOrder[2]]].pair, kNoPair) << "seed " << seed;
        // Five values are used up, including the one for the passive end that finds no partner.
        // Skipping it would shift the draws of later groups.
        EXPECT_EQ(random.GetState(), check.GetState()) << "one draw per free end of the group";
    }
}

TEST(DoorwayRules, PriorityDecidesWhichPassiveEndsAreJoined) {
    // Two active ends and three passive ones: the end of the highest priority stays free, whatever the draw, and
    // its room (which has no other end) goes.
    for (int seed = 0; seed < 50; ++seed) {
        std::vector<End> ends{Active(0, {3}), Active(0, {3}), Passive(1, {3}, 2), Passive(2, {3}, 0),
                              Passive(3, {3}, 1)};
        Engine::Random random(seed);
        const auto layout = DrawLayout(ends, random);
        EXPECT_EQ(ends[2].pair, kNoPair) << "seed " << seed;
        EXPECT_NE(ends[3].pair, kNoPair);
        EXPECT_NE(ends[4].pair, kNoPair);
        // This list holds room numbers, not end indices: the free end 2 lies in room 1.
        EXPECT_EQ(layout.unjoinedRemoved, std::vector<int>{1}) << "seed " << seed;
    }
}

TEST(DoorwayRules, AGroupJoinsOnlyAsManyPairsAsBothSidesHave) {
    struct Case {
        int active;
        int passive;
    };
    // From one side in excess, through an empty side, to equal sides: 2, 0, 0 and 4 joined ends
    // are expected.
    for (auto [active, passive] : {Case{3, 1}, {2, 0}, {0, 2}, {2, 2}}) {
        std::vector<End> ends;
        for (int i = 0; i < active; ++i) ends.push_back(Active(i, {1}));
        // Passive rooms are numbered from 10, apart from the active ones, so no room holds ends of
        // both sides.
        for (int i = 0; i < passive; ++i) ends.push_back(Passive(10 + i, {1}));
        Engine::Random random(4);
        JoinGroups(ends, All(ends), random);
        // Counts ends, not pairs, which is why the expected number is twice the smaller side.
        const auto joined = std::count_if(ends.begin(), ends.end(), [](const End& e) { return e.pair != kNoPair; });
        EXPECT_EQ(joined, 2 * std::min(active, passive)) << active << " active, " << passive << " passive";
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (ends[i].pair == kNoPair) continue;
            EXPECT_EQ(ends[ends[i].pair].pair, static_cast<int>(i)) << "both ways";
        }
    }
}

TEST(DoorwayRules, JoinedEndsLeaveLaterGroupsAndRestoredEndsStayAsTheyAre) {
    // End 1 waits in groups 1 and 2: group 1 takes it, so group 2's active end meets end 3. Ends 4 and 5 come
    // restored from stored joins and are neither drawn for nor joined again.
    std::vector<End> ends{Active(0, {1}),  Passive(1, {1, 2}), Active(2, {2}),
                          Passive(3, {2}), Active(4, {1}),     Passive(5, {1})};
    // A restored join is set on both sides, as JoinGroups leaves its own; the number is the
    // partner's index.
    ends[4].pair = 5;
    ends[5].pair = 4;
    Engine::Random random(12);
    JoinGroups(ends, All(ends), random);
    EXPECT_EQ(ends[0].pair, 1);
    EXPECT_EQ(ends[2].pair, 3);
    EXPECT_EQ(ends[4].pair, 5);
    Engine::Random check(12);
    // Group 1 draws for ends 0 and 1, group 2 for ends 2 and 3. A further draw for end 1 in group
    // 2, or for ends 4 and 5, would leave the generator in another state.
    for (int i = 0; i < 4; ++i) check.Value();
    EXPECT_EQ(random.GetState(), check.GetState()) << "two draws a group, none for the restored ends";
}

TEST(DoorwayRules, AnOnlyOneGroupKeepsExactlyOneRoomAndEachInTurn) {
    std::set<int> kept;
    for (int seed = 0; seed < 60; ++seed) {
        // Three variants of one room (10, 11, 12), each with an end carrying number 5; room 0 leads to them.
        std::vector<End> ends{Active(0, {1}), Passive(10, {1}), Passive(11, {1}), Passive(12, {1})};
        for (std::size_t i = 1; i < 4; ++i) ends[i].onlyOneGroupNum = 5;
        Engine::Random random(seed);
        const auto layout = DrawLayout(ends, random);
        ASSERT_EQ(layout.onlyOneRemoved.size(), 2u) << "seed " << seed;
        // Taking the removed rooms out of the full set leaves the survivor, and also fails if the
        // same room was removed twice.
        std::set<int> rooms{10, 11, 12};
        for (int room : layout.onlyOneRemoved) rooms.erase(room);
        ASSERT_EQ(rooms.size(), 1u);
        const int survivor = *rooms.begin();
        kept.insert(survivor);
        EXPECT_EQ(layout.alive.size(), 2u) << "the removed variants' ends take no part in the joins";
        // Rooms 10, 11 and 12 own ends 1, 2 and 3, so the survivor's end is its room number less
        // 9: room 11 gives end 2.
        EXPECT_EQ(ends[0].pair, survivor - 9) << "the survivor is joined: seed " << seed;
        EXPECT_TRUE(layout.unjoinedRemoved.empty());
    }
    EXPECT_EQ(kept, (std::set<int>{10, 11, 12})) << "every variant comes up for some seed";
}

TEST(DoorwayRules, TheSameSeedGivesTheSameLayout) {
    // Crosses the rules on purpose: rooms 0 to 2 share the only-one number 7, priorities alternate
    // between 0 and 1, and ends sit in two groups. For rooms 1 and 4 both entries come to group 3,
    // so a group listed twice is covered too.
    auto make = [] {
        std::vector<End> ends;
        for (int room = 0; room < 6; ++room) {
            ends.push_back(Active(room, {room % 3 + 1}));
            ends.push_back(Passive(room, {(room + 1) % 3 + 1, 3}, room % 2));
            ends.back().onlyOneGroupNum = room < 3 ? 7 : -1;
        }
        return ends;
    };
    // Each run needs its own list, because DrawLayout writes the pairs into the ends it is given.
    auto first = make();
    auto second = make();
    Engine::Random a(2024);
    Engine::Random b(2024);
    const auto la = DrawLayout(first, a);
    const auto lb = DrawLayout(second, b);
    EXPECT_EQ(la.onlyOneRemoved, lb.onlyOneRemoved);
    EXPECT_EQ(la.unjoinedRemoved, lb.unjoinedRemoved);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].pair, second[i].pair) << "end " << i;
}

TEST(DoorwayRules, RoomsWithoutPairAreThoseNoneOfWhoseEndsJoined) {
    std::vector<End> ends{Active(0, {1}), Passive(1, {1}), Passive(1, {2}), Passive(2, {2})};
    // The join is set by hand, as the function only reads pairs. Ends 2 and 3 share group 2 but
    // are not joined, so room 2 has nothing to hold it.
    ends[0].pair = 1;
    ends[1].pair = 0;
    EXPECT_EQ(RoomsWithoutPair(ends, All(ends)), std::vector<int>{2}) << "room 1 stays for its one joined end";
}

}  // namespace
