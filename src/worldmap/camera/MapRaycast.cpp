/*
 * Casts its own ray on each press and reports the hit. Unlike MapCamera it asks neither the
 * interface nor the battle, so it also reports presses that reach no map object. Test stands apart
 * from this and only tries out the question dialog and its callback.
 */
#include "worldmap/camera/MapRaycast.h"

#include <string>

#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "dialogs/ConfirmUI.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/map/MapFeature.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "ui/UIManager.h"

std::string MapRaycast::DescribeHit(const Engine::Object& hit) {
    if (auto* feature = hit.GetComponent<Engine::Map::MapFeature>()) return feature->Kind();
    // Update compares against this exact text to tell a miss from a kind, so the spelling has to
    // stay the same in both places.
    return "Nof Found";
}

void MapRaycast::Update() {
    Engine::Camera* eye = Engine::Camera::Main();
    if (!eye || !Engine::Input::PointerDown(0)) return;
    Engine::Ray ray = eye->ScreenPointToRay(Engine::Input::PointerPosition(0), Engine::Input::kCanvasSize);
    std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(ray.origin, ray.direction);
    if (!hit || !hit->object) return;
    Engine::Log::Info("name={}", hit->object->Name());
    const std::string text = DescribeHit(*hit->object);
    if (text != "Nof Found") Engine::Log::Info("{}", text);
    // The label also gets the text for a miss, so it doesn't go on showing the kind of an earlier
    // hit. The log leaves misses out.
    if (Engine::Object* info = Engine::World::Get().Find("DebugMapInfo"))
        if (auto* label = info->GetComponent<Engine::Ui::Label>()) label->SetText(text);
}

void MapRaycast::Test() {
    Engine::Log::Info("Debuging...");
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->ConfirmCanvas().Init("マップがクリックされました",
                             [] {
                                 Engine::Log::Info("CallbackTest");
                                 Locator::GetToast().AddText("Callback");
                             },
                             {});
}
