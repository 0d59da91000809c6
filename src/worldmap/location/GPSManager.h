#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

// A reader of the device position and compass of its own, with a plain conversion of metres and degrees around its
// position, for scenes that set things out around one point (NoPlayerEntity). Inside the editor it stands at a fixed
// place in Tokyo and reads nothing.
class GPSManager : public Engine::Component {
  public:
    static constexpr float kMetresPerDegreeLatitude = 111000.0f;
    static constexpr float kMetresPerDegreeLongitude = 91000.0f;
    static constexpr int kInitialisingWaits = 20;
    static constexpr float kEditorLatitude = 35.6813f;
    static constexpr float kEditorLongitude = 139.76608f;

    float Lat() const { return lat_; }
    void SetLat(float lat) { lat_ = lat; }
    float Lon() const { return lon_; }
    void SetLon(float lon) { lon_ = lon; }
    float Heading() const { return heading_; }
    float MagHeading() const { return magHeading_; }
    bool IsGotGPS() const { return isGotGPS_; }

    // The latitude and longitude of the point `xmetor` metres east and `ymetor` metres north of this position.
    std::array<float, 2> CaleRelativeGeo(float xmetor, float ymetor) const;
    // The offset in metres (east, north) of a point from this position.
    glm::vec2 CalcRelativeVector(float lat, float lon) const;

    float locationUpdateSecond = 1.0f;
    float headingUpdateSecond = 0.2f;

    // The notice shown while the position is sought, under the map's canvas; nothing once it has gone.
    Engine::Object* Notification() const { return notification_.Get(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Routine SetUp();
    Engine::Routine FollowPosition();
    Engine::Routine FollowHeading();
    void Notify(const std::string& text);

    float lat_ = 0.0f;
    float lon_ = 0.0f;
    float heading_ = 0.0f;
    float magHeading_ = 0.0f;
    bool isGotGPS_ = false;
    bool isDevEnv_ = false;
    Engine::Handle<Engine::Object> notification_;
};

// A marker that stands at a fixed place, set out around the GPSManager on "Manager": metres east and north of the
// manager's position, at a height over the ground. A tap takes it away.
class NoPlayerEntity : public Engine::Component {
  public:
    float lat = 0.0f;
    float lon = 0.0f;
    float baseHeight = 100.0f;
    float Height() const { return kHeight_; }
    void OnClick();

  protected:
    void Start() override;
    void Update() override;

  private:
    Engine::Handle<GPSManager> manager_;
    float kHeight_ = 0.0f;
};
