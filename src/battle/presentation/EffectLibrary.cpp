#include "battle/presentation/EffectLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "battle/presentation/EffectComponents.h"
#include "battle/presentation/EffectPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/LookFiles.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Quarn::VisualEffect {
namespace {

using Looks = std::vector<std::pair<std::string, Engine::ParticleLook>>;

constexpr float kShellAlpha = 0.38f;

void Build(Engine::Object& root, std::string_view name, const Looks& looks) {
    Engine::Object* parent = &root;
    // Every registered effect has parts: the particle effect is what removes it.
    if (name == "heal") {
        // The heal effect is laid on its back by whoever shows it, and turns its first child about that child's
        // forward axis: inside the turning child the effect stands upright again.
        Engine::Object& spin = Engine::Object::Create("Spin", &root);
        parent = &Engine::Object::Create("Upright", &spin);
        parent->SetLocalEulerAngles({90, 0, 0});
        root.AddComponent<HealParticleRotation>();
    }
    const std::string model = fmt::format("Models/effect_{}", name);
    if (Engine::Templates::Has(model))
        if (Engine::Object* shape = Engine::Templates::Instantiate(model, parent))
        // An effect is light, not matter: it glows in its own colours and casts no shadow.
        {
            for (auto* mesh : shape->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
                mesh->Material().lit = false;
                mesh->Material().castsShadow = false;
                // A glow laid over a body lets the body show through it.
                if (name == "dragon_boost") mesh->Material().alpha = kShellAlpha;
            }
            // The shell wraps the part its spawner points it at.
            if (name == "dragon_boost") shape->AddComponent<MeshEffectFollow>();
        }
    auto& effect = root.AddComponent<ParticleEffect>();
    if (name == "heal") effect.SetRemovesItself(false);
    for (const auto& [part, look] : looks) {
        Engine::Object& holder = Engine::Object::Create(part, parent);
        holder.SetLocalPosition(look.boxCenter);
        auto& particles = holder.AddComponent<Engine::ParticleSystem>();
        particles.Settings() = look.settings;
        // Nothing leaves before the effect starts it, once the spawner has placed and scaled it.
        particles.Stop();
        effect.Add(particles, look.burst, look.emitFor);
    }
}

}  // namespace

const std::vector<EffectLibrary::Known>& EffectLibrary::KnownEffects() {
    static const std::vector<Known> known = {
        {"hit_fire", EffectPaths::HitFire},
        {"hit_wind", EffectPaths::HitWind},
        {"hit_electro", EffectPaths::HitElectro},
        {"hit_water", EffectPaths::HitWater},
        {"hit_slash", EffectPaths::HitSlash},
        {"hit_blow", EffectPaths::HitBlow},
        {"hit_thrust", EffectPaths::HitThrust},
        {"hit_dummy", EffectPaths::HitDefault},
        {"heal", EffectPaths::Heal},
        {"magic_circle", EffectPaths::MagicCircle},
        {"blizzard_core", EffectPaths::BlizzardCore},
        {"water_missile", EffectPaths::WaterMissile},
        {"fire_breath", EffectPaths::FireBreath},
        {"ice_breath", EffectPaths::IceBreath},
        {"fire_zone", EffectPaths::FireZone},
        {"ice_blast", EffectPaths::IceBlast},
        {"ice_sealed", EffectPaths::IceSealed},
        {"fight_spirit", EffectPaths::FightSpirit},
        {"holy_shield", EffectPaths::HolyShield},
        {"dragon_boost", EffectPaths::DragonBoost},
        {"field_tap", EffectPaths::FieldTap},
        {"fertilizer", EffectPaths::Fertilizer},
        {"smoke_screen", EffectPaths::SmokeScreen},
        {"chest_open", EffectPaths::ChestOpen},
    };
    return known;
}

std::vector<std::string> EffectLibrary::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::string problem = fmt::format("{}: cannot be read", file.string());
        Engine::Log::Error("{}", problem);
        return {problem};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(file.filename().string(), text.str());
}

std::vector<std::string> EffectLibrary::LoadText(std::string_view fileName, std::string_view text) {
    std::vector<std::string> problems;
    std::map<std::string, Engine::ParticleLook, std::less<>> looks;
    try {
        looks = Engine::ReadParticleLooks(fileName, text);
    } catch (const Engine::LookError& e) {
        problems.emplace_back(e.what());
    }
    std::map<std::string, Looks, std::less<>> byEffect;
    for (auto& [entry, look] : looks) {
        const auto dot = entry.find('.');
        const std::string effect = entry.substr(0, dot);
        const bool known =
            std::any_of(KnownEffects().begin(), KnownEffects().end(), [&](const Known& k) { return k.name == effect; });
        if (dot == std::string::npos || !known) {
            problems.push_back(
                fmt::format("{}: {}: not a part of a known effect (\"<effect>.<part>\")", fileName, entry));
            continue;
        }
        if (look.hangOn != "effect")
            problems.push_back(fmt::format("{}: {}: an effect's part hangs on 'effect'", fileName, entry));
        byEffect[effect].emplace_back(entry.substr(dot + 1), look);
    }
    // A file that cannot be read at all is one problem, not one for every effect it lacks.
    const bool unreadable = looks.empty() && !problems.empty();
    for (const Known& k : KnownEffects()) {
        // Without parts an effect would never end: it is left out, and its spawners make nothing.
        if (byEffect[std::string(k.name)].empty()) {
            if (!unreadable) problems.push_back(fmt::format("{}: the effect '{}' has no parts", fileName, k.name));
            continue;
        }
        auto shared = std::make_shared<const Looks>(byEffect[std::string(k.name)]);
        Engine::Templates::Register(std::string(k.path), [name = std::string(k.name), shared](Engine::Object& root) {
            root.SetName(name);
            Build(root, name, *shared);
        });
    }
    for (const std::string& p : problems) Engine::Log::Error("{}", p);
    return problems;
}

}  // namespace Quarn::VisualEffect
