#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

// The devices that open a crafting window or hold a store of their own, apart from the alchemy table and the mana
// provider: the two workbenches, the magic forge and the singing tree.
namespace Quarn::Field::Device {

// Crafts the workbench recipes in a field, as the house's bench does.
class FieldSmallWorkbench : public Engine::Component, public IFieldInteract, public IDevice, public IDumpable {
  public:
    static constexpr const char* ItemName = "small_workbench";
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/SmallWorkbench";
    static constexpr const char* UIPrefabPath = "Prefabs/UI/CraftCanvas";
    static constexpr float ReachDistance = 2.0f;

    static void Put(std::int64_t itemID);
    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string GetName() const override;
    void Use() override;
    void Dump() override;
};

// Crafts the big recipes: furniture and devices.
class FieldBigWorkbench : public Engine::Component, public IFieldInteract, public IDevice, public IDumpable {
  public:
    static constexpr const char* ItemName = "big_workbench";
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/BigWorkbench";
    static constexpr const char* UIPrefabPath = "Prefabs/UI/GeneralCraftCanvas";
    static constexpr float ReachDistance = 2.0f;

    static void Put(std::int64_t itemID);
    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string GetName() const override;
    void Use() override;
    void Dump() override;
};

// Raises the equipped weapon's level for mana energy and the fragments kept in its own store.
class FieldMagickForge : public Engine::Component,
                         public IFieldInteract,
                         public IDevice,
                         public IParamJSON,
                         public IFieldStorage,
                         public IDumpable {
  public:
    static constexpr const char* ItemName = "magick_forge";
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/MagickForge";
    static constexpr const char* UIPrefabPath = "Prefabs/UI/MagickForgeCanvas";
    static constexpr const char* StorageUIPrefabPath = "Prefabs/UI/IceBarrelCanvas";
    static constexpr int DefaultCapacity = 1000;
    static constexpr float ReachDistance = 3.0f;

    static void Put(std::int64_t itemID);
    std::string PlaceName() const;
    int Capacity() const { return DefaultCapacity; }

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string GetName() const override;
    void Use() override;
    void UseStorage() override;
    void Dump() override;
    std::string DumpJSON() override { return "{}"; }
    void LoadJSON(const std::string&) override {}

    // The fire in the hearth, lit the first time the forge is used in a visit.
    Engine::Handle<Engine::Object> meshEffect;

  protected:
    void Awake() override;
};

// A tree that sings the melodies of the apples kept in it: one of them plays as the field's music from the moment
// the field loads.
class FieldSingingTree : public Engine::Component,
                         public IFieldInteract,
                         public IDevice,
                         public IParamJSON,
                         public IFieldStorage,
                         public IDumpable,
                         public IFieldSoundPlayer {
  public:
    static constexpr const char* ItemName = "singing_tree";
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/SingingTree";
    static constexpr const char* StorageUIPrefabPath = "Prefabs/UI/IceBarrelCanvas";
    static constexpr int DefaultCapacity = 100;
    static constexpr float ReachDistance = 3.0f;

    struct Param {
        bool isAutoPlay = false;
        std::string melodyType;
    };
    Param param;

    static void Put(std::int64_t itemID);
    std::string PlaceName() const;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string GetName() const override;
    void Use() override {}
    void UseStorage() override;
    void Dump() override;
    void Play() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;

    // The notes that rise while it sings.
    Engine::Handle<Engine::Object> musicalNode;

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Quarn::Field::Device
