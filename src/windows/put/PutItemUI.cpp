/*
 * Builds the placement window and runs one placement from opening to confirm or cancel. Starting a
 * placement makes the object in the world first, then the window, and hands the object to Init,
 * which records its starting pose. Slider moves then compute a new pose from that start, with the
 * open tab deciding whether the values mean position or rotation. Confirming stores the object
 * through one of two paths chosen by uiMode_, while cancelling destroys it, and both share the
 * done_ flag so that one ends the window for the other. While the window is enabled the player's
 * navigation agent is off and the map camera follows the lock toggle.
 */
#include "windows/put/PutItemUI.h"

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/DialogParts.h"
#include "field/FieldItem.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/FieldPlayer.h"
#include "items/Storage.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/OrbitCamera.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/UIManager.h"

namespace Quarn::UI {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace {

constexpr float kPanelWidth = 980;
// Low on the screen, so the object stays in view above it.
constexpr float kPanelY = -470;

// The window component is looked up when the event fires, not when the listener is added: the
// listeners are set while the children are built, before RegisterTemplate adds PutItemUI to the
// root. An event that finds no PutItemUI above it does nothing.
void CallUI(Object& o, void (PutItemUI::*method)()) {
    if (auto* ui = o.GetComponentInParent<PutItemUI>()) (ui->*method)();
}

Build::ToggleNode Tab(const char* name, const char* term, void (PutItemUI::*method)(), bool on) {
    return Build::Toggle(name, "").On(on).InGroup().Flexible(1, 0).PreferredHeight(100).After(
        [term, method](Object& o) {
            o.Find("Label")->GetComponent<Ui::Label>()->SetTerm(term);
            o.GetComponent<Ui::Toggle>()->ValueChanged.Add([&o, method](bool value) {
                // In an exclusive row a tab change concerns two toggles, the one going off and the
                // one going on. Acting on the one going on alone gives one switch per tap.
                if (value) CallUI(o, method);
            });
        });
}

// The row's parts get their names from the axis name: "xSlider" gives "xSliderRow", "xSliderLabel"
// and the slider "xSlider". SliderOf and ApplyTabLabel find them by these names, so a rename has
// to be made in all three places. The starting value 0.5 matches the stored middle value of the
// position tab, which is the tab open at first.
Build::Node AxisRow(const char* name) {
    return Build::Row(std::string(name) + "Row")
        .Spacing(24)
        .Fit(false, true)
        .StretchChildren(false)
        .Children({
            Build::Label(std::string(name) + "Label").PreferredWidth(300).Color("goldLight"),
            Build::Slider(name).Range(0, 1).Value(0.5f).Flexible(1, 0).PreferredWidth(600).After([](Object& o) {
                o.GetComponent<Ui::Slider>()->ValueChanged.Add([&o](float) { CallUI(o, &PutItemUI::OnSliderMoved); });
            }),
        });
}

// Gives null both when no such object exists below root and when it carries no slider, so one
// check covers both cases.
Ui::Slider* SliderOf(Object& root, std::string_view name) {
    Object* o = root.FindDeep(name);
    return o ? o->GetComponent<Ui::Slider>() : nullptr;
}

}  // namespace

void PutItemUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        Build::Window("PutItemCanvas")
            .Title("")
            .PanelSize(kPanelWidth, 0)
            .SortOrder(Quarn::Layer::kFieldTool)
            // The object stands in the field above the window, in sight while it moves.
            .Modeless()
            .Children({
                Build::Row("Tabs")
                    .Exclusive()
                    .Spacing(16)
                    .Fit(false, true)
                    .StretchChildren(true)
                    .Children({
                        Tab("PositionTab", "put/position", &PutItemUI::OnPositionTab, true),
                        Tab("RotationTab", "put/rotation", &PutItemUI::OnRotationTab, false),
                        Tab("ScaleTab", "put/scale", &PutItemUI::OnScaleTab, false),
                    }),
                AxisRow("xSlider"),
                AxisRow("ySlider"),
                AxisRow("zSlider"),
                Build::Toggle("LockCameraToggle", "").On(true).PreferredHeight(96).After([](Object& o) {
                    o.Find("Label")->GetComponent<Ui::Label>()->SetTerm("put/lock_camera");
                    o.GetComponent<Ui::Toggle>()->ValueChanged.Add(
                        [&o](bool) { CallUI(o, &PutItemUI::OnLockCameraToggle); });
                }),
                Build::Row("Buttons")
                    .Spacing(24)
                    .Fit(false, true)
                    .StretchChildren(true)
                    .Children({
                        Build::SecondaryButton("CancelButton", "")
                            .Term("dialogs/cancel")
                            .Flexible(1, 0)
                            .OnClick(&PutItemUI::OnCancelButton),
                        Build::Button("OKButton", "").Term("put/place").Flexible(1, 0).OnClick(&PutItemUI::OnOKButton),
                    }),
            })
            .After([](Object& o) {
                if (Object* panel = o.FindDeep("Panel")) Ui::Widget::Of(*panel).SetAnchoredPosition({0, kPanelY});
                if (Object* t = o.FindDeep("Title"))
                    if (auto* label = t->GetComponent<Ui::Label>()) label->SetTerm("put/title");
                // The component is added after the children exist, because the handles below are
                // found by searching them. ApplyTabLabel comes last, since it dims or lights the
                // sliders through these handles.
                auto& ui = o.AddComponent<PutItemUI>();
                if (auto* s = SliderOf(o, "xSlider")) ui.xSlider = Engine::Handle<Ui::Slider>(*s);
                if (auto* s = SliderOf(o, "ySlider")) ui.ySlider = Engine::Handle<Ui::Slider>(*s);
                if (auto* s = SliderOf(o, "zSlider")) ui.zSlider = Engine::Handle<Ui::Slider>(*s);
                if (Object* t = o.FindDeep("LockCameraToggle"))
                    ui.lockCameraToggle = Engine::Handle<Ui::Toggle>(*t->GetComponent<Ui::Toggle>());
                ui.ApplyTabLabel();
                // Back cancels, as on a phone: the object goes and nothing is placed.
                Engine::Handle<PutItemUI> self(ui);
                // The canvas keeps this action, so it holds a handle instead of a reference: once
                // the window is gone, the handle is empty and going back does nothing.
                if (auto* canvas = o.GetComponent<Ui::Canvas>())
                    canvas->SetBackAction([self] {
                        if (auto* put = self.Get()) put->OnCancelButton();
                    });
            })(root);
    });
}

