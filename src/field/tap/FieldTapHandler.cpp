/*
 * Turns a press on the world into a chosen object, a menu and, in the end, an action. ReadTap
 * casts a ray and hands the hits to OnTap, which settles on one hit, keeps it in clickedObject_
 * and rayHitPoint_, and opens the menu when the object is accessible. Interact looks the requested
 * type up in kActions and either runs it straight away or starts a routine that polls until the
 * figure is close enough. walkAndAct_ holds the id of a single pending walk, so an earlier walk
 * has to be stopped before the next one starts, or its id is lost.
 */
#include "field/tap/FieldTapHandler.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "app/sound/SEPlayer.h"
#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/chests/ArtifactCube.h"
#include "field/layout/MovePoint.h"
#include "field/objects/FieldExit.h"
#include "field/tap/MultiTappedObjectSelecter.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Outline.h"
#include "platform/ui/EventSystem.h"
// The dialogue bridge lives above the fields; only it knows whether a story dialogue takes the taps.
#include "story/dialogue/MyNarrativeManager.h"
#include "ui/fields/InteractiveContextUI.h"
#include "worldmap/locks/ILockable.h"

namespace Quarn::Field {
namespace {

using IT = FieldObject::InteractType;

// When an action runs: at once, or once the figure has walked within the object's reach.
enum class When { now, afterWalk, dump, cultivate };

// One row of the dispatch table. The captureless lambdas convert to plain function pointers, which
// is what lets the table be constexpr.
struct Action {
    IT type;
    When when;
    // May be null, but only for the types that Interact handles without calling it: cultivate and
    // talk.
    void (*run)(FieldTapHandler&, Engine::Object&);
};

// Calls the operation of interface I on the object, when it carries one.
template <class I, class F>
void On(Engine::Object& target, F f) {
    // A menu entry and the object's components can disagree; that ends in a warning and no action,
    // not in a crash.
    if (I* part = target.GetComponent<I>())
        f(*part);
    else
        Engine::Log::Warning("{} cannot do what its menu offered", target.Name());
}

// A new interact type needs a row here, since Interact throws for a type it does not find. The
// When value decides whether the figure must walk up first.
constexpr std::array kActions{
    Action{IT::move, When::now, [](FieldTapHandler& h, Engine::Object&) { h.Move(); }},
    Action{IT::check, When::now,
           [](FieldTapHandler&, Engine::Object& o) { On<IFieldInteract>(o, [](IFieldInteract& i) { i.Check(); }); }},
    Action{IT::trade, When::now,
           [](FieldTapHandler&, Engine::Object& o) { On<ITradable>(o, [](ITradable& i) { i.Trade(); }); }},
    Action{IT::dump, When::dump,
           [](FieldTapHandler&, Engine::Object& o) { On<IDumpable>(o, [](IDumpable& i) { i.Dump(); }); }},
    Action{IT::cultivate, When::cultivate, nullptr},
    Action{IT::plant, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<IPlantable>(o, [](IPlantable& i) { i.SelectSeed(); }); }},
    Action{IT::water, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<ICrop>(o, [](ICrop& i) { i.Water(); }); }},
    Action{IT::draw_water, When::afterWalk, [](FieldTapHandler&, Engine::Object&) {}},
    Action{IT::fertilize, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<ICrop>(o, [](ICrop& i) { i.SelectFertilizer(); }); }},
    Action{IT::harvest, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<ICrop>(o, [](ICrop& i) { i.Harvest(); }); }},
    Action{IT::battle, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<IBattlable>(o, [](IBattlable& i) { i.Battle(); }); }},
    Action{IT::talk, When::afterWalk, nullptr},
    Action{IT::pick, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<IPickable>(o, [](IPickable& i) { i.Pick(); }); }},
    Action{IT::open_chest, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) {
               // Unlike the rows that go through On, an object without a chest part is passed over
               // with no warning.
               if (auto* chest = o.GetComponent<IChest>()) chest->OpenChest();
           }},
    Action{IT::warp, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<IWarpable>(o, [](IWarpable& i) { i.Warp(); }); }},
    Action{IT::use_move_point, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<IMovePoint>(o, [](IMovePoint& i) { i.UseMovePoint(); }); }},
    Action{IT::exit, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<FieldExit>(o, [](FieldExit& i) { i.Exit(); }); }},
    Action{IT::pickup_material, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) {
               On<IPickupMaterial>(o, [](IPickupMaterial& i) { i.PickupMaterial(); });
           }},
    Action{IT::use_device, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<IDevice>(o, [](IDevice& i) { i.Use(); }); }},
    Action{IT::check_post, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<IPost>(o, [](IPost& i) { i.CheckPost(); }); }},
    Action{IT::storage, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<IFieldStorage>(o, [](IFieldStorage& i) { i.UseStorage(); }); }},
    Action{
        IT::play_sound, When::afterWalk,
        [](FieldTapHandler&, Engine::Object& o) { On<IFieldSoundPlayer>(o, [](IFieldSoundPlayer& i) { i.Play(); }); }},
    Action{IT::unlock, When::afterWalk,
           [](FieldTapHandler&, Engine::Object& o) { On<ILockable>(o, [](ILockable& i) { i.TryOpen(); }); }},
};

