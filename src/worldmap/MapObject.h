#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/G.h"
#include "platform/core/Component.h"

// The base of every world-map object component. The object is only the visible form of a row of the table
// map_object; it keeps the row's identity, and the rows themselves are read and written through the statics here.
// TODO(world map): the start-up, the expiry and far-removal watches, distances and the info window.
class MapObject : public Engine::Component {
  public:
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

    // A busy object is neither expired nor removed for distance.
    virtual bool IsBusy() const { return false; }
    bool IsExpired(std::int64_t nowUnixTime) const { return static_cast<std::int32_t>(nowUnixTime) >= expireTime_; }

    // The row's JSON; nothing when the row has gone.
    static std::optional<std::string> GetJSONByID(std::int64_t id);
    // Replaces the row's JSON. A row that has gone (deleted at its expiry while the object was still in use) is left
    // gone: nothing is written and the caller goes on.
    static void UpdateJSON(std::int64_t id, const std::string& json);
    // Sets one key of the row's JSON to a text; false when the row has gone, and nothing is written.
    static bool UpdateJSONValue(std::int64_t id, std::string_view key, std::string_view value);
    static void ChangeExpireTime(std::int64_t targetID, std::int32_t expireTime);

  protected:
    std::int64_t id_ = -1;
    float lat_ = 0.0f;
    float lon_ = 0.0f;
    std::int32_t expireTime_ = 0;
    std::int32_t seed_ = 0;
    G::MapObjectType type_ = G::MapObjectType::none;
};
