#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "field/FieldDB.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

// The panel of a dungeon entrance on the world map: the dungeon's name and state, how long it remains and whether it
// can be entered yet. From it the player enters the dungeon, or gives up one that they have conquered.
class MapFieldUI final : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/MapFieldCanvas";
    // An abandoned dungeon stays on the map for 60 days.
    static constexpr std::int32_t AbandonSec = 5184000;

    static void RegisterTemplate();
    // Makes the panel and fills it for the named field.
    static MapFieldUI* Open(const std::string& fieldName);

    // The name label: the readable name over the state, and for a shared dungeon whether it was ever visited.
    static std::string GenNameText(const std::optional<FieldDB::FieldParam>& record, const std::string& fieldName,
                                   bool firstVisit);
    // The time left before the field vanishes; empty for a field that stays.
    static std::string GenRemainText(const FieldDB::FieldParam& record, std::int64_t now);
    // Whether the field can be entered now, or how long until it can.
    static std::string GenEnterText(const FieldDB::FieldParam& record, std::int64_t now);

    void Init(const std::string& fieldName);
    void OnEnterButton();
    void OnAbandonBtn();
    // Gives the field up: record, map row and entrance, all at once.
    void Abandon();
    void OnCloseButton();
    bool IsFirstVisit() const;
    const std::string& FieldName() const { return fieldName_; }

    // Set by the template.
    Engine::Handle<Engine::Ui::Label> fieldNameText, info1Text, info2Text;
    Engine::Handle<Engine::Object> abandonBtn;

  protected:
    // A battle closes the panel.
    void Update() override;

  private:
    std::string fieldName_;
};
