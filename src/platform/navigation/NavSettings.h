#pragma once

namespace Engine {

// How a navigation mesh is cut from the scene's geometry: the one walker it is made for and the grid it is built
// on. Lengths in world units (metres), the slope in degrees.
struct NavSettings {
    float agentRadius = 0.4f;  // walls and carved obstacles keep the walker's centre this far away
    float agentHeight = 1.8f;  // the least headroom that counts as walkable
    float maxClimb = 0.4f;     // a step no higher than this is walked up
    float maxSlope = 45.0f;    // steeper ground is not walkable
    float cellSize = 0.2f;     // the grid's cell across
    float cellHeight = 0.05f;  // and up: heights on the mesh lie within this above the ground
    int tileCells = 48;        // cells along a tile's side: an obstacle re-carves only the tiles it touches
};

}  // namespace Engine
