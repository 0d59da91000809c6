#pragma once

#include <string>

#include "battle/BattleView.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {
class Object;
}

namespace Quarn::UI {

// The banner that names the move an enemy is about to use, at the top of the battle view. A disaster move (a boss's
// turn of fortune) takes a black banner in red letters under a heading, and stays longer. One banner at a time: a
// new one replaces the one still shown.
class EnemyMovePanel final : public Engine::Component {
  public:
    using MoveType = Quarn::Battle::BattleView::MoveType;
    static constexpr const char* kTemplatePath = "Prefabs/UI/EnemyMovePanel";
    static constexpr double NormalMovePanelWait = 1.5;
    static constexpr double DisasterMovePanelWait = 5.0;

    static void RegisterTemplate();
    // Removes the last banner when it is still there, and makes this one under `targetTransform` (a top-level
    // canvas of its own when there is none).
    static EnemyMovePanel* MakeMovePanel(Engine::Object* targetTransform, const std::string& moveText,
                                         MoveType moveType);
    static EnemyMovePanel* LastMovePanel() { return _lastMovePanel.Get(); }

    MoveType MyMoveType = MoveType::Normal;
    std::string MoveText;

    // Shows the banner for its wait, then removes it when it is still there.
    Engine::Routine Show();
    // The words the banner shows.
    std::string ShownText() const;

  private:
    static inline Engine::Handle<EnemyMovePanel> _lastMovePanel;
};

}  // namespace Quarn::UI