// The returned pointer refers to the static table, so it stays valid after the call. Null means
// the type has no row.
const Action* ActionOf(IT type) {
    for (const Action& a : kActions)
        if (a.type == type) return &a;
    return nullptr;
}

}  // namespace

void FieldTapHandler::Awake() {
    sceneStart_ = Engine::Clock::Time();
}

// Counts from Awake, so a tap early in the scene is still more than 1000 seconds after the initial
// lastTapObjectTime_ and cannot pass for a second tap.
double FieldTapHandler::SceneTime() const {
    return Engine::Clock::Time() - sceneStart_;
}

// Tells whether the press belongs to the interface. A press that is over a widget or already taken
// counts, unless the pressed object's name is on the ignore list; when no pressed object is known,
// the interface keeps the press.
bool FieldTapHandler::IsOverInterface() const {
    auto& widgets = Engine::Ui::EventSystem::Get();
    if (!widgets.IsPointerOverUI() && !widgets.IsPressTaken(0)) return false;
    // The skill-info line lies over the field without being part of its controls.
    const Engine::Object* under = widgets.PressedObject(0);
    return !under || std::find(FieldManager::OnGUIIgnoreUIElementNameArray.begin(),
                               FieldManager::OnGUIIgnoreUIElementNameArray.end(),
                               under->Name()) == FieldManager::OnGUIIgnoreUIElementNameArray.end();
}

void FieldTapHandler::ReadTap() {
    Engine::Camera* camera = Engine::Camera::Main();
    // The pointer test comes before the ray cast, so frames without a new press cost almost
    // nothing.
    if (!camera || !Engine::Input::PointerDown(0) || IsOverInterface()) return;
    if (MyNarrativeManager* talk = MyNarrativeManager::Instance(); talk && talk->IsNarrativeTalking()) return;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::PointerPosition(0), Engine::Input::kCanvasSize);
    // The ray goes on through everything on the interact layers, because the choice between
    // overlapping objects is made later, in OnTap.
    OnTap(Engine::Physics::RaycastAll(ray.origin, ray.direction, Engine::Physics::kInfinity,
                                      Engine::LayerMask{static_cast<std::uint32_t>(FieldManager::interactLayerMask)}));
}

// Several colliders of one field object all lead to the same owner here, which is what lets the
// selecter count them as one object.
Engine::Object* FieldTapHandler::TappedObjectOf(Engine::Object* hitObject) {
    if (!hitObject) return nullptr;
    if (auto* fieldObject = hitObject->GetComponentInParent<FieldObject>()) return &fieldObject->Owner();
    return hitObject;
}

