#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "field/FieldObject.h"

// The small interfaces through which the field manager and the kinds of field objects meet. A kind is a component
// beside the object's FieldObject and implements those of them that fit it; the manager finds them on the tapped
// object and calls the one the chosen menu button names.
namespace Quarn::Field {

// Anything the player can tap and act on.
class IFieldInteract {
  public:
    virtual ~IFieldInteract() = default;
    // Whether an actor standing at actorPos is close enough to act.
    virtual bool IsReach(const glm::vec3& actorPos) = 0;
    virtual void Check() = 0;
    // The buttons of the object's interaction menu, in the order they are shown.
    virtual std::vector<FieldObject::InteractType> GetInteractTypeList() = 0;
};

// A kind whose changing state survives in its row: its Param record as JSON, one key per field in declaration order.
class IParamJSON {
  public:
    virtual ~IParamJSON() = default;
    virtual std::string DumpJSON() = 0;
    virtual void LoadJSON(const std::string& json) = 0;
};

// A placeholder the scene's designer set down: on the first visit it writes its seeded row, then it is destroyed.
class ISpawnable {
  public:
    virtual ~ISpawnable() = default;
    virtual void SetParam4Spawn(int callCount) = 0;
    virtual const std::string& PrefabPath() const = 0;
    virtual void SetPrefabPath(std::string path) = 0;
};

// A placeholder that writes its row again once a day when nothing stands at its place.
class IReSpawnable {
  public:
    virtual ~IReSpawnable() = default;
    virtual glm::vec3 Position() const = 0;
    virtual void ReSpawn(float spawnRateCoef, int count) = 0;
};

// A scene component that acts once every stored object has been built.
class IRunAfterLoadFieldObjects {
  public:
    virtual ~IRunAfterLoadFieldObjects() = default;
    virtual void RunAfterLoadFieldObjects(int callCount) = 0;
};

class IChest {
  public:
    virtual ~IChest() = default;
    virtual void OpenChest() = 0;
    virtual void Unlock() = 0;
    virtual void DoDisapearTrap() = 0;
    virtual std::int8_t QualityUPBonus() const = 0;
    virtual void SetQualityUPBonus(std::int8_t value) = 0;
    virtual std::int8_t QuantityUPBonus() const = 0;
    virtual void SetQuantityUPBonus(std::int8_t value) = 0;
    virtual G::LockTrapType TrapType() const = 0;
    virtual int Difficulty() const = 0;
    virtual std::string GetName() const = 0;
};

class ICrop {
  public:
    virtual ~ICrop() = default;
    virtual void Harvest() = 0;
    virtual void Water() = 0;
    virtual bool UseCropChecker(std::int64_t itemID) = 0;
    virtual bool Fertilize(std::int64_t itemID) = 0;
    virtual void SelectFertilizer() = 0;
    virtual bool CanFertilize() = 0;
    virtual bool CanWater() = 0;
};

class ICultivatable {
  public:
    virtual ~ICultivatable() = default;
    virtual void Cultivate(const glm::vec3& targetPos) = 0;
};

class IPlantable {
  public:
    virtual ~IPlantable() = default;
    virtual bool CanPlant(const glm::vec3& actorPos) = 0;
    virtual void Plant(const std::string& cropTypeStr, int level, int rarity, int quality, std::int64_t matureTime) = 0;
    virtual void SelectSeed() = 0;
};

class IWetable {
  public:
    virtual ~IWetable() = default;
    virtual void SetWet(bool wet) = 0;
};

// Something the player may take down or throw away.
class IDumpable {
  public:
    virtual ~IDumpable() = default;
    virtual void Dump() = 0;
};

class IDevice {
  public:
    virtual ~IDevice() = default;
    virtual std::string GetName() const = 0;
    virtual void Use() = 0;
};

class IFieldStorage {
  public:
    virtual ~IFieldStorage() = default;
    virtual std::string GetName() const = 0;
    virtual void UseStorage() = 0;
};

class IFieldSoundPlayer {
  public:
    virtual ~IFieldSoundPlayer() = default;
    virtual void Play() = 0;
};

// Holds mana energy that alchemy, the forge and the warp runes spend.
class IMMEProvider {
  public:
    virtual ~IMMEProvider() = default;
    virtual void Consume(int value) = 0;
    virtual void AddMME(int value, bool isUpdateDB) = 0;
    // The energy it holds.
    virtual int MME() const = 0;
};

class IPickable {
  public:
    virtual ~IPickable() = default;
    virtual void Pick() = 0;
};

class IPickupMaterial {
  public:
    virtual ~IPickupMaterial() = default;
    virtual bool PickupMaterial() = 0;
};

class IPost {
  public:
    virtual ~IPost() = default;
    virtual void CheckPost() = 0;
};

class IWarpable {
  public:
    virtual ~IWarpable() = default;
    virtual void Warp() = 0;
};

class ITalkable {
  public:
    virtual ~ITalkable() = default;
    virtual void Talk(int flowchartIndex) = 0;
};

class ITradable {
  public:
    virtual ~ITradable() = default;
    virtual void Trade() = 0;
};

class IBattlable {
  public:
    virtual ~IBattlable() = default;
    virtual void Battle() = 0;
};

// One end of a doorway between rooms: the layout joins it with another end, and using it takes the player there.
class IMovePoint {
  public:
    virtual ~IMovePoint() = default;
    virtual void UseMovePoint() = 0;
    // Stores the join as the end's row.
    virtual void InsertParam2DB() = 0;
    // Joins this end with movePoint, unless it is already joined and overwriting is not allowed.
    virtual void SetPair(IMovePoint* movePoint, bool allowOverwrite) = 0;
    // Where an arriving player stands and how it faces (Euler degrees, each in 0 to 360).
    virtual glm::vec3 ComePosition() const = 0;
    virtual glm::vec3 ComeRotation() const = 0;
    virtual const std::vector<int>& GroupList() const = 0;
    virtual IMovePoint* PairPoint() const = 0;
    virtual Engine::Object* ParrentRoom() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool Osu() const = 0;
    virtual int MesuPriority() const = 0;
    virtual int OnlyOneGroupNum() const = 0;
};

// Keeps the field's aggressive enemies from chasing while it is active.
class IAggresiveEnemyStopper {
  public:
    virtual ~IAggresiveEnemyStopper() = default;
    virtual bool IsActive() const = 0;
};

}  // namespace Quarn::Field

namespace Quarn::Field {

// A kind that names itself in its interaction menu's title: a crop, a field character, an item lying about.
class IFieldObjectTitle {
  public:
    virtual ~IFieldObjectTitle() = default;
    virtual std::string Title() const = 0;
};

}  // namespace Quarn::Field
