/*
 * Casts a ray from the camera to the subject in each LateUpdate, switches off the renderers it
 * meets and compares them with the last frame's list to find those to switch on again. Objects on
 * the field layer also change layer while hidden, and layerChangedFieldObjects remembers which
 * ones to put back. Battle events only set a flag, which LateUpdate reads. A second, separate
 * component lifts a water plane and scrolls its texture.
 */
#include "worldmap/camera/CameraCoverTransparent.h"

#include <algorithm>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {

bool Holds(const std::vector<Engine::Handle<Engine::MeshRenderer>>& list, const Engine::MeshRenderer* renderer) {
    return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == renderer; });
}

}  // namespace

void CameraCoverTransparent::Start() {
    transparentLayer_ = Engine::Layers::NameToLayer(kTransparentLayer);
    fieldObjectLayer_ = Engine::Layers::NameToLayer(kFieldObjectLayer);
    // Both numbers are later used to move objects between the layers, so a scene without either
    // layer stops here.
    if (transparentLayer_ < 0 || fieldObjectLayer_ < 0) throw std::runtime_error("Layer Numの取得に失敗しました");
    layerMask_ = Engine::LayerMask::None();
    for (const std::string& name : coverLayerNameList_) layerMask_ = layerMask_ | Engine::LayerMask::Of(name);
    Subscribe();
}

// Called from Start and again in every LateUpdate until a battle manager exists; subscribed_ keeps
// the handlers from being added twice. The mode is read first because a battle may already be
// running, whose start event has passed.
void CameraCoverTransparent::Subscribe() {
    if (subscribed_) return;
    BattleManager* battle = Locator::GetBattleManager();
    if (!battle) return;
    inBattle_ = battle->BattleMode();
    battle->MyBattleEventNotifier().OnStartBattleNotify.Add(this, [this] { inBattle_ = true; });
    battle->MyBattleEventNotifier().OnEndBattleNotify.Add(this, [this] { inBattle_ = false; });
    subscribed_ = true;
}

void CameraCoverTransparent::OnDestroy() {
    if (!subscribed_) return;
    // The handlers capture this component, so they have to go before it does.
    if (BattleManager* battle = Locator::GetBattleManager()) {
        battle->MyBattleEventNotifier().OnStartBattleNotify.Remove(this);
        battle->MyBattleEventNotifier().OnEndBattleNotify.Remove(this);
    }
}

void CameraCoverTransparent::ShowAgain(const std::vector<Engine::Handle<Engine::MeshRenderer>>& renderers) {
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetEnabled(true);
}

void CameraCoverTransparent::LateUpdate() {
    Subscribe();
    auto* camera = Owner().GetComponent<Engine::Camera>();
    // Cleared before the returns below, so that no opening from an earlier frame stays during a
    // battle or without a subject.
    if (camera) camera->ClearSight();
    if (inBattle_) {
        // Both frames' lists: what the last frame before the battle hid is in the newer one.
        ShowAgain(rendererHitsPrevs_);
        // The lists aren't emptied: the first frame after the battle still compares against them,
        // and so gives back the layer of objects that no longer cover the subject.
        ShowAgain(rendererHitsList_);
        return;
    }
    // The search by name runs only on every 30th frame, and only while no subject is held.
    if (!subject_ && !subjectName_.empty() && Engine::Clock::FrameCount() % 30 == 0)
        subject_ = Engine::Handle<Engine::Object>(Engine::World::Get().Find(subjectName_));
    Engine::Object* subject = subject_.Get();
    if (!subject) return;
    if (camera) camera->KeepInSight(subject->Position() + glm::vec3(0.0f, kSightHeight, 0.0f), kSightRadius);
    const glm::vec3 from = Owner().Position();
    const glm::vec3 to = subject->Position();
    const float distance = glm::distance(from, to);
    // With the camera exactly on the subject there is no direction, and dividing by the distance
    // would fail.
    const glm::vec3 direction = distance > 0.0f ? (to - from) / distance : glm::vec3(0.0f);
    std::size_t count = 0;
    for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(from, direction, distance, layerMask_)) {
        // Hits past the 32nd are left out, so their objects aren't hidden by this frame.
        if (count == kMaxHits) break;
        _hits[count++] = hit;
    }

    // The swap must come before the refill: it turns the last frame's list into the one to compare
    // against, and the older one is emptied for reuse.
    rendererHitsPrevs_.swap(rendererHitsList_);
    rendererHitsList_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Object* object = _hits[i].object;
        // The subject and its parts are skipped, or the player would be hidden too.
        if (!_hits[i].collider || !object || object == subject || object->IsChildOf(*subject)) continue;
        if (auto* renderer = object->GetComponent<Engine::MeshRenderer>()) {
            rendererHitsList_.emplace_back(renderer);
            renderer->SetEnabled(false);
        }
        // Once moved, an object is no longer on the field layer, so a second hit doesn't note it
        // twice. It is found again in the next frame only if the covering layers also name the
        // transparent one.
        if (object->Layer() == fieldObjectLayer_) {
            object->SetLayer(transparentLayer_);
            layerChangedFieldObjects.emplace_back(object);
        }
    }
    for (const auto& renderer : rendererHitsPrevs_) {
        // A renderer hit in both frames stays off; one whose object has gone is passed over.
        if (!renderer || Holds(rendererHitsList_, renderer.Get())) continue;
        renderer->SetEnabled(true);
        Engine::Object* object = &renderer->Owner();
        auto changed = std::find_if(layerChangedFieldObjects.begin(), layerChangedFieldObjects.end(),
                                    [&](const auto& h) { return h.Get() == object; });
        if (changed != layerChangedFieldObjects.end()) {
            object->SetLayer(fieldObjectLayer_);
            layerChangedFieldObjects.erase(changed);
        }
    }
}

void ShoalAreaPlane::Awake() {
    // A model carries its meshes on its parts: the plane's own renderer is the first among them.
    if (auto* renderer = Owner().GetComponentInChildren<Engine::MeshRenderer>(true))
        myRenderer = Engine::Handle<Engine::MeshRenderer>(*renderer);
}

// The lift is added to whatever position the plane was given before its start.
void ShoalAreaPlane::Start() {
    Owner().SetPosition(Owner().Position() + glm::vec3(0.0f, kLift, 0.0f));
}

void ShoalAreaPlane::Update() {
    Engine::MeshRenderer* renderer = myRenderer.Get();
    if (!renderer || !renderer->IsActiveAndEnabled()) return;
    // The offset wraps at one whole texture length: at 0.01 a second it comes round after 100 s.
    // While the renderer is off the drift rests and later goes on from the same offset.
    yTexOffset = std::fmod(yTexOffset + Engine::Clock::DeltaTime() * speed, 1.0f);
    renderer->Material().textureOffset = glm::vec2(0.0f, yTexOffset);
}
