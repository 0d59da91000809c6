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

// A workbench set down in a field. A tap opens its crafting window; it can be moved or taken back into the bag.
class FieldWorkbench : public Engine::Component, public IFieldInteract, public IDevice, public IDumpable {
  public:
    static constexpr float ReachDistance = 2.0f;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string GetName() const override;
    void Dump() override;

  protected:
    explicit FieldWorkbench(const char* itemName) : itemName_(itemName) {}
    // Opens the crafting window above the bench, with the player held still meanwhile.
    Engine::Object* OpenWindow(const char* prefabPath);

  private:
    const char* itemName_;
};

// Crafts the workbench recipes in a field, as the house's bench does.
class FieldSmallWorkbench final : public FieldWorkbench {
  public:
    static constexpr const char* ItemName = "small_workbench";
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/SmallWorkbench";
    static constexpr const char* UIPrefabPath = "Prefabs/UI/CraftCanvas";

    FieldSmallWorkbench() : FieldWorkbench(ItemName) {}
    static void Put(std::int64_t itemID);
    void Use() override;
};

// Crafts the big recipes: furniture and devices.
class FieldBigWorkbench final : public FieldWorkbench {
  public:
    static constexpr const char* ItemName = "big_workbench";
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/BigWorkbench";
    static constexpr const char* UIPrefabPath = "Prefabs/UI/GeneralCraftCanvas";

    FieldBigWorkbench() : FieldWorkbench(ItemName) {}
    static void Put(std::int64_t itemID);
    void Use() override;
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
