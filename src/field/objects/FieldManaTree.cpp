/*
 * Runs the tree's talk as a quick event and gives the fruit when the event's controller is
 * destroyed. StartEvent fixes whether fruit is ripe, tells the flowchart and hands the same answer
 * to OnEventEnd, so what the talk says and what the player gets agree even if the fruit ripens
 * meanwhile. OnEventEnd then sets the next pick time and updates the row if the tree has one.
 */
#include "field/objects/FieldManaTree.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/random/MyRandom.h"
#include "app/time/UnixTime.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "items/loot/LootManager.h"
#include "platform/core/Object.h"
#include "platform/dialogue/Flowchart.h"
// The tree's talk is a story event; only this source reaches up to it.
#include "story/minievents/MiniEventFlowChartController.h"
#include "story/minievents/MiniEventManager.h"

namespace Quarn::Field {

using nlohmann::ordered_json;

int FieldManaTree::FruitNum() {
    // The stream lives for the whole run and moves on at each call. The upper bound of Range is
    // exclusive, so 1, 2 or 3 comes out.
    static MyRandom stream;
    stream.Skip(7);
    return stream.Range(1, 4);
}

// Strictly less: at exactly 5.0 the tree is out of reach.
bool FieldManaTree::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) < ReachDistance;
}

std::vector<FieldObject::InteractType> FieldManaTree::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::talk};
}

std::string FieldManaTree::DumpJSON() {
    ordered_json j;
    j["modelPath"] = param.modelPath;
    j["nextPickTime"] = param.nextPickTime;
    return j.dump();
}

void FieldManaTree::LoadJSON(const std::string& json) {
    const ordered_json j = ordered_json::parse(json);
    param.modelPath = j.value("modelPath", std::string{});
    // A record without nextPickTime gives 0, which makes the fruit ripe at once.
    param.nextPickTime = j.value("nextPickTime", 0);
}

void FieldManaTree::SetParam4Spawn(int) {
    auto* fieldObject = Owner().GetComponent<FieldObject>();
    if (!fieldObject) return;
    fieldObject->Insert2DB(param.modelPath.empty() ? prefabPath : param.modelPath, std::nullopt, true);
}

void FieldManaTree::Talk(int) {
    StartEvent();
}

void FieldManaTree::StartEvent() {
    if (auto* field = FieldManager::Instance()) {
        field->StopPlayerMove();
        field->DestroyInteractContextCanvas();
    }
    Engine::Object* chart = MiniEventManager::StartQuickEvent(-1, MiniEventManager::Scenario::mana_tree);
    if (!chart) return;
    AddFlowchart(*chart);
    const bool canPick = CanPick(UnixTime::Now());
    auto* controller = chart->GetComponent<MiniEventFlowChartController>();
    if (auto* flowchart = controller ? controller->GetFlowchart() : nullptr)
        flowchart->SetBooleanVariable("CanPick", canPick);
    Engine::Handle<FieldManaTree> self(this);
    if (controller)
        controller->SetOnDestroyFunc([self, canPick] {
            if (FieldManaTree* tree = self.Get()) tree->OnEventEnd(canPick);
        });
}

void FieldManaTree::AddFlowchart(Engine::Object& chart) {
    flowchartList.emplace_back(chart);
}

void FieldManaTree::OnDestroy() {
    // A chart that is already gone leaves an empty handle and is skipped.
    for (const Engine::Handle<Engine::Object>& chart : flowchartList)
        if (Engine::Object* object = chart.Get()) Engine::Object::Destroy(*object);
}

void FieldManaTree::OnEventEnd(bool canPick) {
    if (!canPick) return;
    auto* loot = Item::Loot::LootManager::Instance();
    // A refused gift returns before the time is set, so the fruit stays ripe for the next talk.
    if (!loot || !loot->GetItemsByName(FruitName, FruitNum())) return;
    // Picked at 1000000, the fruit is ripe again from 1086400 on, that second included.
    param.nextPickTime = static_cast<std::int32_t>(UnixTime::Now() + CoolTime);
    if (auto* fieldObject = Owner().GetComponent<FieldObject>(); fieldObject && fieldObject->ObjID() != -1)
        fieldObject->UpdateJSON2DB();
}

}  // namespace Quarn::Field
