// hm-contact-sheet: draws models and icons side by side into one PNG, to look over content at a glance. See
// docs/content.md.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "ContactSheet.h"
#include "SheetRequest.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

using namespace Engine;

namespace {

// The error_code overload makes a missing folder give an empty list instead of throwing. Just the
// .svg files directly in the folder count, each by its stem, so sword.svg becomes "sword". The
// sort is needed because Expand takes its lists in name order and directory order is unspecified.
std::vector<std::string> IconNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.is_regular_file() && item.path().extension() == ".svg") names.push_back(item.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // argv + 1 leaves out the program's name, as ParseArguments expects. A bad argument exits with
    // 2 and prints the usage; the failures handled further down exit with 1.
    auto request = Sheet::ParseArguments(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!request) {
        std::fprintf(stderr, "hm-contact-sheet: %s\n%s", error.c_str(), Sheet::kUsage);
        return 2;
    }
    const std::filesystem::path content = request->content.empty() ? HM_DEFAULT_CONTENT_DIR : request->content;
    if (!std::filesystem::is_directory(content)) {
        std::fprintf(stderr, "hm-contact-sheet: no content folder %s (build first, or give --content)\n",
                     content.string().c_str());
        return 1;
    }
    Paths::SetContentRoot(content);
    if (std::filesystem::is_directory(content / "models")) {
        // Broken models are named and left out; the rest are drawn.
        for (const auto& problem : ModelLibrary::LoadFolder(content / "models"))
            std::fprintf(stderr, "hm-contact-sheet: %s\n", problem.c_str());
    }
    // Runs after LoadFolder, so that the loaded models' names are there to match against. An
    // unknown name ends the run here, before a window or renderer is made.
    auto items = Sheet::Expand(request->things, ModelLibrary::Names(), IconNames(content / "Icons"), error);
    if (!items) {
        std::fprintf(stderr, "hm-contact-sheet: %s\n", error.c_str());
        return 1;
    }

    // Headless unless told otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // SDL picks its video driver when video starts, so the variable has to be set before the
    // window is made. The last argument, 0, keeps a driver the caller has already set.
    WindowOptions window;
    window.hidden = true;
    auto device = Window::Create(window, error);
    if (!device) {
        std::fprintf(stderr, "hm-contact-sheet: %s\n", error.c_str());
        return 1;
    }
    auto renderer = Renderer::Create();
    if (!renderer) {
        std::fprintf(stderr, "hm-contact-sheet: the renderer could not start\n");
        return 1;
    }
    Clock::SetVirtual(true);
    Sheet::SheetOptions options{request->state, request->time, request->cell, request->columns};
    std::vector<std::string> notes;
    auto sheet = Sheet::DrawSheet(*renderer, *items, options, notes);
    if (!sheet && items->size() > 1) {
        // Too tall for the device: lay the same cells out nearly square, which is as small as the sheet gets.
        const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(items->size()))));
        // For 50 cells in 2 columns the root is about 7.07, so square is 8 and the sheet is drawn
        // again with 8 columns. Had 10 columns been asked for, 8 would be no wider and the failure
        // would stand.
        if (square > options.columns) {
            notes.push_back("the sheet was too tall to draw in " + std::to_string(options.columns) + " columns; drew " +
                            std::to_string(square));
            // Changed in options itself, so that SheetSize below reports the layout that was tried
            // last.
            options.columns = square;
            sheet = Sheet::DrawSheet(*renderer, *items, options, notes);
        }
    }
    // Printed before the failure check, so that the notes of both attempts show even when no sheet
    // came out.
    for (const auto& note : notes) std::fprintf(stderr, "hm-contact-sheet: %s\n", note.c_str());
    if (!sheet) {
        const glm::ivec2 size = Sheet::SheetSize(items->size(), options);
        std::fprintf(stderr,
                     "hm-contact-sheet: a sheet of %d x %d pixels cannot be drawn here; use fewer columns or "
                     "smaller cells\n",
                     size.x, size.y);
        return 1;
    }
    if (!sheet->SavePng(request->out)) {
        std::fprintf(stderr, "hm-contact-sheet: could not write %s\n", request->out.string().c_str());
        return 1;
    }
    std::printf("%s: %zu cells, %d x %d\n", request->out.string().c_str(), items->size(), sheet->Width(),
                sheet->Height());
    return 0;
}
