#pragma once

namespace Engine {
class Object;
}

// The say dialog's portrait parts, by the names its template gives them, and the switch of the portrait's
// background picture.
class CustomSpriteFeature {
  public:
    static constexpr const char* MainSprite = "MainSprite";
    static constexpr const char* MainSpriteBackground = "MainSpriteBackground";
    static constexpr const char* MainSpriteFrame = "MainSpriteFrame";

    // Enables or disables the picture of the say dialog's child "MainSpriteBackground", when it has one.
    static void ShowBackgroundImage(Engine::Object& sayDialog, bool show);
};