void FieldTapHandler::OnTap(std::vector<Engine::RaycastHit> hits) {
    for (Engine::RaycastHit& hit : hits) hit.object = TappedObjectOf(hit.object);
    // What follows dereferences hit.object, so hits without an object have to go first.
    std::erase_if(hits, [](const Engine::RaycastHit& hit) { return hit.object == nullptr; });
    // A tap that hits nothing leaves the open menu, the outlines and the clicked object as they
    // were.
    if (hits.empty()) return;
    // Must come before SelectHit, which picks from the group stored here and not from the hits
    // alone.
    MultiTappedObjectSelecter::SetTappedObjects(hits);
    std::optional<Engine::RaycastHit> chosen = MultiTappedObjectSelecter::SelectHit(hits);
    if (!chosen) return;
    DestroyInteractContextCanvas();
    rayHitPoint_ = chosen->point;
    // Lifted by 0.01 so that the mark does not lie exactly in the surface that was hit.
    ShowTapEffect(rayHitPoint_ + glm::vec3(0.0f, 0.01f, 0.0f));
    // The second tap walks to where the first one chose: the tapped object changes only below.
    const double now = SceneTime();
    // Within a microsecond, frame times that add up to a second count as one.
    if (now - lastTapObjectTime_ < kDoubleTapSec - 1e-6) Move();
    // Every tap that chose something restarts the interval, so a third quick tap walks again.
    lastTapObjectTime_ = now;

    Engine::Object& target = *chosen->object;
    auto* fieldObject = target.GetComponent<FieldObject>();
    // OpenMenu relies on this test: it uses the IFieldInteract part without checking it again.
    if (target.GetComponent<IFieldInteract>() && fieldObject && fieldObject->CanAccess()) {
        Quarn::Sound::SEPlayer::PlaySelectFieldObject();
        RemoveOutlines();
        AddOutline(target);
        // A tap on the same object lets a walk towards it go on; a tap on another usable object
        // gives that walk up.
        if (&target != clickedObject_.Get()) StopWalkAndAct();
        OpenMenu(target, *fieldObject);
    }
    // Set for objects without a menu too, so that Move can still find a tapped doorway.
    clickedObject_ = Engine::Handle<Engine::Object>(target);
}

