#include "app/sound/ContextBGM.h"

#include "platform/core/Log.h"

void ContextBGM::Play() {
    // TODO(music by place): battle music by the enemy's rarity, else the area's, the house's or the field's tune,
    // looped at 0.05 through the speaker. Neither the places nor the music exist yet.
    Engine::Log::Debug("music: the place's music is not chosen yet");
}
