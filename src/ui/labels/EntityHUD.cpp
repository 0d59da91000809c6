/*
 * Keeps a text label over an entity while the player is near enough. SleepLoop runs CheckDistance
 * at intervals, which switches the label on or off and measures where the model's top is;
 * LateUpdate uses that stored offset in each frame to project the point and move the label, and
 * does nothing while asleep. The label hangs on the HUD canvas and not under the entity, so
 * OnDestroy has to remove it. RainbowLoop is separate and only changes the colour.
 */
#include "ui/EntityHUD.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/registry/Locator.h"
#include "field/FieldPlayer.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/UIManager.h"

using Engine::Object;

namespace {

// Shared by all labels, so that the search by name isn't repeated for each one; it runs again once
// the found object is destroyed.
Engine::Handle<Object> gAvatar;

// Full saturation and value.
glm::vec4 HueColor(float h) {
    // The hue becomes a position from 0 to 6 round the colour circle, and each channel reads it
    // with its own shift. At h = 0 red gets x = 5, which clamps to 0 and gives 1, while green (x =
    // 3) and blue (x = 1) give 0: pure red. At one third, k = 2 and green alone is 1.
    const float k = std::fmod(h, 1.0f) * 6.0f;
    auto channel = [k](float n) {
        const float x = std::fmod(n + k, 6.0f);
        return 1.0f - std::clamp(std::min(x, 4.0f - x), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

Object* EntityHUD::MapPlayerTrans() {
    if (!gAvatar || gAvatar->IsDestroyed()) gAvatar = Engine::Handle<Object>(Engine::World::Get().Find("Avatar"));
    return gAvatar.Get();
}

bool EntityHUD::InRange(float distance, bool fieldMode, bool longSight) {
    return longSight || distance <= (fieldMode ? FieldVisibleDistance : MapVisibleDistance);
}

glm::vec3 EntityHUD::LabelPosition(const glm::vec3& screen) {
    // A negative depth is behind the camera, where the projected point could still fall on the
    // screen; the label is parked outside instead.
    if (screen.z < 0) return outScreenPos;
    return screen + Offset;
}

float EntityHUD::NextHue(float hue) {
    hue += 0.01f;
    return hue > 1.0f ? 0.0f : hue;
}

// Does nothing when the label exists, so SetText can call it before Start has run.
void EntityHUD::GenTextObj() {
    if (textObj_) return;
    UIManager* ui = UIManager::Instance();
    Object* canvas = ui ? ui->EntityHUDCanvas() : nullptr;
    Object* label = Engine::Templates::Instantiate(kTextPath, canvas);
    if (!label) return;
    textObj_ = Engine::Handle<Object>(*label);
    // Out of sight until the first placing over the entity: a label made before it would stand in the middle of the
    // screen, over every other new one.
    auto& w = Engine::Ui::Widget::Of(*label);
    w.SetAnchors({0, 0}, {0, 0});
    w.SetAnchoredPosition({outScreenPos.x, outScreenPos.y});
}

void EntityHUD::SetText(const std::string& text) {
    GenTextObj();
    if (textObj_)
        if (auto* label = textObj_->GetComponentInChildren<Engine::Ui::Label>(true)) label->SetText(text);
}

std::optional<std::string> EntityHUD::GetText() const {
    if (!textObj_) return std::nullopt;
    auto* label = textObj_->GetComponentInChildren<Engine::Ui::Label>(true);
    return label ? std::optional<std::string>(label->GetText()) : std::nullopt;
}

void EntityHUD::Remove() {
    if (textObj_) Object::Destroy(*textObj_);
    textObj_ = {};
}

void EntityHUD::Start() {
    GenTextObj();
    StartRoutine(SleepLoop());
}

void EntityHUD::OnDestroy() {
    Remove();
}

void EntityHUD::CheckDistance() {
    Object* player = nullptr;
    if (generalFieldMode_) {
        if (auto* fieldPlayer = Locator::GetFieldPlayer()) player = &fieldPlayer->Owner();
    } else {
        player = MapPlayerTrans();
    }
    // Without a player the distance is infinite, which hides the label unless isLongSight is set.
    const float distance =
        player ? glm::length(player->Position() - Owner().Position()) : std::numeric_limits<float>::infinity();
    const bool inRange = InRange(distance, generalFieldMode_, isLongSight);
    if (textObj_)
        for (auto* label : textObj_->GetComponentsInChildren<Engine::Ui::Label>(true)) label->SetEnabled(inRange);
    isSleep_ = !inRange;
    if (inRange) {
        // Walking all vertices is too much for every frame, so the top is kept as an offset from
        // the entity's position. LateUpdate adds it to the current position, and the label follows
        // a moving entity between two checks.
        topOffset_ = EntityTop() - Owner().Position();
        measured_ = true;
    }
}

Engine::Routine EntityHUD::SleepLoop() {
    for (;;) {
        CheckDistance();
        co_await Engine::Seconds(generalFieldMode_ ? FieldSleepWait : SleepWait);
    }
}

// The centre of the entity's model at its top, in world space.
glm::vec3 EntityHUD::EntityTop() const {
    float top = -std::numeric_limits<float>::infinity();
    glm::vec3 sum{0.0f};
    int count = 0;
    std::vector<Engine::MeshRenderer*> renderers;
    // One renderer is measured: the entity's own or, failing that, the first found among its
    // children.
    if (auto* own = Owner().GetComponent<Engine::MeshRenderer>())
        renderers.push_back(own);
    else if (auto* child = Owner().GetComponentInChildren<Engine::MeshRenderer>())
        renderers.push_back(child);
    for (auto* r : renderers) {
        if (!r->Mesh()) continue;
        for (const auto& v : r->Mesh()->vertices) {
            const glm::vec3 p = r->Owner().TransformPoint(v.position);
            top = std::max(top, p.y);
            sum += p;
            ++count;
        }
    }
    // No mesh or no vertices: the entity's own position serves, and the division below never sees
    // zero.
    if (count == 0) return Owner().Position();
    const glm::vec3 centre = sum / static_cast<float>(count);
    return {centre.x, top, centre.z};
}

void EntityHUD::LateUpdate() {
    if (isSleep_ || !textObj_) return;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // Covers a label that is awake before a check has measured the model.
    if (!measured_) {
        topOffset_ = EntityTop() - Owner().Position();
        measured_ = true;
    }
    const glm::vec3 screen = camera->WorldToScreen(Owner().Position() + topOffset_, Engine::Input::kCanvasSize);
    const glm::vec3 at = LabelPosition(screen);
    auto& w = Engine::Ui::Widget::Of(*textObj_);
    w.SetAnchors({0, 0}, {0, 0});
    w.SetAnchoredPosition({at.x, at.y});
}

Engine::Routine EntityHUD::RainbowLoop() {
    float h = 0.01f;
    for (;;) {
        // The label is looked up in each round, so the loop carries on when the text object is
        // removed or made again.
        if (textObj_)
            if (auto* label = textObj_->GetComponentInChildren<Engine::Ui::Label>(true)) label->SetColor(HueColor(h));
        h = NextHue(h);
        co_await Engine::Seconds(RainbowLoopWait);
    }
}
