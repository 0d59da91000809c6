#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {
class Object;
}

// The two plain storages the player may set down in a field. Each owns one place of the field's storage database,
// named after its row, and cannot be taken down while that place holds anything.
namespace Quarn::Field::FieldStorage {

// Keeps seeds, food, crops and melody apples cool; a breath of frost rises whenever its menu opens.
class FieldIceBarrel : public Engine::Component,
                       public IFieldInteract,
                       public IParamJSON,
                       public IFieldStorage,
                       public IDumpable {
  public:
    static constexpr const char* ItemName = "ice_barrel";
    static constexpr const char* PrefabPath = "Prefabs/Field/Storage/ice_barrel";
    static constexpr const char* UIPrefabPath = "Prefabs/UI/IceBarrelCanvas";
    static constexpr int DefaultCapacity = 100;
    static constexpr float ReachDistance = 3.0f;
    // How long the frost shows after the menu opened.
    static constexpr float EffectSec = 10.0f;

    static void Put(std::int64_t itemID);
    static bool Accepts(const Quarn::Item::Item::ItemInfo& info);

    int Capacity() const { return DefaultCapacity; }
    std::string PlaceName() const;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string DumpJSON() override { return "{}"; }
    void LoadJSON(const std::string&) override {}
    std::string GetName() const override;
    void UseStorage() override;
    void Dump() override;

    // The frost's light and glittering part, switched on by the effect.
    Engine::Handle<Engine::Object> spotLight;
    Engine::Handle<Engine::Object> particle;

  protected:
    void Awake() override;

  private:
    Engine::Routine FrostEffect();
};

// Holds weapons: eight for each level of the rack.
class FieldWeaponRack : public Engine::Component,
                        public IFieldInteract,
                        public IParamJSON,
                        public IFieldStorage,
                        public IDumpable {
  public:
    static constexpr const char* ItemName = "weapon_rack";
    static constexpr const char* PrefabPath = "Prefabs/Field/Storage/field_weapon_rack";
    static constexpr const char* UIPrefabPath = "Prefabs/UI/WeaponRackCanvas";
    static constexpr int LevelCapacity = 8;
    static constexpr float ReachDistance = 3.0f;

    struct Param {
        bool popWeaponNames = false;
        int level = 1;
    };
    Param param;

    static void Put(std::int64_t itemID, int level);

    int Capacity() const { return param.level * LevelCapacity; }
    std::string PlaceName() const;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;
    std::string GetName() const override;
    void UseStorage() override;
    void Dump() override;
};

}  // namespace Quarn::Field::FieldStorage
