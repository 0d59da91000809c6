/*
 * Writes the battle's turn and phase to the label beside it, reading both afresh each frame.
 */
#include "devtools/TurnDebugText.h"

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/BattleTurn.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"

namespace Quarn::Dev {

std::string TurnDebugText::Text(const BattleTurn* turn) {
    if (!turn) return {};
    const Battle::IBattleEntity* entity = turn->CurrentEntity();
    // A turn without a current entity reads as PlayerTurn=false.
    const bool playerTurn = entity && entity->MyEntityType() == BattleTurn::EntityType::player;
    return Engine::FormatText("PlayerTurn={0}, Phase={1}", playerTurn, Engine::EnumName(turn->CurrentPhase()));
}

void TurnDebugText::Start() {
    if (!Utility::IsRunOnEditor()) Engine::Object::Destroy(Owner());
}

void TurnDebugText::Update() {
    const BattleManager* battle = Locator::GetBattleManager();
    auto* label = Owner().GetComponent<Engine::Ui::Label>();
    if (!battle || !label) return;
    // With a battle but no turn the text is empty, which clears the label.
    std::string text = Text(battle->Turn());
    // The label is set only when the text has changed, not on each frame.
    if (text != label->GetText()) label->SetText(std::move(text));
}

}  // namespace Quarn::Dev