void FieldTapHandler::ShowTapEffect(const glm::vec3& point) {
    // Without a registered template the tap simply leaves no mark.
    if (!Engine::Templates::Has(TapEffectPath)) return;
    // A glm quaternion takes w first, so this is the identity rotation.
    Engine::Object* effect = Engine::Templates::Instantiate(TapEffectPath, point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (effect) Engine::Object::Destroy(*effect, kTapEffectSec);
}

void FieldTapHandler::OpenMenu(Engine::Object& target, FieldObject& fieldObject) {
    Engine::Object* canvases = Engine::World::Get().Find(kFieldCanvasesName);
    Engine::Object* menu = Engine::Templates::Instantiate(FieldManager::InteractContextCanvasResPath, canvases);
    if (!menu) return;
    // Kept before the UI part is looked up, so that even a menu lacking that part can be closed
    // later.
    interactContextCanvas_ = Engine::Handle<Engine::Object>(*menu);
    if (auto* ui = menu->GetComponent<InteractiveContextUI>()) {
        ui->GenButtons(target.GetComponent<IFieldInteract>()->GetInteractTypeList(), true);
        ui->SetTitle(fieldObject.GetName().value_or(""));
    }
}

void FieldTapHandler::AddOutline(Engine::Object& target) {
    // The artifact cube keeps its own glow and gets no outline.
    if (target.GetComponent<Engine::Outline>() || target.GetComponent<ArtifactCube>()) return;
    auto& outline = target.AddComponent<Engine::Outline>();
    outline.SetOutlineMode(Engine::Outline::Mode::OutlineAll);
    outline.SetOutlineColor(kOutlineColor);
    outline.SetOutlineWidth(kOutlineWidth);
    outlineList_.emplace_back(&outline);
}

// Handles whose outline has already gone with its object are skipped, and the list ends up empty
// either way.
void FieldTapHandler::RemoveOutlines() {
    // At once, so that the object tapped next in the same frame can be outlined again.
    for (auto& outline : outlineList_)
        if (outline) Engine::Object::DestroyImmediate(*outline.Get());
    outlineList_.clear();
}

void FieldTapHandler::DestroyInteractContextCanvas() {
    if (Engine::Object* menu = interactContextCanvas_.Get()) {
        // Closed at once, so that it takes away its own outlines now and not, at the end of the frame, the outline
        // of the object tapped next.
        menu->SetActive(false);
        Engine::Object::Destroy(*menu);
    }
    interactContextCanvas_.Reset();
}

// Acts only when the given object is the one last clicked, so an object that is going away cannot
// close the menu of another. A walk already under way is not stopped here.
void FieldTapHandler::DeactivateInteract(const Engine::Object* go) {
    if (!go || go != clickedObject_.Get()) return;
    clickedObject_.Reset();
    DestroyInteractContextCanvas();
}

void FieldTapHandler::StopPlayerMove() {
    if (FieldPlayer* player = FieldPlayer::Instance()) player->CancelDestination();
}

void FieldTapHandler::CancelInteractAndMove() {
    // The walk routine holds its own handle to the target, so forgetting the clicked object would
    // not end it; it has to be stopped explicitly.
    StopWalkAndAct();
    DeactivateInteract(clickedObject_.Get());
    StopPlayerMove();
}

// Empty while there is no field player, which the walk routines read as not there yet.
std::optional<glm::vec3> FieldTapHandler::PlayerPosition() const {
    if (FieldPlayer* player = FieldPlayer::Instance()) return player->Owner().Position();
    return std::nullopt;
}

void FieldTapHandler::Move() {
    FieldPlayer* player = FieldPlayer::Instance();
    if (!player) return;
    // A doorway is walked up to its own reach point, wherever on it the tap landed.
    if (Engine::Object* tapped = clickedObject_.Get())
        if (auto* doorway = tapped->GetComponent<MovePoint>()) {
            player->SetDestination(doorway->DistanceCalcPoint().Position());
            return;
        }
    // Also the way for a tapped object that has since been destroyed, because its handle then
    // yields null.
    player->SetDestination(rayHitPoint_);
}

void FieldTapHandler::Interact(InteractType itype) {
    // Any new choice cancels the pending walk, even if the choice then turns out to have no row or
    // no target.
    StopWalkAndAct();
    const Action* action = ActionOf(itype);
    // Checked ahead of the target, so a type without a row throws even when nothing is clicked.
    if (!action) throw std::logic_error("処理が実装されていません");
    Engine::Object* target = clickedObject_.Get();
    if (!target) return;
    switch (action->when) {
        case When::now:
            action->run(*this, *target);
            return;
        case When::dump: {
            FieldManager* manager = Locator::GetFieldManager();
            // Dumping happens from any distance outside dungeons, in the player's own dungeon and
            // when there is no manager; in other dungeons the figure has to walk up first.
            if (!manager || !manager->IsDungeon() || manager->IsOwnDungeon())
                action->run(*this, *target);
            else
                StartWalkAndAct([this, run = action->run](Engine::Object& o) { run(*this, o); });
            return;
        }
        case When::cultivate:
            StartWalkAndCultivate();
            return;
        case When::afterWalk:
            // Handled apart from the table because the talking object has to be recorded, and that
            // needs access to a private field.
            if (itype == IT::talk) {
                StartWalkAndAct([this](Engine::Object& o) {
                    if (auto* fieldObject = o.GetComponent<FieldObject>())
                        talkingFieldObject_ = Engine::Handle<FieldObject>(fieldObject);
                    On<ITalkable>(o, [](ITalkable& t) { t.Talk(0); });
                });
            } else {
                StartWalkAndAct([this, run = action->run](Engine::Object& o) { run(*this, o); });
            }
            return;
    }
}

// Harmless when no walk is pending, so callers need not ask first.
void FieldTapHandler::StopWalkAndAct() {
    if (walkAndAct_) StopRoutine(walkAndAct_);
    walkAndAct_ = {};
}

void FieldTapHandler::StartWalkAndAct(Act act) {
    // Cleared before the start, because the routine may run to its end inside StartRoutine.
    // Storing the id after that would make IsWalkingToAct report a walk that is over.
    walkDone_ = false;
    const Engine::RoutineId id = StartRoutine(WalkAndAct(clickedObject_, std::move(act)));
    // A routine that acted at once has ended already.
    if (!walkDone_) walkAndAct_ = id;
}

void FieldTapHandler::StartWalkAndCultivate() {
    walkDone_ = false;
    // The tapped point is passed by value, so a later tap that moves rayHitPoint_ does not move
    // the spot to be tilled.
    const Engine::RoutineId id = StartRoutine(WalkAndCultivate(clickedObject_, rayHitPoint_));
    if (!walkDone_) walkAndAct_ = id;
}

Engine::Routine FieldTapHandler::WalkAndAct(Engine::Handle<Engine::Object> target, Act act) {
    // Has three answers: empty when the target is gone or cannot be interacted with, false while
    // the figure is out of reach or missing, true once within reach.
    auto reached = [&]() -> std::optional<bool> {
        Engine::Object* o = target.Get();
        auto* interact = o ? o->GetComponent<IFieldInteract>() : nullptr;
        if (!interact) return std::nullopt;
        std::optional<glm::vec3> at = PlayerPosition();
        return at && interact->IsReach(*at);
    };
    std::optional<bool> there = reached();
    if (there && !*there) {
        // Asked for once; after that the loop only watches. If another command sends the figure
        // elsewhere, the action still waits for it to come within reach.
        Move();
        for (;;) {
            co_await Engine::Seconds(kReachCheckSec);
            there = reached();
            // A target that disappears ends the wait without acting.
            if (!there || *there) break;
        }
    }
    walkDone_ = true;
    // The id is dropped before the action runs, so an action that cancels walks does not try to
    // stop the routine it is running in.
    walkAndAct_ = {};
    // Nothing suspends between the last check and this call, so a true answer means that the
    // target still exists.
    if (there && *there) act(*target.Get());
}

// Measures to the tapped spot instead of asking the object's IsReach. A figure 0.8 from the spot
// tills without moving; one 4.0 away walks and is checked every 0.1 seconds until it is within
// 1.0.
Engine::Routine FieldTapHandler::WalkAndCultivate(Engine::Handle<Engine::Object> target, glm::vec3 tapPoint) {
    auto reached = [&] {
        std::optional<glm::vec3> at = PlayerPosition();
        return at && glm::distance(*at, tapPoint) <= kCultivateReach;
    };
    bool there = reached();
    if (!there) {
        Move();
        Engine::Object* o = target.Get();
        // An object without the interact part is walked to but not waited for, so nothing is
        // tilled afterwards.
        if (o && o->GetComponent<IFieldInteract>()) {
            for (;;) {
                co_await Engine::Seconds(kReachCheckSec);
                if (!target) break;
                there = reached();
                if (there) break;
            }
        }
    }
    walkDone_ = true;
    walkAndAct_ = {};
    // The target is tested again because the wait can also end with the plot gone.
    if (there && target)
        if (auto* plot = target->GetComponent<ICultivatable>()) plot->Cultivate(tapPoint);
}

}  // namespace Quarn::Field
