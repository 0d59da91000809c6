#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "field/FieldObject.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Painter.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

namespace Quarn::Field {
class FieldManager;
}

// The small menu a field object shows when it offers more than one thing to do: a title and one icon button per
// interaction, each handing its type back to the field manager.
class InteractiveContextUI final : public Engine::Component {
  public:
    using InteractType = Quarn::Field::FieldObject::InteractType;

    static constexpr const char* PrefabPath = "Prefabs/UI/InteractiveContextCanvas";
    static void RegisterTemplate();
    // The icon name of each type; none has no icon.
    static std::optional<std::string> IconName(InteractType type);

    // The type-to-icon map, taken from the latest menu that made buttons.
    static inline std::map<InteractType, Engine::Sprite> InteractIconDict;

    // An empty title hides the title's header.
    void SetTitle(const std::string& title);
    // Throws std::out_of_range for a type without an icon (none).
    void GenButtons(const std::vector<InteractType>& types, bool resetOldButton);
    void OnCloseButton();
    void OnInteractButton(InteractType type);

    // Set by the template.
    Engine::Handle<Engine::Object> buttonTemplate, gridPanel, titleHeaderImage;
    Engine::Handle<Engine::Ui::Label> titleText;
    // The icons, one per type but none.
    std::map<InteractType, Engine::Sprite> icons;

  protected:
    void OnDisable() override;

  private:
    static Quarn::Field::FieldManager* GetFieldManager();
};

// One button of the context menu.
class InteractContextButton final : public Engine::Component {
  public:
    using InteractType = Quarn::Field::FieldObject::InteractType;

    void Init(InteractType type, const Engine::Sprite& sprite);
    void SetSprite(const Engine::Sprite& sprite);
    void OnButton();
    InteractType Type() const { return interactType; }

    InteractType interactType = InteractType::none;
};
