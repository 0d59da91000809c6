/*
 * Applies the doorway rules to the live scene. DeterminePairs collects the MovePoints, restores
 * stored joins, describes the ends as plain records for DrawLayout, and carries the result back by
 * removing rooms, setting partners, storing new joins and making navigation links. Stored rows
 * must be added before InitMovePoints, because a run uses them up and clears them. One index means
 * the same end in `points`, `ends` and `alive`, so none of these may be reordered on its own. The
 * global generator is only borrowed: its state is saved, seeded for the draw and put back.
 */
#include "field/layout/MovePointController.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "field/layout/DoorwayRules.h"
#include "field/layout/MovePoint.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/navigation/NavSurface.h"

namespace Quarn::Field {

namespace {

constexpr double kRoomDestroyDelaySec = 1.0;

std::vector<MovePoint*> ActiveMovePoints() {
    return Engine::World::Get().FindObjectsOfType<MovePoint>();
}

void RemoveRoom(Engine::Object& room) {
    // The room is switched off at once although its destruction waits; DeterminePairs later tells
    // removed rooms from kept ones by this active state.
    room.SetActive(false);
    Engine::Object::Destroy(room, kRoomDestroyDelaySec);
}

// The doorway ends as the layout rules see them, rooms numbered in order of first appearance; an end without a
// room gets a number of its own, so that it is never taken for another end's room.
struct Ends {
    // ends[i] describes points[i], and End::room is an index into rooms. An entry in rooms is null
    // for an end without a room.
    std::vector<Doorways::End> ends;
    std::vector<Engine::Object*> rooms;
};

Ends Describe(const std::vector<MovePoint*>& points) {
    Ends out;
    std::map<const IMovePoint*, int> index;
    // Filled before the main loop, so a partner that comes later in the list already has its
    // index.
    for (std::size_t i = 0; i < points.size(); ++i) index[points[i]] = static_cast<int>(i);
    for (MovePoint* point : points) {
        Doorways::End end;
        end.osu = point->Osu();
        end.groups = point->GroupList();
        end.mesuPriority = point->MesuPriority();
        end.onlyOneGroupNum = point->OnlyOneGroupNum();
        Engine::Object* room = point->ParrentRoom();
        auto found = room ? std::find(out.rooms.begin(), out.rooms.end(), room) : out.rooms.end();
        // Ends in rooms A, none, A, none get the numbers 0, 1, 0, 2. The number must be read
        // before the push_back, which may invalidate `found`.
        end.room = static_cast<int>(found - out.rooms.begin());
        if (found == out.rooms.end()) out.rooms.push_back(room);
        // A partner that is not among the given points leaves the end free.
        if (auto* pair = point->PairPoint(); pair && index.contains(pair)) end.pair = index[pair];
        out.ends.push_back(std::move(end));
    }
    return out;
}

}  // namespace

MovePointController::MovePointController(FieldType fieldType, std::string fieldDBPath)
    : fieldType_(fieldType), fieldDBPath_(std::move(fieldDBPath)) {}

bool MovePointController::StoresJoins(FieldType fieldType) {
    return fieldType != FieldType::castle_dungeon && fieldType != FieldType::cave_dungeon &&
           fieldType != FieldType::snow_dungeon;
}

void MovePointController::InitMovePoints(std::int32_t seed) {
    willDeleteMovePointNameinDBList_.clear();
    DeterminePairs(seed);
}

// Needs distinct names: with duplicates, emplace would keep the first end and ignore the others.
void MovePointController::RestorePairs(const std::vector<MovePoint*>& points) {
    std::map<std::string, MovePoint*, std::less<>> byName;
    for (MovePoint* point : points) byName.emplace(point->Name(), point);

    for (const FieldObjectInfo& info : movePointFieldObjectInfos_) {
        if (info.json.empty()) continue;
        const auto read = IMovePointParam::FromJson(info.json);
        if (!read) Engine::Log::Warning("move point row {} cannot be read, so it is joined afresh", info.id);
        // An unreadable row goes on with empty names. These normally match no end, so the row
        // falls into the deletion branch below.
        const IMovePointParam param = read.value_or(IMovePointParam{});
        const auto self = byName.find(param.name);
        const auto partner = byName.find(param.pairName);
        if (self == byName.end() || partner == byName.end()) {
            Engine::Log::Warning(
                "cannot pair movepoint from DB info, May be the movepoin in the scene have been changed.");
            willDeleteMovePointNameinDBList_.push_back(param.name);
            continue;
        }
        // Only the row's own end is set; the way back comes from the partner's row.
        self->second->SetPair(partner->second, false);
        inDBLoadableNames_.push_back(param.name);
        inDBLoadableNames_.push_back(param.pairName);
    }

    if (willDeleteMovePointNameinDBList_.empty()) return;
    DBTransaction transaction(fieldDBPath_);
    for (const FieldObjectInfo& info : movePointFieldObjectInfos_) {
        if (info.objType != FieldObject::Type::move_point || info.json.empty()) continue;
        // Read with the same fallback as above, so an unreadable row yields the same empty name
        // and is found in the deletion list.
        const std::string name = IMovePointParam::FromJson(info.json).value_or(IMovePointParam{}).name;
        if (std::find(willDeleteMovePointNameinDBList_.begin(), willDeleteMovePointNameinDBList_.end(), name) ==
            willDeleteMovePointNameinDBList_.end())
            continue;
        Engine::Log::Info("Try Delete {} id={}", name, info.id);
        DBHelper::ExeQuery(fieldDBPath_, "delete from field_object where id = ?", {DBValue(info.id)});
    }
    transaction.Commit();
    willDeleteMovePointNameinDBList_.clear();
}

void MovePointController::DeterminePairs(std::int32_t seed) {
    inDBLoadableNames_.clear();

    auto points = ActiveMovePoints();
    std::vector<std::string> names;
    for (MovePoint* point : points) names.push_back(point->Name());
    std::sort(names.begin(), names.end());
    const bool distinct = std::adjacent_find(names.begin(), names.end()) == names.end();
    if (!distinct) {
        for (const std::string& name : names) Engine::Log::Warning("{}", name);
        Engine::Log::Warning("シーン内に同じ名前のMovePoitnオブジェクトがあります。名前を変更してください");
    }
    // Rows identify ends by name alone, so duplicate names switch off both restoring and storing.
    // The layout is still drawn from the seed.
    const bool storeJoins = distinct && StoresJoins(fieldType_);
    if (storeJoins) RestorePairs(points);

    auto& random = Engine::Random::Global();
    const Engine::Random::State saved = random.GetState();
    random.InitState(seed);

    // Must follow RestorePairs: restored partners then appear in `pair`, and JoinGroups leaves
    // those ends alone.
    Ends described = Describe(points);
    const Doorways::Layout layout = Doorways::DrawLayout(described.ends, random);
    for (int room : layout.onlyOneRemoved)
        if (Engine::Object* object = described.rooms[room]) {
            Engine::Log::Info("Deremote OnlyOneGroupWithRoom {} will be Destroyed", object->Name());
            RemoveRoom(*object);
        }
    // This early exit has to do the closing work itself: put the generator back and drop the rows.
    if (layout.alive.empty()) {
        random.SetState(saved);
        movePointFieldObjectInfos_.clear();
        return;
    }

    // JoinGroups recorded each join on both ends, so setting one side per end completes it.
    // Restored partners are kept, since overwriting is off.
    for (std::size_t i : layout.alive) {
        const int pair = described.ends[i].pair;
        if (pair != Doorways::kNoPair) points[i]->SetPair(points[pair], false);
    }

    // The limit is for the whole field: with 1000 ends new joins are stored, with 1001 none are.
    if (storeJoins && points.size() <= kMaxStoredPoints) {
        DBTransaction transaction(fieldDBPath_);
        for (std::size_t i : layout.alive) {
            MovePoint* point = points[i];
            if (!point->PairPoint()) continue;
            // Ends named by a restored row are skipped, or each visit would insert them again.
            if (std::find(inDBLoadableNames_.begin(), inDBLoadableNames_.end(), point->Name()) !=
                inDBLoadableNames_.end())
                continue;
            point->InsertParam2DB();
        }
        transaction.Commit();
    }

    // Nothing draws after this point, and the generator is given back before the check below can
    // throw.
    random.SetState(saved);

    for (std::size_t i : layout.alive)
        if (!points[i]->ParrentRoom()) throw std::runtime_error("parrentRoomを指定していないMovePointがあります");

    for (int room : layout.unjoinedRemoved)
        if (Engine::Object* object = described.rooms[room]) {
            Engine::Log::Info("No PairRoom {} will be Destroyed", object->Name());
            RemoveRoom(*object);
        }

    // Must follow the removals: rooms switched off above fail the active test and get no link.
    // LinkToPair itself ignores ends without a partner.
    for (std::size_t i : layout.alive)
        if (points[i]->ParrentRoom() && points[i]->ParrentRoom()->ActiveInHierarchy()) points[i]->LinkToPair();
    // Requested once, after the removals and the new links, instead of after each change.
    if (auto* surface = Engine::World::Get().FindObjectOfType<Engine::NavSurface>()) surface->RequestBuild();

    movePointFieldObjectInfos_.clear();
}

}  // namespace Quarn::Field
