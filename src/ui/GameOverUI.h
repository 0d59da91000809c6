#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

namespace Quarn::UI {

// The window of a lost battle: the screen darkens while the game-over jingle plays, the title and the name of the
// enemy that won come up, and only then the options that the caller gave (give up, continue). An option runs the
// caller's action once, closes the window and brings back the music of the place.
class GameOverUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/GameOverCanvas";
    static constexpr float kBlackoutSeconds = 1.8f;
    static constexpr float kBlackoutAlpha = 0.9f;

    static void RegisterTemplate();
    // Makes the window under `parent`, or on its own canvas when there is none.
    static GameOverUI* CreateUI(Engine::Object* parent = nullptr);
    // "You have been defeated by <name>", in the current language.
    static std::string GenTranslatedBattleSubtitle(const std::string& translatedEnemyName);

    void SetTitle(const std::string& s);
    void SetSubtitle(const std::string& s);
    // Adds an option, hidden until the blackout has ended; options stand in the order they were added.
    void GenButton(const std::string& txt, std::function<void()> action);
    // The end of the blackout: the options show.
    void OnCompleteBlackout();
    bool BlackoutCompleted() const { return blackoutCompleted_; }

    // Set by the template.
    Engine::Handle<Engine::Object> optionButtonTemplate;
    Engine::Handle<Engine::Object> optionButtonContentParent;
    Engine::Handle<Engine::Ui::Label> title, subTitle;
    Engine::Handle<Engine::Object> blackout;
    // The option buttons the blackout still hides.
    std::vector<Engine::Handle<Engine::Object>> _hideObjects;

  protected:
    // The jingle, and the blackout with its words.
    void Start() override;

  private:
    void ShowHiddenObjects();
    Engine::Routine ShowOptionsAnyway();
    void Choose(const std::function<void()>& action);

    bool blackoutCompleted_ = false;
    bool chosen_ = false;
};

}  // namespace Quarn::UI
