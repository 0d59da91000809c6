/*
 * Ties a scene object to its row in the field's object database. Init gives the object its id,
 * type and saved state; Insert2DB, UpdateJSON2DB and Delete carry the state back to the table or
 * remove the row. An id of -1 marks an object without a row. The state itself belongs to the
 * IParamJSON component on the same owner, which this code only loads and dumps as text.
 */
#include "field/FieldObject.h"

#include <stdexcept>

#include "app/db/DBHelper.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/db/FieldObjectService.h"
#include "field/scene/FieldKindRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"
#include "worldmap/locks/ILockable.h"

namespace Quarn::Field {
namespace {

// The kinds whose component a row's type brings with it, for templates made without one.
std::string_view KindOfType(FieldObject::Type type) {
    // An empty answer means that Init adds nothing and leaves the template's components as they
    // are.
    switch (type) {
        case FieldObject::Type::farm_land:
            return "FieldFarmLand";
        case FieldObject::Type::dirt_mound:
            return "FieldDirtMound";
        case FieldObject::Type::npc:
            return "FieldNPC";
        case FieldObject::Type::item:
            return "FieldItem";
        default:
            return {};
    }
}

std::string Translated(std::string_view term) {
    return Engine::Localization::Translate(term, Engine::Localization::Fallback::Term);
}

template <class I>
I* Find(const Engine::Object& o) {
    return o.GetComponent<I>();
}

}  // namespace

// Corrects by one turn at most, so the input should lie within a turn of the range: 450 becomes
// 90, but 800 becomes only 440. A value such as -0.005 is within the tolerance and is returned
// unchanged.
float FieldObject::NormalizeAngle(float degrees) {
    // The thresholds are 1e-4 radians either side of the range, so a value that is 0 or 360 in all but rounding
    // stays as it is.
    if (degrees < -0.005729578f) degrees += 360.0f;
    if (degrees > 359.99426f) degrees -= 360.0f;
    return degrees;
}

glm::vec3 FieldObject::NormalizeEuler(const glm::vec3& degrees) {
    return {NormalizeAngle(degrees.x), NormalizeAngle(degrees.y), NormalizeAngle(degrees.z)};
}

// The kind's component is ensured before the JSON is read, because it may be the very IParamJSON
// that has to receive it.
void FieldObject::Init(std::int64_t id, Type type, const std::string& json) {
    id_ = id;
    type_ = type;
    if (std::string_view kind = KindOfType(type); !kind.empty()) {
        // An unknown kind is only logged: the object keeps its id and type, and any state is still
        // offered to an IParamJSON that the template has.
        if (!Scene::FieldKindRegistry::Ensure(Owner(), kind))
            Engine::Log::Warning("the field object {} wants the kind {}, which the game does not know", id, kind);
    }
    if (json.empty()) return;
    if (auto* param = Owner().GetComponent<IParamJSON>()) param->LoadJSON(json);
}

std::string FieldObject::DumpParamJSON() const {
    auto params = Owner().GetComponents<IParamJSON>();
    if (params.size() > 1) throw std::logic_error("IParamJSON実装が複数存在しています");
    return params.empty() ? std::string{} : params.front()->DumpJSON();
}

std::int64_t FieldObject::Insert2DB(const std::string& resourcePath, const std::optional<std::string>& dbPath,
                                    bool updateID) {
    const std::string json = DumpParamJSON();
    // An empty path is reported, but the row is written all the same.
    if (resourcePath.empty())
        Engine::Log::Error("the field object {} was stored without the resource path of its template", Owner().Name());
    const std::string db = dbPath ? *dbPath : FieldManager::CurrentFieldDBPath();
    const Engine::Object& o = Owner();
    const std::int64_t id = DBHelper::Insert(
        db,
        "insert into field_object (pos_json, rot_json, scale_json, type, resource_path, json) values (?, ?, ?, ?, ?, "
        "?)",
        {DB::FieldObjectService::VecToJson(o.Position()),
         DB::FieldObjectService::VecToJson(NormalizeEuler(o.LocalEulerAngles())),
         DB::FieldObjectService::VecToJson(o.LocalScale()), std::string(Engine::EnumName(type_)), resourcePath, json});
    // With updateID false the object keeps its former id, so later updates and deletes still
    // address the former row and not the new one.
    if (updateID) id_ = id;
    return id;
}

// Only the json column is rewritten, not the place, rotation or scale. For an object without a row
// the id is -1, which matches no row, as SQLite's automatic ids start at 1.
void FieldObject::UpdateJSON2DB() {
    const std::string json = DumpParamJSON();
    DBHelper::ExeQuery(FieldManager::CurrentFieldDBPath(), "update field_object set json = ? where id = ?",
                       {json, id_});
}

// The tap side is told first, while the object still exists. An object that was never stored skips
// the query, so no database is needed to remove it.
void FieldObject::Delete(bool disableInteract) {
    if (disableInteract)
        if (auto* manager = Locator::GetFieldManager()) manager->DeactivateInteract(&Owner());
    if (id_ != -1)
        DBHelper::ExeQuery(FieldManager::CurrentFieldDBPath(), "delete from field_object where id = ?", {id_});
    Engine::Object::Destroy(Owner());
}

// Kinds with a fixed title translate a term; the others ask a component on the owner and give
// nothing when it is absent.
std::optional<std::string> FieldObject::GetName() const {
    const Engine::Object& o = Owner();
    switch (type_) {
        case Type::crop:
        case Type::npc:
        case Type::item:
            if (auto* titled = Find<IFieldObjectTitle>(o)) return titled->Title();
            return std::nullopt;
        case Type::weed:
            return Translated("Field/weed");
        case Type::well:
            return Translated("Field/well");
        case Type::farm_land:
            return Translated("Field/farm_land");
        case Type::fence:
            return Translated("Field/fence");
        case Type::dirt_mound:
            return Translated("Field/dirt_mound");
        case Type::strange_crystal:
            return Translated("Field/strange_crystal");
        case Type::chest:
            if (auto* chest = Find<IChest>(o)) return chest->GetName();
            return std::nullopt;
        case Type::warp_rune:
            return Translated("Field/teleport_circle");
        case Type::exit:
            return Translated("Field/exit");
        case Type::magick_device:
        case Type::player_warp_anchor:
            if (auto* device = Find<IDevice>(o)) return device->GetName();
            return std::nullopt;
        case Type::storage:
            if (auto* storage = Find<IFieldStorage>(o)) return storage->GetName();
            return std::nullopt;
        case Type::door:
            if (auto* lock = Find<ILockable>(o)) return lock->GetName();
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// The rotation comes in degrees and is turned into radians, as the quaternion's constructor
// expects.
FieldObject* FieldObject::MakeInstance(std::string_view path, const glm::vec3& pos, const glm::vec3& rot) {
    Engine::Object* made = Engine::Templates::Instantiate(path, pos, glm::quat(glm::radians(rot)));
    if (!made) return nullptr;
    auto* fieldObject = made->GetComponent<FieldObject>();
    if (!fieldObject) {
        // Destroyed before the throw, or the unusable instance would stay in the scene with nobody
        // holding it.
        Engine::Object::Destroy(*made);
        throw std::logic_error("Warning:FieldObjectがアタッチされていません");
    }
    // The empty JSON leaves the template's own values in place, while Init still adds the
    // component that the type needs. The id stays -1 until Insert2DB gives one.
    fieldObject->Init(-1, fieldObject->ObjType(), {});
    return fieldObject;
}

// An object already stored keeps the old position in its row, and UpdateJSON2DB does not change
// that.
void FieldObject::Move(const glm::vec3& pos) {
    Owner().SetPosition(pos);
}

void FieldObject::Rotate(const glm::vec3& eulerDegrees) {
    Owner().SetEulerAngles(eulerDegrees);
}

}  // namespace Quarn::Field
