#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "player/effects/PlayerEffectHook.h"

// A status effect of the player: a component of the effect holder. Adding it starts the effect (the adder calls its
// Init at once), removing it ends the effect. It carries an optional level, shown beside its name when present, and
// a set of tags by which the holder and the status views sort it.
class AbstractPlayerEffect2 : public Engine::Component {
  public:
    using Tag = PlayerEffectHook::Tag;
    using TagSet = PlayerEffectHook::TagSet;

    virtual std::optional<int> Level() const { return level_; }
    virtual void SetLevel(std::optional<int> level) { level_ = level; }
    virtual const TagSet& Tags() const { return tags_; }
    virtual void SetTags(TagSet tags) { tags_ = std::move(tags); }

    // The one-second tick, with the Unix time of the tick. Timed effects end themselves here.
    virtual void PeriodicRun(std::int64_t currentTime) { (void)currentTime; }
    virtual void OnBattleEnd() {}
    virtual void OnPlayerTurnEnd() {}
    virtual std::string GetLocalizedDetailDesc() { return GetLocalizedDesc(); }
    virtual std::string IconPath() const = 0;
    virtual std::string GetLocalizedName() = 0;
    virtual std::string GetLocalizedDesc() = 0;
    // The remaining duration as text; nothing for effects that have none to tell.
    virtual std::optional<std::string> GetLocalizedRemainTime() { return std::nullopt; }

    // Passive skills and features: never listed among the status changes.
    bool IsPermanent() const;
    bool HasTag(Tag tag) const { return Tags().contains(tag); }

    static std::string GenLocalizedRemainTurn(int remainTurn);
    static std::string GenLocalizedRemainCount(int count);
    static std::string GenLocalizedRemainTime(std::int64_t endUnixTime);

    // Ends the effect now: lookups no longer see it.
    void RemoveNow();
    // Ends the effect at the end of the frame: lookups still see it until then, the holder's tick no longer does.
    void RemoveAtFrameEnd();
    bool IsRemoving() const { return removing_; }

  protected:
    // The holder the effect is a component of (the registered one for an effect on some other object).
    IPlayerEffectHook* Hook() const;

  private:
    std::optional<int> level_ = 1;
    TagSet tags_;
    bool removing_ = false;
};