PutItemUI* PutItemUI::StartPutFieldObj(const std::string& templatePath, std::int64_t itemID,
                                       std::optional<std::string> itemDBFullPath,
                                       std::optional<std::string> putSoundPath, PreInsert preInsertFieldObject) {
    Object* player = Quarn::Field::FieldManager::PlayerTrans();
    // Half a unit before the player, turned as the player faces; made in the world, not under the player, so that
    // it keeps its own layers and is tapped as itself once it stands.
    Object* made =
        Engine::Templates::Instantiate(templatePath, player->TransformPoint({0.0f, 0.0f, 0.5f}), player->Rotation());
    // Without an object no window is opened; the caller gets null here and also when the window
    // cannot be made.
    if (!made) return nullptr;
    if (auto* fieldObject = made->GetComponent<Quarn::Field::FieldObject>())
        fieldObject->Init(-1, fieldObject->ObjType(), "");
    Object* window = Engine::Templates::Instantiate(PrefabPath, Engine::World::Get().Find("Canvases"));
    PutItemUI* ui = window ? window->GetComponent<PutItemUI>() : nullptr;
    if (!ui) {
        // The object already stands in the world at this point. Without a window nobody could
        // confirm or cancel it, so it must go too.
        Object::Destroy(*made);
        return nullptr;
    }
    ui->Init(*made, templatePath, itemID, std::move(itemDBFullPath), std::move(putSoundPath),
             std::move(preInsertFieldObject));
    return ui;
}

void PutItemUI::Init(Object& target, const std::string& templatePath, std::int64_t itemID,
                     std::optional<std::string> itemDBFullPath, std::optional<std::string> putSoundPath,
                     PreInsert preInsertFieldObject) {
    // The mode picks the branch in OnOKButton: this one inserts a field object and takes one item
    // by its id, the other overload moves a stored item into the field storage.
    uiMode_ = UIMode::put_filed_obj;
    targetItem_ = Engine::Handle<Object>(target);
    templatePath_ = templatePath;
    fieldObjItemID_ = itemID;
    fieldObjItemDBFullPath_ = itemDBFullPath.value_or(std::string());
    putSoundPath_ = std::move(putSoundPath);
    preInsertFieldObject_ = std::move(preInsertFieldObject);
    // The pose is read after the object was put in front of the player. Slider values are offsets
    // from this pose, so anything that moves the object before Init becomes part of its start, and
    // anything that moves it later is lost at the next slider move.
    baseLocalPosition_ = target.LocalPosition();
    baseLocalEuler_ = target.LocalEulerAngles();
    baseLocalScale_ = target.LocalScale();
}

