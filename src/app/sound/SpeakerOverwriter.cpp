/*
 * Keeps a tune override as a component on the speaker's object and, when asked, lets ContextBGM
 * choose the music again after a change. The component itself plays nothing.
 */
#include "app/sound/SpeakerOverwriter.h"

#include "app/sound/ContextBGM.h"
#include "app/sound/Speaker.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

bool SpeakerOverwriter::Exist() {
    return Engine::World::Get().FindObjectOfType<SpeakerOverwriter>() != nullptr;
}

bool SpeakerOverwriter::OverwriteBGM(const std::string& bgmPath, bool playBGMAfterOverwrite, bool force) {
    Engine::Object* speakerObject = Speaker::Instance().MySceneObject();
    SpeakerOverwriter* existing = Engine::World::Get().FindObjectOfType<SpeakerOverwriter>();
    if (!existing) {
        if (speakerObject) speakerObject->AddComponent<SpeakerOverwriter>().SetBGBPath(bgmPath);
    } else if (force) {
        existing->SetBGBPath(bgmPath);
    } else {
        // Leaves before the replay, so a refused override does not disturb the music.
        return false;
    }
    if (playBGMAfterOverwrite) ContextBGM::Play();
    return true;
}

void SpeakerOverwriter::Remove(bool playContextBGMAfterDestroy) {
    // Destroyed at once, so that no override is left when ContextBGM::Play chooses below.
    for (SpeakerOverwriter* overwriter : Engine::World::Get().FindObjectsOfType<SpeakerOverwriter>())
        Engine::Object::DestroyImmediate(*overwriter);
    if (playContextBGMAfterDestroy) ContextBGM::Play();
}
