#pragma once

namespace Hollowmere {

// Starts the built-in server in the process when no server host is set, and tells the game where it listens; the
// game's server addresses then lead to it. With a host set it does nothing. A server that cannot start is logged and
// the game goes on without it, as it would with a real server that is down.
void StartBuiltInServer();
// Stops it and joins its threads; safe when none runs.
void StopBuiltInServer();

}  // namespace Hollowmere
