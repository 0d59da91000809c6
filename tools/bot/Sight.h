#pragma once

#include <optional>

#include "tools/bot/Screen.h"

namespace Bot {

// Where the player stands or a thing lies, in metres north and east of where the walk began.
struct Spot {
    double north = 0.0;
    double east = 0.0;
};

double Between(const Spot& a, const Spot& b);

// The map's view: the camera circles the player's figure at 45 m, tilted down by `pitch` degrees below the horizon
// and turned `yaw` degrees clockwise from north, with a vertical field of 40 degrees on a 540 × 960 picture.
struct View {
    double pitch = 50.0;
    double yaw = 0.0;
};

// Where a thing seen on the map stands, from the point of the picture it shows at and its distance from the camera,
// relative to the figure.
Spot SeenAt(const Thing& t, const View& view);

// The camera's tilt that puts a thing standing on the ground where it is seen; nothing for a thing too near the
// camera's target to tell.
std::optional<double> PitchOf(const Thing& t);

}  // namespace Bot
