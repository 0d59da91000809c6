#pragma once

// Chooses the music of the place the player is in (a battle, the world-map area, the house or a field) and plays it.
class ContextBGM {
  public:
    // Plays the place's music looped, leaving a tune that already plays alone.
    static void Play();
};
