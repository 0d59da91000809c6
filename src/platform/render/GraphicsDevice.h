#pragma once

#include <functional>

namespace Engine {

// Whether a GL context is current. Logic tests run without one, and then textures and targets are simply absent.
bool HasGraphicsDevice();
// Counts the contexts made so far. A GL name belongs to the context it was made in: once that one is gone, the same
// number may name another object of the next context, which deleting the old name would destroy.
unsigned GraphicsDeviceGeneration();

namespace Detail {
// Set by the window that owns the context.
void SetGraphicsDevice(bool present);
// Caches that hold GL objects register here, so that they let go before the context goes away.
void OnGraphicsDeviceLost(std::function<void()> release);
}  // namespace Detail

}  // namespace Engine
