#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn::VisualEffect {

// The battle's effects as content: every entry of content/effects/effects.yaml is one particle system, named
// "<effect>.<part>", and an effect is its parts together with the model "effect_<effect>" when there is one. Each
// effect is registered as a template under its path in EffectPaths, so spawners only name the path.
class EffectLibrary {
  public:
    // The effects the game spawns: the short name in the content and the template path.
    struct Known {
        std::string_view name;
        std::string_view path;
    };
    static const std::vector<Known>& KnownEffects();

    // Reads the file and registers a template for every known effect that has parts. Returns the problems (the
    // file's faults, a part of an unknown effect, an effect without parts), each also logged.
    static std::vector<std::string> Load(const std::filesystem::path& file);
    static std::vector<std::string> LoadText(std::string_view fileName, std::string_view text);
};

}  // namespace Quarn::VisualEffect
