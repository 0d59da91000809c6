#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "field/FieldInterfaces.h"
#include "items/kinds/AlchemyTable.h"
#include "platform/core/Component.h"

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
