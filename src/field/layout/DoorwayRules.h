#pragma once

#include <cstddef>
#include <vector>

namespace Engine {
class Random;
}

// The rules by which a field's rooms are chosen and its doorways joined, apart from the scene: each doorway end is a
// small record and each room a number, so the rules can be checked against tables and over many seeds.
namespace Quarn::Field::Doorways {

inline constexpr int kNoOnlyOneGroup = -1;
inline constexpr int kNoPair = -1;

struct End {
    // An active end picks its partner in the group of its first id; a passive end waits in every listed group.
    bool osu = false;
    std::vector<int> groups;
    // Among the passive ends of a group, lower values are joined first.
    int mesuPriority = 0;
    // Of all ends sharing a number, only one keeps its room.
    int onlyOneGroupNum = kNoOnlyOneGroup;
    int room = 0;
    // The index of the joined end; ends restored from stored joins come in already joined.
    int pair = kNoPair;
};

// The only-one draw: for each number (in order of first appearance) the ends that carry it are ordered by one value
// drawn for each, in the order given, and all but the first lose their room. Every end with a number draws, also
// one whose room an earlier number already removed. Returns the rooms removed, in the order they were removed,
// each once.
std::vector<int> DrawOnlyOneRooms(const std::vector<End>& ends, Engine::Random& random);

// Joins the free ends of `alive` (indices into `ends`, in scene order) group by group, lowest group id first: the
// active ends whose first group it is, ordered by one value each, meet the passive ends listed in it, ordered by one
// value each (drawn after the active ends') and then by priority, pairwise from the front. A group joins only as
// many pairs as both sides have ends; ends left over stay free for later groups.
void JoinGroups(std::vector<End>& ends, const std::vector<std::size_t>& alive, Engine::Random& random);

// The rooms of `alive` none of whose ends got a pair, in order of first appearance.
std::vector<int> RoomsWithoutPair(const std::vector<End>& ends, const std::vector<std::size_t>& alive);

// The whole layout of a field's doorways: the only-one draw, the joins among the ends whose rooms survived it, and
// the rooms left without any join. `ends` gets its pairs; the generator is used as it stands.
struct Layout {
    std::vector<int> onlyOneRemoved;
    std::vector<int> unjoinedRemoved;
    // The ends that took part in the joins: those whose room survived the only-one draw.
    std::vector<std::size_t> alive;
};
Layout DrawLayout(std::vector<End>& ends, Engine::Random& random);

}  // namespace Quarn::Field::Doorways
