#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/model/ModelDef.h"

namespace Engine {

// A model or palette file that breaks a rule. The message names the file, the line and the entry: "knight.yaml:40: part
// 'arm_r': unknown field 'colour'", so that the content check can point at the line to mend.
class ModelError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Named colours shared by many models, read from a file holding only `colors: {name: "#rrggbb", ...}`.
using Palette = std::map<std::string, glm::vec4, std::less<>>;
using Palettes = std::map<std::string, Palette, std::less<>>;

// `fileName` only labels the messages. Throws ModelError.
Palette ParsePalette(std::string_view text, std::string_view fileName);
// The model takes its name from the file name without its extension. Throws ModelError.
ModelDef ParseModelDef(std::string_view text, std::string_view fileName, const Palettes& palettes = {});

// Reads a whole file; a file that cannot be read is a ModelError too.
std::string ReadModelFile(const std::filesystem::path& file);

}  // namespace Engine
