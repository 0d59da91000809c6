/*
 * Keeps the HUD's calendar text up to date and turns a two-finger gesture into camera zoom. The
 * calendar polls the game clock in a routine and compares with the last date drawn; the zoom runs
 * per frame and measures from the distance at which the gesture began.
 */
#include "ui/widgets/GameTimeUI.h"

#include <glm/glm.hpp>

#include "app/util/Utility.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"

std::string GameTimeUI::DateText(const GameTime::DateInfo& d) {
    return Engine::FormatText("{0}/{1:D2}/{2:D2} {3}\n{4}  {5:D2}:{6:D2}", d.year, d.month, d.day,
                              Utility::Translate("etc/" + std::string(Engine::EnumName(d.seaon))),
                              Utility::Translate("Week/" + std::string(Engine::EnumName(d.week))), d.hour, d.minute);
}

// Seconds count too, though DateText prints none.
bool GameTimeUI::Same(const GameTime::DateInfo& a, const GameTime::DateInfo& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.sec == b.sec && a.seaon == b.seaon && a.week == b.week;
}

void GameTimeUI::OnEnable() {
    StartRoutine(Loop());
}

Engine::Routine GameTimeUI::Loop() {
    for (;;) {
        const GameTime::DateInfo now = GameTime::GetDateInfo();
        // The flag forces the first draw, when no earlier date has been read to compare with.
        if (!shownOnce_ || !Same(now, preDateInfo_)) {
            if (dateText) dateText->SetText(DateText(now));
            preDateInfo_ = now;
            shownOnce_ = true;
        }
        co_await Engine::Seconds(LoopWait);
    }
}

float TouchManager::ZoomedFieldOfView(float fieldOfView, float preDistance, float currentDistance) {
    const float d = (preDistance - currentDistance) / kDistancePerDegree;
    if (d == 0) return fieldOfView;
    const float fov = fieldOfView + d;
    if (fov >= kMaxFieldOfView) return kMaxFieldOfView;
    if (fov <= kMinFieldOfView) return kMinFieldOfView;
    return fov;
}

void TouchManager::Start() {
    if (Engine::Object* eye = Engine::World::Get().Find("Main Camera"))
        camera_ = Engine::Handle<Engine::Camera>(eye->GetComponent<Engine::Camera>());
}

void TouchManager::Update() {
    const bool both = Engine::Input::PointerHeld(0) && Engine::Input::PointerHeld(1);
    if (!both) {
        twoFingers_ = false;
        return;
    }
    const glm::vec2 p0 = Engine::Input::PointerPosition(0), p1 = Engine::Input::PointerPosition(1);
    // Both fingers must have moved since the last frame; one resting finger holds the zoom.
    const bool moving = p0 != last0_ && p1 != last1_;
    last0_ = p0, last1_ = p1;
    const float distance = glm::length(p0 - p1);
    // The first frame with both fingers only records the starting distance.
    if (!twoFingers_) {
        twoFingers_ = true;
        preDistance_ = distance;
        return;
    }
    // The starting distance stays fixed, so each moving frame adds the whole offset from it again.
    if (moving && camera_) camera_->SetFieldOfView(ZoomedFieldOfView(camera_->FieldOfView(), preDistance_, distance));
}
