#pragma once

#include <string>

namespace Engine {
class Object;
namespace Ui {
class Label;
class Widget;
}  // namespace Ui
}  // namespace Engine

// The message log of the whole run: every toast and a few other notices, newest first, one line each. It lives
// across scene changes and is never saved; the log window of whichever scene is open shows all of it.
class GameLog {
  public:
    // Puts the message at the top of the log, ending it in a line break unless it ends in one already.
    static void AddMessage(const std::string& msg);
    // Shows the whole log on the log label (the active object "LogText", looked up again once its scene has ended)
    // and scrolls its view ("LogScrollView") to the top, where the newest message is. Missing parts are skipped.
    static void UpdateLogUI();
    static void UpdateLogUI(Engine::Ui::Label* argLogText);
    // Moves the log view (or `rectTrans`) to that anchored height, keeping its x.
    static void SetLogUIYPos(float ypos, Engine::Ui::Widget* rectTrans = nullptr);
    // The whole log, newest message first.
    static const std::string& Text();
    // Empties the log, as a new run starts it.
    static void Clear();
};
