#include "ui/battle/DamagePopUP.h"

#include "battle/presentation/CameraManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Build = Engine::Build;
using Engine::Object;

namespace {
// Over the battle bar and the HUD, under dialogs.
constexpr int kPopUpSortOrder = 450;
}  // namespace

glm::vec4 DamagePopUP::ColourOf(std::uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

void DamagePopUP::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Object& root) {
        Build::Empty("DamagePopUP")
            .With([](Object& o) { o.AddComponent<Engine::Ui::Canvas>().SetSortOrder(kPopUpSortOrder); })
            .Child(Build::Label("Text", "")
                       .Rich(true)
                       .Bold()
                       .FontSize(76)
                       .Align(Engine::Ui::Align::Center)
                       .Wrap(false)
                       .Size(600, 200)
                       .Anchors({0, 0}, {0, 0})
                       .Pivot({0.5f, 0.5f})
                       .With([](Object& o) { o.GetComponent<Engine::Ui::Label>()->SetRaycastTarget(false); }))
            .After([](Object& o) { o.AddComponent<DamagePopUP>(); })(root);
    });
}

Engine::Ui::Label* DamagePopUP::Text() const {
    Object* text = Owner().FindDeep("Text");
    return text ? text->GetComponent<Engine::Ui::Label>() : nullptr;
}

void DamagePopUP::Init(const std::string& txt, std::uint32_t c, Object& target, glm::vec2 offset) {
    targetTF = Engine::Handle<Object>(target);
    initOffset = offset;
    if (Engine::Ui::Label* label = Text()) {
        label->SetText(txt);
        label->SetColor(ColourOf(c));
    }
    CameraManager* cameras = CameraManager::Instance();
    Engine::Camera* camera = cameras ? cameras->BattleCamera() : nullptr;
    // Before the map enemy hands over its close-up, the number follows what the main camera sees.
    if (!camera) camera = Engine::Camera::Main();
    battleCamera = Engine::Handle<Engine::Camera>(camera);
    auto& random = Engine::Random::Global();
    const float x = random.Range(-kSpreadX, kSpreadX);
    const float y = random.Range(-kSpreadY, kSpreadY);
    offsetVec = {initOffset.x + x, initOffset.y + y + kRise};
    Object::Destroy(Owner(), lifetime);
    StartRoutine(Freeze());
    Place();
}

Engine::Routine DamagePopUP::Freeze() {
    co_await Engine::Seconds(freazeTime);
    isFreaze = true;
}

void DamagePopUP::LateUpdate() {
    if (isFreaze) return;
    if (!targetTF || !battleCamera) {
        if (!Owner().IsDestroyQueued()) Object::Destroy(Owner());
        return;
    }
    offsetVec.y += kUpSpeed * static_cast<float>(Engine::Clock::DeltaTime());
    Place();
}

void DamagePopUP::Place() {
    Engine::Ui::Label* label = Text();
    if (!label || !targetTF || !battleCamera) return;
    const glm::vec3 screen = battleCamera->WorldToScreen(targetTF->Position(), Engine::Input::kCanvasSize);
    Engine::Ui::Widget::Of(label->Owner()).SetAnchoredPosition(glm::vec2(screen.x, screen.y) + offsetVec);
}
