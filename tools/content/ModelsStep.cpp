/*
 * Parses palettes and models with the engine's loader and copies the text of those that load
 * unchanged into the output. Run handles the palettes first, since parsing a model takes the
 * finished palette map. A ModelError goes through ReportModelError and skips that file's copy,
 * while the loop moves on to the next file.
 */
#include "ModelsStep.h"

#include <algorithm>
#include <cctype>

#include "platform/io/Files.h"
#include "platform/model/Model.h"
#include "platform/model/ModelLoader.h"

namespace Content {
namespace {

// The listing does not descend, so the palettes below the models folder are not taken for models.
// A folder that cannot be opened sets the error code and gives an empty list, which makes the
// palettes folder optional.
std::vector<std::filesystem::path> YamlFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.is_regular_file() && item.path().extension() == ".yaml") files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The loader's message starts with the name it was given and, where known, the line: "content/models/knight.yaml:40:
// part 'arm_r': unknown field 'colour'". The report gives file and line itself, so they are taken off the front.
void ReportModelError(BuildContext& context, const std::string& shown, const std::string& message) {
    std::string rest = message;
    int line = 0;
    if (rest.starts_with(shown + ":")) {
        rest.erase(0, shown.size() + 1);
        std::size_t digits = 0;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
        // At most seven digits are converted, so the number fits an int and stoi cannot go out of
        // range. Digits without a colon behind them stay in the message.
        if (digits > 0 && digits < 8 && rest.compare(digits, 1, ":") == 0) {
            line = std::stoi(rest.substr(0, digits));
            rest.erase(0, digits + 1);
        }
        if (rest.starts_with(' ')) rest.erase(0, 1);
    }
    context.Problems().Problem({shown, line, ""}, rest);
}

}  // namespace

void ModelsStep::Run(BuildContext& context) {
    const std::filesystem::path folder = context.ContentDir() / "models";
    if (!std::filesystem::is_directory(folder)) return;
    Engine::Palettes palettes;
    for (const auto& file : YamlFiles(folder / "palettes")) {
        context.Consume(file);
        const std::string shown = context.Shown(file);
        const std::string text = Engine::Files::Read(file);
        try {
            // The key is the file name without its extension. A palette that fails to parse never
            // enters the map.
            palettes.emplace(file.stem().string(), Engine::ParsePalette(text, shown));
        } catch (const Engine::ModelError& e) {
            ReportModelError(context, shown, e.what());
            continue;
        }
        context.Write(file.lexically_relative(context.ContentDir()), text);
    }
    for (const auto& file : YamlFiles(folder)) {
        context.Consume(file);
        const std::string shown = context.Shown(file);
        const std::string text = Engine::Files::Read(file);
        try {
            // Building the model makes its meshes, as loading in the game does.
            const Engine::Model model(Engine::ParseModelDef(text, shown, palettes));
            // The name comes from the parsed definition, not from the file name; item entries
            // refer to it as 'Models/NAME'. It is declared once the model has been built, so a
            // faulty model declares nothing.
            context.Names().Declare(context.Problems(), "model", model.Def().name, {shown, 0, ""});
        } catch (const Engine::ModelError& e) {
            ReportModelError(context, shown, e.what());
            continue;
        }
        context.Write(file.lexically_relative(context.ContentDir()), text);
    }
}

}  // namespace Content
