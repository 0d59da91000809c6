#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}

// The window of a magic map: it warps the player into the field the map is bound to, from anywhere but an
// unconquered dungeon, or shows the field's place on a map page.
class MagickMapUI final : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/MagickMapCanvas";

    static void RegisterTemplate();
    static MagickMapUI* Open(const std::string& fieldName, std::optional<std::string> mapURL, std::int64_t itemID);

    // Without a link the show-map button is hidden.
    void Init(const std::string& fieldName, std::optional<std::string> mapURL, std::int64_t itemID);
    void ShowMap();
    // One charge of the map is used only once every check has passed.
    void Warp();
    void OnCancel();

    const std::string& FieldName() const { return fieldName_; }
    std::int64_t ItemID() const { return itemID_; }

    // Set by the template.
    Engine::Handle<Engine::Object> showMapButton;

  private:
    std::string fieldName_;
    std::optional<std::string> mapURL_;
    std::int64_t itemID_ = -1;
};
