#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

namespace Quarn::Field {

// An object of a field that is stored in the field's own database and restored when the field loads: its row id,
// its kind and its own state as JSON.
// TODO(fields): the table, saving, interaction and the kinds' behaviour come with the fields.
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

    void Init(std::int64_t id, Type type, std::string json) {
        id_ = id;
        type_ = type;
        json_ = std::move(json);
    }
    std::int64_t Id() const { return id_; }
    Type ObjType() const { return type_; }
    const std::string& Json() const { return json_; }

  private:
    std::int64_t id_ = 0;
    Type type_ = Type::decoration;
    std::string json_;
};

}  // namespace Quarn::Field
