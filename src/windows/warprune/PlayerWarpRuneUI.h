#pragma once

#include <optional>
#include <string>
#include <vector>

#include "field/FieldDB.h"
#include "field/devices/FieldWarpDevices.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
class Toggle;
class Dropdown;
}  // namespace Ui
}  // namespace Engine

// The list of the fields a warp rune can be set to, one row each; a row opens the field's detail window.
class PlayerWarpRuneUI : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/PlayerWarpRuneCanvas";
    static void RegisterTemplates();

    // Whether a record is listed: not abandoned, not expired, visited; a dungeon only while the toggle of its
    // state is on (those of state none always). A plain function of the record and the switches.
    static bool IsListed(const FieldDB::FieldParam& record, std::int64_t now, bool visited, bool attackingOn,
                         bool clearedOn);

    void LoadFieldNodes();
    void AddFieldNode(const std::string& fieldName, const std::string& readableName);
    void OnToggled() { LoadFieldNodes(); }
    void OnCloseButton();

    Engine::Handle<Engine::Ui::Toggle> attackingFieldToggle, clearedFieldToggle;
    Engine::Handle<Engine::Object> fieldNodeRoot;
    std::vector<Engine::Handle<Engine::Object>> fieldNodeList;

  protected:
    void Start() override { LoadFieldNodes(); }
};

// One row of the list: a field by its unique name and the name shown.
class PlayerWarpRuneFieldNode : public Engine::Component {
  public:
    static constexpr const char* DetailPrefabPath = "Prefabs/UI/PlayerWarpRuneFieldDetailCanvas";

    void Init(const std::string& fieldName, const std::string& readableName);
    void OnClick();

    const std::string& FieldName() const { return fieldName_; }
    const std::string& ReadableName() const { return readableName_; }

  private:
    std::string fieldName_;
    std::string readableName_;
};

// A field's state, the time before it disappears and the energy a warp there costs, and where to land: its
// entrance or one of its warp anchors. Confirming sets the rune opened last.
class PlayerWarpRuneFieldUI : public Engine::Component {
  public:
    using AnchorParam = Quarn::Field::Device::WarpAnchor::Param;

    void Init(const std::string& fieldName, const std::string& readableName);
    void OnOptionChanged(int index);
    void OnSetDes();
    void OnCloseButton();
    void OnEditName() {}
    static bool ExistFieldObjectDB(const std::string& fieldName);
    static std::string GetFieldObjectsDBPath(const std::string& fieldName);
    void ResetDropdownInfo();
    void SetFieldDetailText(const std::optional<FieldDB::FieldParam>& record);
    void SetPos2Rune();

    // The detail lines of a record: its state (empty for a field of state none), the time left, the cost.
    static std::string DetailText(const FieldDB::FieldParam& record, std::int64_t now, int cost);

    const std::string& FieldName() const { return fieldName_; }
    int DropdownIndex() const { return dropdownIndex_; }
    const std::vector<std::string>& DropdownStrs() const { return dropdownStrs_; }
    const std::vector<AnchorParam>& AnchorParams() const { return anchorParams_; }

    Engine::Handle<Engine::Ui::Label> titleFieldNameText, fieldDetailText;
    Engine::Handle<Engine::Ui::Dropdown> dropdown;

  private:
    std::string fieldName_;
    std::vector<std::string> dropdownStrs_;
    std::vector<AnchorParam> anchorParams_;
    int dropdownIndex_ = 0;
    bool set_ = false;
};