void PutItemUI::Init(const Quarn::Item::Item::ItemInfo& itemInfo, Object& target,
                     std::optional<std::string> putSoundPath) {
    // The member's default is put_filed_obj, so this has to be set here; otherwise confirming
    // would take the field object branch with no template path and item id -1.
    uiMode_ = UIMode::decorate_item;
    targetItemInfo_ = itemInfo;
    targetItem_ = Engine::Handle<Object>(target);
    putSoundPath_ = std::move(putSoundPath);
    baseLocalPosition_ = target.LocalPosition();
    baseLocalEuler_ = target.LocalEulerAngles();
    baseLocalScale_ = target.LocalScale();
}

// The former camera lock is read before the toggle's state is applied, or OnDisable would give
// back the window's own setting. With no orbit camera in the world lockBefore_ keeps its last
// value, true at first. A toggle handle that is not set yet leaves the lock as it was.
void PutItemUI::OnEnable() {
    if (auto* orbit = Engine::World::Get().FindObjectOfType<Engine::OrbitCamera>())
        lockBefore_ = orbit->LockOverInterface();
    if (lockCameraToggle) UIManager::LockMapOrbit(lockCameraToggle->IsOn());
    EnablePlayerNavMeshAgent(false);
}

void PutItemUI::OnDisable() {
    UIManager::LockMapOrbit(lockBefore_);
    EnablePlayerNavMeshAgent(true);
}

// Does nothing when the world has no field player or the player has no agent, so OnDisable may
// call it while a scene is being left.
void PutItemUI::EnablePlayerNavMeshAgent(bool on) {
    auto* player = Engine::World::Get().FindObjectOfType<Quarn::Field::FieldPlayer>();
    if (!player) return;
    if (auto* agent = player->Owner().GetComponent<Engine::NavAgent>()) {
        Engine::Log::Info("operate nav mesh");
        agent->SetEnabled(on);
    }
}

void PutItemUI::OnLockCameraToggle() {
    // Reads the toggle's present state instead of the event's value. A missing toggle counts as
    // unlocked.
    UIManager::LockMapOrbit(lockCameraToggle && lockCameraToggle->IsOn());
}

glm::vec3 PutItemUI::SliderValues() const {
    // A missing slider counts as the middle, which for a position means no move on that axis: (0.5
    // - 0.5) * 5 = 0.
    return {xSlider ? xSlider->Value() : 0.5f, ySlider ? ySlider->Value() : 0.5f, zSlider ? zSlider->Value() : 0.5f};
}

// Set without notifying, because each notification would run OnSliderMoved while the other sliders
// still show the old tab's values. Going from position to rotation, setting x to 0 while y still
// stands at 0.5 would turn the object by 0.5 * 360 = 180 degrees.
void PutItemUI::SetSliders(const glm::vec3& v) {
    if (xSlider) xSlider->SetValueWithoutNotify(v.x);
    if (ySlider) ySlider->SetValueWithoutNotify(v.y);
    if (zSlider) zSlider->SetValueWithoutNotify(v.z);
}

void PutItemUI::SaveSliderValue() {
    const glm::vec3 v = SliderValues();
    switch (currentMode_) {
        case Mode::position:
            positionSliderValue_ = v;
            break;
        case Mode::rotation:
            rotationSliderValue_ = v;
            break;
        case Mode::scale:
            scaleSliderValue_ = v;
            break;
    }
}

void PutItemUI::LoadSliderValue() {
    switch (currentMode_) {
        case Mode::position:
            SetSliders(positionSliderValue_);
            break;
        case Mode::rotation:
            SetSliders(rotationSliderValue_);
            break;
        case Mode::scale:
            SetSliders(scaleSliderValue_);
            break;
    }
}

