#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
namespace Ui {
class Slider;
class Toggle;
}  // namespace Ui
}  // namespace Engine

namespace Quarn::UI {

// The placement window: the player moves a new object with three sliders, turns it, and confirms or cancels.
// Confirming stores the object in the field and takes its item from storage; cancelling changes nothing. It serves
// the devices and storages (a field object made from a template) and items set down as decoration.
class PutItemUI : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/PutItemCanvas";
    // Each position slider moves the object this far from its start over its whole range.
    static constexpr float PositionRange = 5.0f;

    ENGINE_NESTED_ENUM(UIMode, int, decorate_item, put_filed_obj)
    ENGINE_NESTED_ENUM(Mode, int, position, rotation, scale)
    using PreInsert = std::function<void(Engine::Object&)>;

    static void RegisterTemplate();

    // Makes the object of templatePath half a unit in front of the field player and opens the window for it.
    static PutItemUI* StartPutFieldObj(const std::string& templatePath, std::int64_t itemID,
                                       std::optional<std::string> itemDBFullPath,
                                       std::optional<std::string> putSoundPath, PreInsert preInsertFieldObject);

    void Init(Engine::Object& target, const std::string& templatePath, std::int64_t itemID,
              std::optional<std::string> itemDBFullPath, std::optional<std::string> putSoundPath,
              PreInsert preInsertFieldObject);
    void Init(const Quarn::Item::Item::ItemInfo& itemInfo, Engine::Object& target,
              std::optional<std::string> putSoundPath);

    void OnOKButton();
    void OnCancelButton();
    void OnPositionTab() { SwitchTab(Mode::position); }
    void OnRotationTab() { SwitchTab(Mode::rotation); }
    void OnScaleTab() { SwitchTab(Mode::scale); }
    void OnSliderMoved();
    void OnLockCameraToggle();
    void SaveSliderValue();
    void LoadSliderValue();
    static void EnablePlayerNavMeshAgent(bool on);

    // Where the sliders put the object: a plain function of the start and the slider values.
    static glm::vec3 PositionFor(const glm::vec3& base, const glm::vec3& slider) {
        return base + (slider - glm::vec3(0.5f)) * PositionRange;
    }
    static glm::vec3 RotationFor(const glm::vec3& base, const glm::vec3& slider) { return base + slider * 360.0f; }

    UIMode CurrentUIMode() const { return uiMode_; }
    Mode CurrentMode() const { return currentMode_; }
    Engine::Object* Target() const { return targetItem_.Get(); }

    Engine::Handle<Engine::Ui::Slider> xSlider, ySlider, zSlider;
    Engine::Handle<Engine::Ui::Toggle> lockCameraToggle;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SwitchTab(Mode mode);
    glm::vec3 SliderValues() const;
    void SetSliders(const glm::vec3& values);
    void ApplyTabLabel();

    UIMode uiMode_ = UIMode::put_filed_obj;
    Mode currentMode_ = Mode::position;
    Engine::Handle<Engine::Object> targetItem_;
    Quarn::Item::Item::ItemInfo targetItemInfo_;
    std::string templatePath_;
    std::int64_t fieldObjItemID_ = -1;
    std::string fieldObjItemDBFullPath_;
    std::optional<std::string> putSoundPath_;
    PreInsert preInsertFieldObject_;
    glm::vec3 baseLocalPosition_{0.0f}, baseLocalEuler_{0.0f}, baseLocalScale_{1.0f};
    glm::vec3 positionSliderValue_{0.5f}, rotationSliderValue_{0.0f}, scaleSliderValue_{0.5f};
    bool done_ = false;
    // The camera's lock before the window opened, given back when it closes.
    bool lockBefore_ = true;
};

}  // namespace Quarn::UI
