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

// Two sightings this near each other, in metres, are of one thing: where the sight is read from afar, the same thing
// seen again lands a few metres off.
inline constexpr double kSameThing = 8.0;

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

// Whether a turn of the view left it as it stood: most of the things on the ground far off show at the same points
// of both pictures (a turn of a sixteenth moves each by most of the picture's width). Too few far things tell
// nothing, and count as a turn.
bool SameView(const Screen& before, const Screen& after);

// The player's level on the status button, as "LV.12", or at the last level "MAX" above "LV.24".
std::optional<int> LevelShown(const Screen& s);

}  // namespace Bot
