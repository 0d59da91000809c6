#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"

// The alchemy table as an item: putting it down, and collecting what a finished brew made.
class AlchemyTable {
  public:
    static constexpr std::string_view ItemName = "alchemy_device";
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/AlchemyTable";
    static constexpr const char* UIPrefabPath = "Prefabs/UI/AlchemyTableCanvas";
    ENGINE_NESTED_ENUM(Type, int, none, normal)

    static void Put(std::int64_t itemID);
    // Hands over the product of a recipe: a flag recipe stores its flag with its effects, an item recipe gives the
    // item through the loot presentation. False when the presentation is busy (nothing changes then).
    static bool GetItemByRecipeName(const std::string& recipeName);
};

namespace Quarn::Field::Device {

// A table that brews one alchemy recipe at a time. The recipe and the end of the brew are kept in its row, so the
// brew goes on while the window is closed or the game is not running.
class FieldAlchemyTable : public Engine::Component, public IFieldInteract, public IDevice, public IParamJSON {
  public:
    static constexpr float ReachDistance = 3.0f;

    struct Param {
        std::int32_t craftEndSec = 0;
        std::string craftRecipeName;
        int targetRecipeID = 0;
        AlchemyTable::Type type = AlchemyTable::Type::normal;
    };
    Param param;

    void StartCrafting(const std::string& recipeName, std::int32_t endUnixTime);
    void ResetRecipe();
    bool IsCrafting() const;
    bool CanGetCraftedItem() const;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string GetName() const override;
    void Use() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;

  private:
    void Save();
};

}  // namespace Quarn::Field::Device
