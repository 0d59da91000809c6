#include "start/TestScene.h"

#include "platform/core/Object.h"
#include "platform/render/RenderTarget.h"
#include "start/TestButton.h"

namespace Hollowmere {

void BuildTestScene(Engine::Scene&) {
    Engine::Object& bell = Engine::Object::Create("Bell");
    bell.AddComponent<TestButton>("Ring the bell", Engine::Rect{290, 200, 500, 140});
}

void DrawTestScene(Engine::RenderTarget&) {}

}  // namespace Hollowmere
