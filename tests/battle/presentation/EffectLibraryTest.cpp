#include <gmock/gmock.h>

#include <string>

#include "battle/presentation/EffectLibrary.h"
#include "battle/presentation/EffectPaths.h"
#include "platform/core/Templates.h"

using Quarn::VisualEffect::EffectLibrary;
using testing::HasSubstr;

namespace {

// One part for every effect the game spawns, so that a case shows only its own fault.
std::string EveryEffect(const std::string& hangOn = "effect") {
    std::string text;
    for (const auto& known : EffectLibrary::KnownEffects())
        text += std::string(known.name) + ".glow:\n  hang_on: " + hangOn +
                "\n  box: {center: [0, 0, 0], size: [0, 0, 0]}\n  burst: 4\n  rate: 0\n  lifetime: 0.5\n"
                "  speed: 1\n  spread: 30\n  gravity: [0, 0, 0]\n  start_size: 0.1\n  end_size: 0\n"
                "  start_color: \"#ffffff\"\n  start_alpha: 1\n  end_color: \"#ffffff\"\n  end_alpha: 0\n"
                "  max_particles: 8\n";
    return text;
}

}  // namespace

TEST(EffectLibrary, NamesEveryFaultAndLeavesOutEffectsWithoutParts) {
    Engine::Templates::Clear();
    EXPECT_TRUE(EffectLibrary::LoadText("fx.yaml", EveryEffect()).empty());
    EXPECT_TRUE(Engine::Templates::Has(Quarn::VisualEffect::EffectPaths::HitFire));

    const std::string missingFire = EveryEffect().substr(EveryEffect().find("hit_wind.glow"));
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {EveryEffect() + EveryEffect().substr(0, EveryEffect().find("hit_wind")).replace(0, 8, "hit_mist"),
         "fx.yaml: hit_mist.glow: not a part of a known effect"},
        {EveryEffect("avatar"), "an effect's part hangs on 'effect'"},
        {missingFire, "fx.yaml: the effect 'hit_fire' has no parts"},
        {"hit_fire.glow: [1, 2", "fx.yaml:"},
    };
    for (const auto& c : cases) {
        Engine::Templates::Clear();
        const auto problems = EffectLibrary::LoadText("fx.yaml", c.text);
        ASSERT_FALSE(problems.empty()) << c.problem;
        EXPECT_THAT(problems.front(), HasSubstr(c.problem));
    }
    // An effect without parts has no template, so its spawners make nothing rather than an object that never goes.
    EffectLibrary::LoadText("fx.yaml", missingFire);
    EXPECT_FALSE(Engine::Templates::Has(Quarn::VisualEffect::EffectPaths::HitFire));
    EXPECT_TRUE(Engine::Templates::Has(Quarn::VisualEffect::EffectPaths::HitWind));
    // A file that cannot be read is one problem.
    EXPECT_EQ(EffectLibrary::LoadText("fx.yaml", "hit_fire.glow: [1, 2").size(), 1u);
}
