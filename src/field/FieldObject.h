#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

namespace Engine {
class Object;
}

namespace Quarn::Field {

// An object of a field that is stored in the field's own database and restored when the field loads: its row id,
// its kind and, through the kind's IParamJSON, its own state as JSON. The kind is a component beside it.
class FieldObject : public Engine::Component {
  public:
    // Stored by name; members never move.
    ENGINE_NESTED_ENUM(Type, int, none, decoration, crop, weed, well, farm_land, fence, player, direct_light,
                       dirt_mound, npc, item, chest, warp_rune, dungeon_drop, move_point, exit, trap, strange_crystal,
                       magick_device, storage, event_symbol, player_warp_anchor, door)
    // What the player can do with an object; the field's context menu offers one button per type. Stored by name.
    ENGINE_NESTED_ENUM(InteractType, int, none, move, check, plant, water, draw_water, fertilize, cultivate, harvest,
                       battle, talk, trade, pick, open_chest, dump, warp, use_move_point, exit, pickup_material,
                       use_device, check_post, storage, play_sound, unlock)

    static constexpr std::string_view CreateTableQuery =
        "create table if not exists field_object (id integer primary key autoincrement, pos_json text, rot_json "
        "text, scale_json text, type text, resource_path text, json text)";
    // Move points are never built from their rows.
    static constexpr std::string_view DummyResourcePath = "dummy";

    // Sets the row id and the type; the types farm_land, dirt_mound, npc and item get their kind's component when
    // the template lacks it; then the kind's Param is read from json unless json is empty.
    void Init(std::int64_t id, Type type, const std::string& json);
    // Writes a new row for the object as it stands now and gives its id; dbPath nothing means the current field's
    // object database. Throws when the object carries more than one IParamJSON, storing nothing.
    std::int64_t Insert2DB(const std::string& resourcePath, const std::optional<std::string>& dbPath = std::nullopt,
                           bool updateID = true);
    // Rewrites the json of the object's row with its current Param (empty text for a kind without one).
    void UpdateJSON2DB();
    // Drops the object from the tap (when asked), deletes its row when it has one and destroys it.
    void Delete(bool disableInteract = true);
    // The title of the object's interaction menu; nothing for kinds without one.
    std::optional<std::string> GetName() const;

    // Instantiates the template at pos and rot (Euler degrees) and initialises it as not stored. Throws when the
    // template carries no FieldObject; a template that is missing gives nothing.
    static FieldObject* MakeInstance(std::string_view path, const glm::vec3& pos, const glm::vec3& rot);

    // Only the scene changes; positions are stored when a row is inserted.
    void Move(const glm::vec3& pos);
    void Rotate(const glm::vec3& eulerDegrees);

    std::int64_t ObjID() const { return id_; }
    Type ObjType() const { return type_; }
    void SetObjType(Type type) { type_ = type; }
    bool CanAccess() const { return canAccess_; }
    void SetCanAccess(bool canAccess) { canAccess_ = canAccess; }

    // The current Param of the object's kind; empty text without one. Throws for two or more.
    std::string DumpParamJSON() const;

    // One angle brought into [0, 360), as rows store rotations: -90 is stored as 270.
    static float NormalizeAngle(float degrees);
    static glm::vec3 NormalizeEuler(const glm::vec3& degrees);

  private:
    std::int64_t id_ = -1;
    Type type_ = Type::decoration;
    bool canAccess_ = true;
};

}  // namespace Quarn::Field
