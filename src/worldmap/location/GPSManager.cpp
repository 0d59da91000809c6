/*
 * Polls the device's position and heading in coroutines and turns them into metre offsets for
 * markers placed around that position. SetUp brings the location service up and then sets
 * isGotGPS_; the two follow loops copy nothing until that flag is true, so the three routines may
 * start in any order. NoPlayerEntity reads the resulting latitude and longitude on each update and
 * places its object relative to them.
 */
#include "worldmap/location/GPSManager.h"

#include "app/util/Utility.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "worldmap/camera/MapCamera.h"

// A flat conversion with fixed metres per degree, inverse to CalcRelativeVector: 910 m east adds
// 0.01 to the longitude, 1110 m north adds 0.01 to the latitude.
std::array<float, 2> GPSManager::CaleRelativeGeo(float xmetor, float ymetor) const {
    return {lat_ + ymetor / kMetresPerDegreeLatitude, lon_ + xmetor / kMetresPerDegreeLongitude};
}

glm::vec2 GPSManager::CalcRelativeVector(float lat, float lon) const {
    return {(lon - lon_) * kMetresPerDegreeLongitude, (lat - lat_) * kMetresPerDegreeLatitude};
}

void GPSManager::Start() {
    StartRoutine(SetUp());
    StartRoutine(FollowPosition());
    StartRoutine(FollowHeading());
}

void GPSManager::OnDestroy() {
    // In the editor it started nothing, and the service that runs is the game's own.
    if (isDevEnv_) return;
    if (auto* location = Engine::LocationManager::Find()) location->StopService();
}

void GPSManager::Notify(const std::string& text) {
    if (!notification_) {
        Engine::Object* canvas = Engine::World::Get().Find("MapCanvas");
        Engine::Object& made = Engine::Object::Create("GPSNotification", canvas);
        Engine::Ui::Widget::Of(made).SetSize({900, 120});
        made.AddComponent<Engine::Ui::Label>();
        notification_ = Engine::Handle<Engine::Object>(made);
    }
    if (auto* label = notification_->GetComponent<Engine::Ui::Label>()) label->SetText(text);
}

Engine::Routine GPSManager::SetUp() {
    if (Utility::IsRunOnEditor()) {
        isDevEnv_ = true;
        isGotGPS_ = true;
        lat_ = kEditorLatitude;
        lon_ = kEditorLongitude;
        co_return;
    }
    // The desktop asks no permission for the position: the chosen source is the permission.
    Engine::LocationManager& location = Engine::LocationManager::FindOrStart({});
    location.SetCompassEnabled(true);
    location.StartService();
    // Checks at most 20 times, a second apart. A status still at Initializing after the loop means
    // the time ran out, which the next test tells apart from a service that failed.
    for (int wait = 0; wait < kInitialisingWaits && location.Status() == Engine::LocationStatus::Initializing; ++wait) {
        Notify("位置情報取得中...");
        co_await Engine::Seconds{1.0};
    }
    if (location.Status() == Engine::LocationStatus::Initializing) {
        Notify("タイムアウトにより位置情報の取得に失敗しました");
        co_return;
    }
    if (location.Status() != Engine::LocationStatus::Running) {
        Notify("GPSから位置情報を取得できませんでした");
        co_return;
    }
    isGotGPS_ = true;
    // Only success removes the notice; after a failure its last text stays up.
    if (notification_) Engine::Object::Destroy(*notification_.Get());
}

Engine::Routine GPSManager::FollowPosition() {
    if (Utility::IsRunOnEditor()) co_return;
    for (;;) {
        // Without a fix the old values stand. With one, whatever SetLat or SetLon stored is
        // overwritten on the next pass.
        if (auto* location = Engine::LocationManager::Find(); isGotGPS_ && location && location->HasLocation()) {
            lat_ = static_cast<float>(location->CurrentLocation().latitude);
            lon_ = static_cast<float>(location->CurrentLocation().longitude);
        }
        co_await Engine::Seconds{locationUpdateSecond};
    }
}

Engine::Routine GPSManager::FollowHeading() {
    if (Utility::IsRunOnEditor()) co_return;
    for (;;) {
        if (auto* location = Engine::LocationManager::Find(); isGotGPS_ && location) {
            // A missing reading keeps the previous angle instead of dropping to 0.
            heading_ = static_cast<float>(location->TrueHeading().value_or(heading_));
            magHeading_ = static_cast<float>(location->MagneticHeading().value_or(magHeading_));
        }
        co_await Engine::Seconds{headingUpdateSecond};
    }
}

void NoPlayerEntity::Start() {
    if (Engine::Object* manager = Engine::World::Get().Find("Manager"))
        manager_ = Engine::Handle<GPSManager>(manager->GetComponent<GPSManager>());
    // With a y scale of 20 and the default base of 100 this gives 110.
    kHeight_ = baseHeight + Owner().LocalScale().y / 2.0f;
}

void NoPlayerEntity::Update() {
    if (MapCamera::PressedOn(Owner())) {
        // OnClick destroys the owner, so the update ends here and does not move it.
        OnClick();
        return;
    }
    const GPSManager* manager = manager_.Get();
    if (!manager) return;
    // Recomputed on each update because the manager's position changes while lat and lon stay put.
    // The factors equal the manager's per-degree constants and have to change together with them.
    Owner().SetPosition(
        {(lon - manager->Lon()) * 91.0f * 1000.0f, kHeight_, (lat - manager->Lat()) * 111.0f * 1000.0f});
}

void NoPlayerEntity::OnClick() {
    Engine::Object::Destroy(Owner());
}
