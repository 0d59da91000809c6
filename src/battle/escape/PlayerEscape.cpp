/*
 * Works out the chance to escape, rolls against it and shows it, and asks a skill for the price of
 * a continue. DoEscape and UpdateEscapeRateUI go through the same member overload, so the text and
 * the roll follow one formula.
 */
#include "battle/escape/PlayerEscape.h"

#include <algorithm>

#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "player/skills/SkillClasses.h"

namespace Quarn::Battle {

namespace {

int Necklaces() {
    return Storage::CountArtifact(Quarn::ArtifactUtil::AF::escape_necklace);
}

}  // namespace

int PlayerEscape::CalcEscapeSuccessRate(int playerLevel, int enemyLevel, int enemyRarity, int rateCorrect,
                                        int escapeCount, int necklaces) {
    int b = (playerLevel - enemyLevel) * 10;
    if (enemyRarity == 2)
        b += 20;
    else if (enemyRarity != 0)
        b += 50;
    // Level 12 against 10 at rarity 2 gives 20 + 20 = 40; two necklaces and one earlier attempt
    // add 10 each, 60 in all. A level gap that outweighs the rarity bonus counts as 0 and takes
    // nothing from the rest.
    const int rate = rateCorrect + std::min(5 * necklaces, 25) + std::max(b, 0) + 10 * escapeCount;
    return std::clamp(rate, 0, 100);
}

int PlayerEscape::CalcEscapeSuccessRate(int playerLevel, int enemyLevel, int enemyRarity) const {
    return CalcEscapeSuccessRate(playerLevel, enemyLevel, enemyRarity, escapeRateCorrect_, escapeCount_, Necklaces());
}

bool PlayerEscape::DoEscape(int playerLevel, int enemyLevel, int enemyRarity) {
    const int rate = CalcEscapeSuccessRate(playerLevel, enemyLevel, enemyRarity);
    // Counted after the rate is taken, so an attempt raises the chance of the next one and not its
    // own.
    ++escapeCount_;
    Engine::Random& random = Engine::Random::Global();
    random.InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                               static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
    // The draw runs from 0 to 99: a rate of 0 never succeeds and 100 always does.
    return random.Range(0, 100) < rate;
}

void PlayerEscape::UpdateEscapeRateUI(int playerLevel, int enemyLevel, int enemyRarity) const {
    Engine::Object* text = Engine::World::Get().Find(kRateTextName);
    if (!text) return;
    if (auto* label = text->GetComponent<Engine::Ui::Label>())
        label->SetText(
            Engine::FormatText("{0}%", std::to_string(CalcEscapeSuccessRate(playerLevel, enemyLevel, enemyRarity))));
}

}  // namespace Quarn::Battle

namespace Quarn {

int GameContinue::GetFinalContinueRSCostOnLoseBattle(BattleManager* battleManager) {
    return Quarn::Skill::IndomitableSpirit::GetContinueRSCost(BaseContinueRSCost, battleManager);
}

}  // namespace Quarn
