#pragma once

#include <concepts>
#include <cstddef>

#include "platform/core/Object.h"

class AbstractPlayerEffect;
class AbstractPlayerEffect2;

// The one holder of the player's status effects, as other code sees it. The effects are components of the holder's
// scene object, in the order they were added; whoever folds a buff interface collects its components from
// MySceneObject().
class IPlayerEffectHook {
  public:
    virtual ~IPlayerEffectHook() = default;

    // Removes, at the end of the frame, every effect of type T on the holder but `keep`.
    template <class T>
    requires std::derived_from<T, AbstractPlayerEffect>
    void DeleteOldEffectIfHasSame(T& keep) {
        for (T* effect : MySceneObject().GetComponents<T>())
            if (effect != &keep) effect->RemoveAtFrameEnd();
    }
    template <class T>
    requires std::derived_from<T, AbstractPlayerEffect2>
    void DeleteOldEffect2IfHasSame(T& keep) {
        for (T* effect : MySceneObject().GetComponents<T>())
            if (effect != &keep) effect->RemoveAtFrameEnd();
    }
    template <class T>
    bool HasEffect() {
        return MySceneObject().GetComponent<T>() != nullptr;
    }
    template <class T>
    std::size_t CountEffect() {
        return MySceneObject().GetComponents<T>().size();
    }
    template <class T>
    T* GetEffect() {
        return MySceneObject().GetComponent<T>();
    }

    virtual Engine::Object& MySceneObject() = 0;
    // Removes at once every effect tagged passive_skill, or active_skill.
    virtual void RemoveAllPassiveSkillEffect() = 0;
    virtual void RemoveAllActiveSkillEffect() = 0;
    // Rebuilds the effects of the learned passive skills and lets the player status follow.
    virtual void ReloadPassiveSkillEffect() = 0;
};
