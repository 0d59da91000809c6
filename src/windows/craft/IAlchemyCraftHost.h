#pragma once

#include <cstdint>
#include <string>

// What the alchemy recipe list needs of the alchemy table's window that opened it.
class IAlchemyCraftHost {
  public:
    virtual ~IAlchemyCraftHost() = default;
    // The energy held by every provider in the field, 0 without any; shown on the window when asked.
    virtual int UpdateAvailableMME(bool updateText) = 0;
    virtual void UpdateAlchemyInfoText() = 0;
    // Sets the window's table working on the recipe until that Unix time, stored with the table's row.
    virtual void StartCrafting(const std::string& recipeName, std::int32_t endUnixTime) = 0;
};
