#pragma once

#include <string>
#include <vector>

#include "app/config/G.h"
#include "platform/core/Enum.h"

namespace Quarn::Battle {

// One amount of damage as the pop-ups and the player status show it: who took it, its attribute and its marks.
class FinalDamage {
  public:
    ENGINE_NESTED_ENUM(PrefixState, int, Critical = 0)
    ENGINE_NESTED_ENUM(PostfixIconState, int, Death = 0, Killer = 1)
    ENGINE_NESTED_ENUM(TargetEntity, int, Ally = 0, Enemy = 1, Neutral = 2)

    FinalDamage() = default;
    FinalDamage(TargetEntity target, G::AttributeType attribute, int damage)
        : Damage(damage), MyAttributeType(attribute), MyTargetEntity(target) {}

    // Negative: a heal.
    int Damage = 0;
    G::AttributeType MyAttributeType = G::AttributeType::normal;
    std::vector<PrefixState> PrefixStates;
    std::vector<PostfixIconState> PostfixIconStates;
    TargetEntity MyTargetEntity = TargetEntity::Enemy;

    void AddPrefixState(PrefixState state) { PrefixStates.push_back(state); }
    void AddPostfixState(PostfixIconState state) { PostfixIconStates.push_back(state); }

    // The attributes shown without an icon.
    static bool IsNoSpriteAttribute(G::AttributeType type) {
        return type == G::AttributeType::trap || type == G::AttributeType::normal;
    }
    // The sprite of a postfix mark; empty for one without.
    static std::string PostfixIconText(PostfixIconState state);

    // The rich text of the enemy's damage pop-up.
    std::string ToEnemyText() const;
};

}  // namespace Quarn::Battle
