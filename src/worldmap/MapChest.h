#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "worldmap/MapObject.h"
#include "worldmap/locks/ILockable.h"

// A chest on the world map, spawned or grown from a planted chest seed. Its loot comes from its map seed and rarity,
// so everyone who opens it gets the same. A tap within reach opens it: the player goes hungrier, the enemies around
// take notice, the row is marked open (an open chest is never placed again) and the loot manager hands out the loot.
// A chest with a lock is picked first, in the fields' minigame.
class MapChest : public MapObject, public Quarn::Field::ILockable, public Quarn::Field::IUnlockBonusable {
  public:
    static constexpr std::string_view kSilverLook = "Materials/Chest/SilverChest";
    static constexpr std::string_view kGoldenLook = "Materials/Chest/GoldenChest";
    static constexpr std::string_view kGrownLook = "Materials/Chest/GrownChest";
    static constexpr int kOpenHunger = -10;
    static constexpr float kNoticeHalfSize = 150.0f;
    static constexpr float kOpenDelaySec = 0.7f;

    // Not used by the chest.
    std::int64_t timeLimit = 0;
    std::int32_t seed = 0;
    // 0 to 5 (4 silver, 5 golden).
    std::int32_t rarity = 1;
    bool isOpen = false;
    // 0 is unlocked.
    int difficulty = 0;
    // Grown from a planted chest seed rather than spawned.
    bool grown = false;
    // A LockTrapType name.
    std::string trap = "notrap";
    std::int8_t qualityUPBonus = 0;
    std::int8_t quantityUPBonus = 0;

    // The look of a chest of that rarity, or nothing for the template's own; rarities above 5 throw, unless grown.
    static std::optional<std::string_view> LookOf(int rarity, bool grown);

    // Set-up from the row, the look of its rarity, and the expiry watch.
    void Init(std::int64_t id, std::int32_t timeLimit, int rarity, float lat, float lon, bool isOpen, int difficulty,
              const std::string& trap, std::int32_t seed, std::int32_t expireTime, bool grown);

    void OnClick() override;
    // Opened now: hungrier, the lid's animation, the enemies around take notice.
    void SetOpened();
    // Marks the row open; a grown chest's planted seed row goes with it.
    static void OpenMapChestInDB(std::int64_t targetID);
    // The lock is picked: the row and the chest forget their difficulty.
    void UnlockChest();
    // Taps the chest again after that many seconds, so that every check is made anew.
    void StartOpenTimer(float sec);
    void DestroyObj();

    // Whether the opening animation has been played.
    bool Opened() const { return opened_; }
    void PlayOpenAnimation();

    // ---- as a lock of the minigame; only the fields' own locks open, close or lock ----
    void Open() override;
    bool TryOpen() override;
    void Close() override;
    void Lock() override;
    void Unlock() override { UnlockChest(); }
    void TriggerTrap() override;
    bool Locked() const override;
    std::string GetName() const override;
    G::LockTrapType TrapType() const override;
    int Difficulty() const override { return difficulty; }

    std::int8_t QualityUPBonus() const override { return qualityUPBonus; }
    void SetQualityUPBonus(std::int8_t value) override { qualityUPBonus = value; }
    std::int8_t QuantityUPBonus() const override { return quantityUPBonus; }
    void SetQuantityUPBonus(std::int8_t value) override { quantityUPBonus = value; }

  private:
    Engine::Routine OpenAfter(float sec);

    bool opened_ = false;
};