void PutItemUI::SwitchTab(Mode mode) {
    // The open tab chosen again makes no sound and reloads nothing.
    if (mode == currentMode_) return;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pageSE, 0.4f);
    // The order matters: the values are saved under the old mode, then the mode changes, then the
    // new mode's values are loaded. With x at 0.8 for position, the rotation tab first shows 0,
    // and going back shows 0.8 again. Changing the mode first would store position values as
    // rotation.
    SaveSliderValue();
    currentMode_ = mode;
    LoadSliderValue();
    ApplyTabLabel();
}

void PutItemUI::ApplyTabLabel() {
    // The row is chosen by the numeric value of Mode and the column by the axis x, y, z, so the
    // rows must stay in the order position, rotation, scale.
    static constexpr const char* kTerms[3][3] = {
        {"put/left_right", "put/up_down", "put/front_back"},
        {"put/tilt", "put/turn", "put/roll"},
        {"put/width", "put/height", "put/depth"},
    };
    const char* const names[3] = {"xSliderLabel", "ySliderLabel", "zSliderLabel"};
    for (int axis = 0; axis < 3; ++axis)
        if (Object* o = Owner().FindDeep(names[axis]))
            if (auto* label = o->GetComponent<Ui::Label>())
                label->SetTerm(kTerms[static_cast<int>(currentMode_)][axis]);
    // Objects keep their own size: the size tab shows its sliders but moves nothing.
    const bool sizeTab = currentMode_ == Mode::scale;
    for (auto* slider : {xSlider.Get(), ySlider.Get(), zSlider.Get()})
        if (slider) Ui::Widget::Of(slider->Owner()).SetOpacity(sizeTab ? 0.5f : 1.0f);
}

// Each move is computed from the starting pose, not from the present one, so dragging back and
// forth adds up no error. A position slider at 0.75 gives (0.75 - 0.5) * 5 = 1.25 units from the
// start; a rotation slider at 0.25 adds 90 degrees to the starting angle.
void PutItemUI::OnSliderMoved() {
    Object* target = targetItem_.Get();
    if (!target) return;
    const glm::vec3 v = SliderValues();
    switch (currentMode_) {
        case Mode::position:
            target->SetLocalPosition(PositionFor(baseLocalPosition_, v));
            break;
        case Mode::rotation:
            target->SetLocalEulerAngles(RotationFor(baseLocalEuler_, v));
            break;
        case Mode::scale:
            break;
    }
}

void PutItemUI::OnOKButton() {
    // One tap stores one object, however quickly the next comes.
    if (done_) return;
    Object* target = targetItem_.Get();
    if (!target) {
        // The object vanished while the window was open: the window closes and nothing is stored
        // or taken from storage.
        Object::Destroy(Owner());
        return;
    }
    done_ = true;
    target->SetParent(nullptr, true);
    if (uiMode_ == UIMode::put_filed_obj) {
        // The caller's hook runs before the insert, its last chance to change the object ahead of
        // being stored.
        if (preInsertFieldObject_) preInsertFieldObject_(*target);
        if (auto* fieldObject = target->GetComponent<Quarn::Field::FieldObject>())
            fieldObject->Insert2DB(templatePath_, std::nullopt, true);
        // One piece is taken, after the insert, from the storage named when the window was opened.
        Storage::SubItemByID(fieldObjItemID_, 1, fieldObjItemDBFullPath_);
    } else {
        const std::string fieldStorage = Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false);
        const std::int64_t id = Storage::MoveItem(
            targetItemInfo_.id, 1, Quarn::Field::FieldManager::FieldStoragePutPlaceName, {}, fieldStorage);
        // The field item gets the id that MoveItem returned, not the id the item had in its former
        // storage.
        Quarn::Field::FieldItem::MakeFieldItem(*target, id);
    }
    // Destroying takes effect at the end of the frame, so uiMode_ and putSoundPath_ can still be
    // read below.
    Object::Destroy(Owner());
    const std::string_view fallback =
        uiMode_ == UIMode::put_filed_obj ? SpeakerPaths::PutObjectSE : SpeakerPaths::throwAwaySE;
    Locator::GetSpeaker().PlaySound(putSoundPath_ ? std::string_view(*putSoundPath_) : fallback, 0.4f);
}

void PutItemUI::OnCancelButton() {
    // Shares done_ with confirming: a cancel or back press right after OK must not destroy the
    // object that was just stored.
    if (done_) return;
    done_ = true;
    Quarn::Sound::SEPlayer::PlayCancel();
    if (Object* target = targetItem_.Get()) Object::Destroy(*target);
    Object::Destroy(Owner());
}

}  // namespace Quarn::UI
