#pragma once

#include "player/PlayerVirture.h"

// One-aspect views of the player status, for items, traps and field gimmicks that need no more of it.

class IHPParam {
  public:
    virtual ~IHPParam() = default;
    // Saved and shown at once.
    virtual void AddHP(int amount) = 0;
    virtual int HP() = 0;
    virtual int MaxHP() = 0;
};

class IWPParam {
  public:
    virtual ~IWPParam() = default;
    // Saved and shown at once.
    virtual void AddWP(int amount) = 0;
    virtual int WP() = 0;
    virtual int MaxWP() = 0;
};

class IHunger {
  public:
    virtual ~IHunger() = default;
    // Saved and shown at once; the hunger effect follows the new fullness.
    virtual void AddHunger(int amount) = 0;
    virtual int Hunger() = 0;
    virtual int MaxHunger() = 0;
};

class IPlayerVurture {
  public:
    virtual ~IPlayerVurture() = default;
    virtual int VirtureValue() = 0;
    virtual PlayerVirture::Reputation GetReputation() = 0;
};

class IPlayerParam : public IHPParam, public IWPParam, public IHunger, public IPlayerVurture {};
