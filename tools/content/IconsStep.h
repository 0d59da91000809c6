#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "BuildStep.h"

namespace Content {

// Turns content/icons.yaml into one SVG file per icon under Icons/: each entry picks an icon of an installed icon
// set ("game-icons:broadsword") and, for one-colour sets, the colour that replaces the set's currentColor. The game
// loads these files at the size it needs.
class IconsStep : public BuildStep {
  public:
    IconsStep();
    ~IconsStep() override;
    std::string_view Name() const override { return "icons"; }
    void Run(BuildContext& context) override;

  private:
    // The set's icons.json, read once; null when the set is not installed.
    const nlohmann::json* IconSet(BuildContext& context, const std::string& set);
    void BuildIcon(BuildContext& context, Entry& entry);
    std::map<std::string, std::unique_ptr<nlohmann::json>> sets_;
};

// The SVG document of one icon of a set, with currentColor replaced by the colour; empty when the set lacks the icon.
std::string IconSvg(const nlohmann::json& set, const std::string& icon, const std::string& color);

}  // namespace Content
