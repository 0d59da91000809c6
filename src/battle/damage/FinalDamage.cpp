/*
 * Builds the pop-up text for damage to an enemy in a fixed order: critical line, attribute icon,
 * number, then postfix icons.
 */
#include "battle/damage/FinalDamage.h"

#include <cstdlib>

namespace Quarn::Battle {

std::string FinalDamage::PostfixIconText(PostfixIconState state) {
    switch (state) {
        case PostfixIconState::Death:
        // Both marks share one sprite.
        case PostfixIconState::Killer:
            return "killer";
    }
    return {};
}

std::string FinalDamage::ToEnemyText() const {
    std::string text;
    for (PrefixState state : PrefixStates)
        if (state == PrefixState::Critical) text += "<color=\"yellow\">CRITICAL</color>\n";
    if (!IsNoSpriteAttribute(MyAttributeType))
        text += "<sprite name=" + std::string(Engine::EnumName(MyAttributeType)) + ">     ";
    // A heal shows its size in green without the sign, so -12 appears as 12. Widening before
    // taking the absolute value keeps the lowest int from overflowing.
    if (Damage < 0)
        text += "<color=\"green\">" + std::to_string(std::llabs(static_cast<long long>(Damage))) + "</color>";
    else
        text += std::to_string(Damage);
    if (!PostfixIconStates.empty()) {
        text += "  ";
        for (PostfixIconState state : PostfixIconStates) {
            const std::string icon = PostfixIconText(state);
            // A mark without a sprite name falls back to the question icon.
            text += "<sprite name=" + (icon.empty() ? std::string("question") : icon) + ">     ";
        }
    }
    return text;
}

}  // namespace Quarn::Battle
