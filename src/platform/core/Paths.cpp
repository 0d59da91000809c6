/*
 * Holds two process-wide folder paths, relative to the working directory until set; getters return
 * references, so a later set shows through them.
 */
#include "platform/core/Paths.h"

namespace Engine::Paths {
namespace {
std::filesystem::path gContent = "content";
std::filesystem::path gData = ".";
}  // namespace

const std::filesystem::path& ContentRoot() {
    return gContent;
}
void SetContentRoot(std::filesystem::path path) {
    gContent = std::move(path);
}
const std::filesystem::path& DataDir() {
    return gData;
}
void SetDataDir(std::filesystem::path path) {
    gData = std::move(path);
}

}  // namespace Engine::Paths
