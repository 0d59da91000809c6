/*
 * Keeps one flag and one counter for the GL context, and runs the registered callbacks, in the
 * order they registered, when the flag falls.
 */
#include "platform/render/GraphicsDevice.h"

#include <vector>

namespace Engine {
namespace {

bool gPresent = false;
unsigned gGeneration = 0;

std::vector<std::function<void()>>& Releasers() {
    static std::vector<std::function<void()>> releasers;
    return releasers;
}

}  // namespace

bool HasGraphicsDevice() {
    return gPresent;
}

unsigned GraphicsDeviceGeneration() {
    return gGeneration;
}

namespace Detail {

void SetGraphicsDevice(bool present) {
    // The flag is still true here, so a callback that asks HasGraphicsDevice() sees a context.
    if (gPresent && !present)
        for (auto& release : Releasers()) release();
    if (!gPresent && present) ++gGeneration;
    gPresent = present;
}

void OnGraphicsDeviceLost(std::function<void()> release) {
    Releasers().push_back(std::move(release));
}

}  // namespace Detail
}  // namespace Engine
