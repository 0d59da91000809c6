/*
 * Joins the dialogue library's block and menu signals into one talking state and passes its
 * changes to UIManager. Awake makes the two dialogs and leaves them active but hidden; OnEnable
 * connects the four signals and OnDisable lets them go, so the state is followed only while the
 * component is enabled.
 */
#include "story/dialogue/MyNarrativeManager.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/ui/Image.h"
#include "story/dialogue/CustomSpriteFeature.h"
// The talking state is the screen registry's to hold; it sits above this folder.
#include "ui/UIManager.h"

namespace Dialogue = Engine::Dialogue;

// Defined here so that the header needs no block or menu types. OnDisable replaces all four
// connections at once with empty ones.
struct MyNarrativeManager::Connections {
    Engine::Signal<Dialogue::Block&>::Connection blockStart, blockEnd;
    Engine::Signal<Dialogue::MenuDialog&>::Connection menuStart, menuEnd;
};

namespace {

Engine::Handle<MyNarrativeManager>& Cached() {
    static Engine::Handle<MyNarrativeManager> cached;
    return cached;
}

std::string Lower(std::string s) {
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // can give for the bytes of non-ASCII names.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// The handle turns empty when the bridge is destroyed, so the first call in the next scene
// searches again. A search that finds nothing is not remembered and is repeated on each call.
MyNarrativeManager* MyNarrativeManager::Instance() {
    if (!Cached())
        Cached() = Engine::Handle<MyNarrativeManager>(Engine::World::Get().FindObjectOfType<MyNarrativeManager>(true));
    return Cached().Get();
}

void MyNarrativeManager::Awake() {
    connections_ = std::make_shared<Connections>();
    if (Engine::Object* say = Engine::Templates::Instantiate(SayDialogPath))
        if (auto* dialog = say->GetComponentInChildren<Dialogue::SayDialog>(true)) {
            // Active makes it the dialog that says without a dialog name of their own use; hidden
            // keeps it off the screen until the first line.
            Dialogue::SayDialog::SetActive(dialog);
            dialog->Show(false);
        }
    if (Engine::Object* menu = Engine::Templates::Instantiate(MenuDialogPath))
        if (auto* dialog = menu->GetComponentInChildren<Dialogue::MenuDialog>(true)) {
            Dialogue::MenuDialog::SetActive(dialog);
            dialog->Show(false);
        }
}

void MyNarrativeManager::OnEnable() {
    // The assignments below need the struct, so it is made here when there is none yet.
    if (!connections_) connections_ = std::make_shared<Connections>();
    connections_->blockStart = Dialogue::Signals::BlockStart().Connect([this](Dialogue::Block& block) {
        isBlockActive = true;
        CheckIfNarrativeIsTalking();
        // The name is compared without regard to case, so a block called "Start" or "START" hides
        // the portrait too.
        if (Lower(block.Name()) == "start") ShowImages(false);
    });
    connections_->blockEnd = Dialogue::Signals::BlockEnd().Connect([this](Dialogue::Block&) {
        isBlockActive = false;
        CheckIfNarrativeIsTalking();
    });
    connections_->menuStart = Dialogue::Signals::MenuStart().Connect([this](Dialogue::MenuDialog&) {
        isMenuActive = true;
        CheckIfNarrativeIsTalking();
    });
    connections_->menuEnd = Dialogue::Signals::MenuEnd().Connect([this](Dialogue::MenuDialog&) {
        isMenuActive = false;
        CheckIfNarrativeIsTalking();
    });
}

void MyNarrativeManager::OnDisable() {
    if (connections_) *connections_ = {};
}

// Only a change is passed on. When a block starts, the state goes from false to true and UIManager
// is told; a menu opening during the block leaves it true and tells nothing; it falls back once
// both flags are down.
bool MyNarrativeManager::CheckIfNarrativeIsTalking() {
    bool talking = isBlockActive || isMenuActive;
    if (talking != preJudgeNarrativeTalkingResult) {
        preJudgeNarrativeTalkingResult = talking;
        if (UIManager* ui = UIManager::Instance()) ui->IsStoryTalking = talking;
    }
    return talking;
}

Engine::Routine MyNarrativeManager::MonitorSceneObjectHidden(Engine::Object* target, Dialogue::Flowchart* flowchart,
                                                             std::string blockName) {
    // Window and chart may both be destroyed between two frames, so they are watched by handle and
    // tested again after the wait. The block's name is taken by value to live as long as the
    // routine. A null target ends the wait at once.
    Engine::Handle<Engine::Object> watched(target);
    Engine::Handle<Dialogue::Flowchart> chart(flowchart);
    while (watched && watched->ActiveInHierarchy() && !watched->IsDestroyQueued()) co_await Engine::NextFrame{};
    Engine::Log::Info("Detect shop end");
    if (chart && chart->HasBlock(blockName)) chart->ExecuteBlock(blockName);
}

void MyNarrativeManager::ShowImages(bool show) {
    Dialogue::SayDialog* say = Dialogue::SayDialog::Active();
    if (!say) return;
    // Alpha 0 makes the portrait invisible while its Image stays enabled and keeps its sprite;
    // `show` governs the background picture alone.
    if (Engine::Object* sprite = say->Owner().FindDeep(CustomSpriteFeature::MainSprite))
        if (auto* image = sprite->GetComponent<Engine::Ui::Image>()) image->SetColor({1, 1, 1, 0});
    CustomSpriteFeature::ShowBackgroundImage(say->Owner(), show);
}

void MyNarrativeManager::Do() {
    Engine::Log::Info("Done");
}
