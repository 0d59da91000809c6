#include "windows/title/RandomTips.h"

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"

std::vector<std::string> RandomTips::TipTerms() {
    std::vector<std::string> tips;
    for (const std::string& term : Engine::Localization::Terms())
        if (term.starts_with("tips/")) tips.push_back(term);
    return tips;
}

void RandomTips::OnEnable() {
    auto* label = Owner().GetComponent<Engine::Ui::Label>();
    std::vector<std::string> tips = TipTerms();
    if (!label || tips.empty()) return;
    // Seeded by the second, as the game has always done: two screens shown in the same second show the same tip.
    Engine::Random::Global().InitState(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
    int pick = Engine::Random::Global().Range(0, static_cast<int>(tips.size()));
    label->SetText(Engine::Localization::Translate(tips[static_cast<std::size_t>(pick)]));
}
