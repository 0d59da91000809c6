#include "story/minievents/MiniEventFlowChartController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/ui/Label.h"
#include "story/OnFinishEventDeleter.h"
#include "story/dialogue/TransSay.h"

namespace {

bool IsEndBlock(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "end";
}

}  // namespace

Engine::Dialogue::Flowchart* MiniEventFlowChartController::GetFlowchart() {
    if (!flowchart_) flowchart_ = Owner().GetComponent<Engine::Dialogue::Flowchart>();
    return flowchart_.Get();
}

void MiniEventFlowChartController::SetOnDestroyFunc(Callback callback) {
    func.push_back(std::move(callback));
}

void MiniEventFlowChartController::OnDestroyCall() {
    if (callbacksRun_) return;
    callbacksRun_ = true;
    for (const Callback& callback : func) {
        // One script's fault must not keep the others' outcomes from the player.
        try {
            if (callback) callback();
        } catch (const std::exception& e) {
            Engine::Log::Error("a mini event's outcome failed: {}", e.what());
        }
    }
}

void MiniEventFlowChartController::Awake() {
    GetFlowchart();
    // Listening from the start: the chart's first command runs only after this component has started, so no end
    // can come earlier, and a chart started by its script before the controller's first frame is followed too.
    blockEnd_ =
        Engine::Dialogue::Signals::BlockEnd().Connect([this](Engine::Dialogue::Block& block) { OnBlockEnd(block); });
}

void MiniEventFlowChartController::Start() {
    if (BattleManager* battle = Locator::GetBattleManager()) {
        battle_ = battle;
        battle->MyBattleEventNotifier().OnStartBattleNotify.Add(this, [this] { OnBattleStart(); });
    }
}

void MiniEventFlowChartController::OnBlockEnd(Engine::Dialogue::Block& block) {
    if (ended_) return;
    // Every chart of every scene raises this signal; only this event's chart ends this event.
    if (&block.Chart() != GetFlowchart()) return;
    if (!IsEndBlock(block.Name())) return;
    ended_ = true;
    blockEnd_.Disconnect();
    if (auto* deleter = Owner().GetComponent<OnFinishEventDeleter>()) {
        try {
            deleter->Delete();
        } catch (const std::exception& e) {
            Engine::Log::Error("a finished mini event could not be cleared away: {}", e.what());
        }
    }
    Engine::Object::Destroy(Owner());
}

void MiniEventFlowChartController::OnBattleStart() {
    if (ended_) return;
    // A battle stops every chart; the stopped event goes at once, so that it neither blocks taps nor waits for the
    // scene's end. It never reached its end: its record and symbol stay, and the next tap plays it again.
    ended_ = true;
    blockEnd_.Disconnect();
    Engine::Object::Destroy(Owner());
}

void MiniEventFlowChartController::OnDestroy() {
    blockEnd_.Disconnect();
    if (auto* battle = static_cast<BattleManager*>(battle_.Get()))
        battle->MyBattleEventNotifier().OnStartBattleNotify.Remove(this);
    if (Engine::Dialogue::SayDialog* say = Engine::Dialogue::SayDialog::Active())
        if (Engine::Ui::Label* name = say->NameText()) name->SetText("");
    TransSay::ClearLastTalkerName();
    OnDestroyCall();
}
