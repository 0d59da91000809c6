/*
 * Shows a number that tracks a world object in canvas space. Init fills the two labels, picks a
 * random start, books the removal and starts the Freeze routine; from then on LateUpdate raises
 * the offset and calls Place, which projects the target and moves both labels. The offset is kept
 * apart from the projected point, so the rise goes on evenly while the target or the camera moves.
 * Init must run before the first LateUpdate, because an unset target or camera makes the pop-up
 * remove itself.
 */
#include "ui/battle/DamagePopUP.h"

#include "app/config/ScreenLayers.h"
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
// A dark copy just below and to the right keeps the number legible over grass, sky and snow alike.
constexpr glm::vec4 kShadow{0.07f, 0.06f, 0.05f, 0.85f};
constexpr glm::vec2 kShadowOffset{5, -5};

// Shared by the number and its shadow so that their glyphs line up. The anchors at {0, 0} let
// Place use the projected screen point directly as the anchored position.
Build::LabelNode NumberLabel(std::string name) {
    return Build::Label(std::move(name), "")
        .Rich(true)
        .Bold()
        .FontSize(84)
        .Align(Engine::Ui::Align::Center)
        .Wrap(false)
        .Size(700, 220)
        .Anchors({0, 0}, {0, 0})
        .Pivot({0.5f, 0.5f})
        .With([](Object& o) { o.GetComponent<Engine::Ui::Label>()->SetRaycastTarget(false); });
}

// The shadow's words: the same text in one dark colour. Its icons keep their room but are not drawn.
std::string ShadowOf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Only the colour tags are dropped, since they would override the shadow's dark colour:
        // "<color=red>12</color>" becomes "12". Any other markup is copied character by character.
        if (text.compare(i, 6, "<color") == 0 || text.compare(i, 8, "</color>") == 0) {
            const std::size_t end = text.find('>', i);
            // A tag that is never closed ends the shadow's text at that point.
            if (end == std::string::npos) break;
            i = end + 1;
            continue;
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

glm::vec4 DamagePopUP::ColourOf(std::uint32_t rgba) {
    // The top byte is red and the lowest is alpha: 0xFF8000FF gives about {1, 0.5, 0, 1}.
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

void DamagePopUP::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Object& root) {
        Build::Empty("DamagePopUP")
            .Stretch()
            .With([](Object& o) { o.AddComponent<Engine::Ui::Canvas>().SetSortOrder(Quarn::Layer::kDamagePopUp); })
            .Children({NumberLabel("Shadow").Color(kShadow).With(
                           [](Object& o) { o.GetComponent<Engine::Ui::Label>()->SetDrawSprites(false); }),
                       NumberLabel("Text")})
            .After([](Object& o) { o.AddComponent<DamagePopUP>(); })(root);
    });
}

Engine::Ui::Label* DamagePopUP::Text() const {
    Object* text = Owner().FindDeep("Text");
    return text ? text->GetComponent<Engine::Ui::Label>() : nullptr;
}

Engine::Ui::Label* DamagePopUP::Shadow() const {
    Object* shadow = Owner().FindDeep("Shadow");
    return shadow ? shadow->GetComponent<Engine::Ui::Label>() : nullptr;
}

void DamagePopUP::Init(const std::string& txt, std::uint32_t c, Object& target, glm::vec2 offset) {
    targetTF = Engine::Handle<Object>(target);
    initOffset = offset;
    if (Engine::Ui::Label* label = Text()) {
        label->SetText(txt);
        label->SetColor(ColourOf(c));
    }
    if (Engine::Ui::Label* shadow = Shadow()) shadow->SetText(ShadowOf(txt));
    CameraManager* cameras = CameraManager::Instance();
    Engine::Camera* camera = cameras ? cameras->BattleCamera() : nullptr;
    // Before the map enemy hands over its close-up, the number follows what the main camera sees.
    if (!camera) camera = Engine::Camera::Main();
    // The camera is chosen once, here. A later change of battle camera does not move this pop-up
    // over to the new one.
    battleCamera = Engine::Handle<Engine::Camera>(camera);
    auto& random = Engine::Random::Global();
    const float x = random.Range(-kSpreadX, kSpreadX);
    const float y = random.Range(-kSpreadY, kSpreadY);
    // With no initOffset and draws of x = -30 and y = 20, the number starts at {-30, 420} from the
    // target's screen point.
    offsetVec = {initOffset.x + x, initOffset.y + y + kRise};
    Object::Destroy(Owner(), lifetime);
    StartRoutine(Freeze());
    // Places the labels at once instead of leaving them at the template's position until the next
    // LateUpdate.
    Place();
}

Engine::Routine DamagePopUP::Freeze() {
    // At 200 units a second, the half second before the freeze adds about 100 units of height.
    co_await Engine::Seconds(freazeTime);
    isFreaze = true;
}

void DamagePopUP::LateUpdate() {
    // After the freeze the number keeps its last place on the canvas and no longer follows the
    // target.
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
    // Projected anew on each call, because the target and the camera may both have moved since the
    // last one.
    const glm::vec3 screen = battleCamera->WorldToScreen(targetTF->Position(), Engine::Input::kCanvasSize);
    const glm::vec2 at = glm::vec2(screen.x, screen.y) + offsetVec;
    Engine::Ui::Widget::Of(label->Owner()).SetAnchoredPosition(at);
    if (Engine::Ui::Label* shadow = Shadow())
        Engine::Ui::Widget::Of(shadow->Owner()).SetAnchoredPosition(at + kShadowOffset);
}
