/*
 * Takes turns off the count; removal waits for the frame's end, so an override can still read
 * remainTurn afterwards.
 */
#include "player/effects/battle/TurnEffect.h"

void TurnEffect::DecreasRemainTurn(int num) {
    remainTurn -= num;
    if (remainTurn <= 0) RemoveAtFrameEnd();
}
