#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Sheet {

enum class ItemKind { Model, Icon };

// One cell of the sheet: a model by its name in the library, or an icon by its name in the content's Icons/.
struct Item {
    ItemKind kind = ItemKind::Model;
    std::string name;
    bool operator==(const Item&) const = default;
};

// What the command line asks for, before the names are looked up.
struct Request {
    std::vector<std::string> things;  // as written: "knight", "Models/knight", "models:*", "icon:sword", "icons:*"
    std::string state;                // empty: each model as it is made
    float time = 0.0f;                // normalised, through the state
    int cell = 256;                   // pixels, the picture part of a cell; the name goes beneath it
    int columns = 0;                  // cells a row at most; 0 for six
    std::filesystem::path out = "contact-sheet.png";
    std::filesystem::path content;  // empty: the build's content folder
};

// Reads the arguments after the program's name. Nothing, and the reason in `error`, for a bad argument.
std::optional<Request> ParseArguments(const std::vector<std::string>& args, std::string& error);

// The cells, in the order asked, each thing once. `models` and `icons` are every name there is, in name order; a
// name that is in neither list is an error, so a misspelt name never makes a sheet with a gap.
std::optional<std::vector<Item>> Expand(const std::vector<std::string>& things, const std::vector<std::string>& models,
                                        const std::vector<std::string>& icons, std::string& error);

extern const char* const kUsage;

}  // namespace Engine::Sheet
