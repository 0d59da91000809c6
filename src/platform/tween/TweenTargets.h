#pragma once

#include <glm/glm.hpp>

namespace Engine {

// Components whose colour a tween can change (images, labels). Fades change the alpha only.
class ColorTweenTarget {
  public:
    virtual ~ColorTweenTarget() = default;
    virtual glm::vec4 TweenColor() const = 0;
    virtual void SetTweenColor(const glm::vec4& color) = 0;
};

// Components with an opacity for a whole subtree (a widget): faded when the object has no colour to fade.
class AlphaTweenTarget {
  public:
    virtual ~AlphaTweenTarget() = default;
    virtual float TweenAlpha() const = 0;
    virtual void SetTweenAlpha(float alpha) = 0;
};

}  // namespace Engine
