#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/G.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// The base of every world-map object component. The object is only the visible form of a row of the table
// map_object; it keeps the row's identity, and the rows themselves are read and written through the statics here.
// On the world map it watches its expiry (the kinds that expire start that watch in their set-up) and its distance
// from the player: an object 1500 units away goes, and its row stays for a later reload.
class MapObject : public Engine::Component {
  public:
    static constexpr double kExpireCheckSec = 5.0;
    static constexpr double kFarCheckSec = 30.0;
    // Map objects within this distance of a point, by their colliders.
    static constexpr float kNearRadius = 2.0f;

    std::int64_t Id() const { return id_; }
    void SetID(std::int64_t id) { id_ = id; }
    float Lat() const { return lat_; }
    void SetLat(float lat) { lat_ = lat; }
    float Lon() const { return lon_; }
    void SetLon(float lon) { lon_ = lon; }
    std::int32_t Seed() const { return seed_; }
    void SetSeed(std::int32_t seed) { seed_ = seed; }
    std::int32_t ExpireTime() const { return expireTime_; }
    void SetExpireTime(std::int32_t expireTime) { expireTime_ = expireTime; }
    G::MapObjectType Type() const { return type_; }

    // The map camera's tap; kinds that answer a tap override it.
    virtual void OnClick() {}
    // A busy object is neither expired nor removed for distance.
    virtual bool IsBusy() const { return false; }
    bool IsExpired(std::int64_t nowUnixTime) const { return static_cast<std::int32_t>(nowUnixTime) >= expireTime_; }
    bool IsExpired() const;
    // The object's distance from the world origin on the ground.
    float GetDistance() const;
    // A short message of this object on the map screen, when the scene has one.
    void ShowMapInfoWindow(const std::string& msg) const;
    // The colliders within the sphere whose objects carry the map objects' tag.
    static int CountNearMapObjects(const glm::vec3& position, float radius);

    // The expiry watch: checks at once and then every 5 s; an expired object that is not busy loses its row (a
    // merchant its stock too) and goes.
    Engine::Routine AutoExpire();
    // The far-removal watch, from 30 s after the start on: an object 1500 units or more from the player's position
    // that is not busy goes; its row stays.
    Engine::Routine AutoFarDistanceDestroy();
    // Runs one check of each watch now; true when the object went.
    bool CheckExpire();
    bool CheckFarDistance();

    // The row's JSON; nothing when the row has gone.
    static std::optional<std::string> GetJSONByID(std::int64_t id);
    // Replaces the row's JSON. A row that has gone (deleted at its expiry while the object was still in use) is left
    // gone: nothing is written and the caller goes on.
    static void UpdateJSON(std::int64_t id, const std::string& json);
    // Sets one key of the row's JSON to a text; false when the row has gone, and nothing is written.
    static bool UpdateJSONValue(std::int64_t id, std::string_view key, std::string_view value);
    static void ChangeExpireTime(std::int64_t targetID, std::int32_t expireTime);

    // The row's identity, as each kind's set-up stores it.
    void SetRow(std::int64_t id, float lat, float lon, std::int32_t expireTime, G::MapObjectType type) {
        id_ = id;
        lat_ = lat;
        lon_ = lon;
        expireTime_ = expireTime;
        type_ = type;
    }

  protected:
    // Within the player's access range on the ground.
    bool InReach() const;
    // A noticing enemy holds the player up: the refusal toast with its sound, and the disturb tutorial. True when so.
    static bool RefuseWhenDisturbed();
    // The player cannot act with no HP left: the refusal toast with its sound. True when so.
    static bool RefuseWithoutHP();
    // The enemies in a box of that half size around the avatar each notice the player a random amount more.
    static void RaiseNearEnemies(int min, int max, float halfSize);

    // The start-up of every kind: on the world map, the far-removal watch. Kinds with their own call this first.
    void Start() override;

    std::int64_t id_ = -1;
    float lat_ = 0.0f;
    float lon_ = 0.0f;
    std::int32_t expireTime_ = 0;
    std::int32_t seed_ = 0;
    G::MapObjectType type_ = G::MapObjectType::none;
};
