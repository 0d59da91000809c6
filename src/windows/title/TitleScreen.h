#pragma once

#include <functional>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace Engine::Ui {
class Label;
}

// What the title screen's buttons do beyond its own panel: the start sequence owns them.
struct TitleActions {
    std::function<void()> onStart;
    std::function<void()> onPrivacyPolicy;
    std::function<void()> onNews;
    std::function<void()> onCommunity;
    std::function<void()> onEnglish;
    std::function<void()> onJapanese;
    std::function<void()> onLanguageOK;
};

// The parts of the title screen that the start sequence shows, hides and writes.
struct TitleParts {
    Engine::Handle<Engine::Object> root;
    Engine::Handle<Engine::Ui::Label> appVersionText;
    Engine::Handle<Engine::Object> languagePanel;
    Engine::Handle<Engine::Object> nowloadingButton;
    Engine::Handle<Engine::Ui::Label> startMessageText;
};

// Builds the title screen (with its StartUI) and the language panel, hidden, in the current scene.
TitleParts BuildTitleScreen(const TitleActions& actions);
