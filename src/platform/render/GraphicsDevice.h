#pragma once

#include <functional>

namespace Engine {

// Whether a GL context is current. Logic tests run without one, and then textures and targets are simply absent.
bool HasGraphicsDevice();

namespace Detail {
// Set by the window that owns the context.
void SetGraphicsDevice(bool present);
// Caches that hold GL objects register here, so that they let go before the context goes away.
void OnGraphicsDeviceLost(std::function<void()> release);
}  // namespace Detail

}  // namespace Engine
