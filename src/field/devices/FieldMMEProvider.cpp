/*
 * Holds energy in param.mme and moves it both ways through AddMME. The static methods treat the
 * scene's providers as one pool, which GetAvailableMMEInField sums up and
 * ConsumeMMEFromMMEProviders drains. CheckAutoChargedMME credits the energy gathered over time and
 * moves the time stamp from which the next collection counts.
 */
#include "field/devices/FieldMMEProvider.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/devices/Placeables.h"
#include "items/kinds/MMEProvider.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "windows/devices/MMEProviderUI.h"

namespace Quarn::Field::Device {

int FieldMMEProvider::MaxMME() const {
    return MMEProvider::ClacMaxMME(param.capacityLevel);
}

bool FieldMMEProvider::IsLevelMax() const {
    // The limit applies to the three upgrade levels added together, not to each one.
    return Level() >= MMEProvider::DefaultMaxLevel;
}

void FieldMMEProvider::AddMME(int value, bool isUpdateDB) {
    // Energy above the capacity is lost: 90 plus 30 with a maximum of 100 leaves 100. There is no
    // lower bound, so whoever takes energy must not ask for more than MME() holds.
    param.mme = std::min(param.mme + value, MaxMME());
    if (isUpdateDB) Save();
}

void FieldMMEProvider::Consume(int) {
    // Energy leaves a provider through AddMME with a negative value; this entry of the interface is refused.
    throw std::logic_error("a provider's energy is taken through AddMME, never through Consume");
}

bool FieldMMEProvider::CheckAutoChargedMME() {
    const int collected = MMEProvider::CalcAutoCollectedMME(param.lastAutoChargeSec, param.autoChargeLevel);
    // The time stamp stays as it was when nothing was gathered, so short waits add up instead of
    // being thrown away.
    if (collected <= 0) return false;
    // The write is left to the Save below, which stores energy and time stamp together; energy
    // saved with the old stamp could be credited twice.
    AddMME(collected, false);
    param.lastAutoChargeSec = static_cast<std::int32_t>(UnixTime::Now());
    Save();
    return true;
}

void FieldMMEProvider::Save() {
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) fieldObject->UpdateJSON2DB();
}

std::vector<FieldMMEProvider*> FieldMMEProvider::AllInScene() {
    return Engine::World::Get().FindObjectsOfType<FieldMMEProvider>();
}

int FieldMMEProvider::GetAvailableMMEInField() {
    int sum = 0;
    // Counts stored energy only; what automatic collection has yet to credit is not included.
    for (FieldMMEProvider* provider : AllInScene()) sum += provider->MME();
    return sum;
}

void FieldMMEProvider::ConsumeMMEFromMMEProviders(int cost, const glm::vec3& playerPos) {
    std::vector<FieldMMEProvider*> providers = AllInScene();
    // The stable sort keeps providers at equal distance in scene order.
    std::ranges::stable_sort(providers, [&playerPos](FieldMMEProvider* a, FieldMMEProvider* b) {
        return glm::distance(a->Owner().Position(), playerPos) < glm::distance(b->Owner().Position(), playerPos);
    });
    for (FieldMMEProvider* provider : providers) {
        if (cost <= 0) break;
        // For a cost of 50 with 30 in the nearest and 40 in the next, 30 and then 20 are taken,
        // leaving 0 and 20. If the providers run out first, the rest of the cost is dropped
        // without a report, so a caller compares it with GetAvailableMMEInField beforehand.
        const int take = std::min(provider->MME(), cost);
        provider->AddMME(-take, true);
        cost -= take;
    }
}

bool FieldMMEProvider::IsReach(const glm::vec3& actorPos) {
    return Placeable::InReach(Owner(), actorPos, ReachDistance);
}

void FieldMMEProvider::Check() {
    throw std::logic_error("an energy provider offers no check in its menu");
}

std::vector<FieldObject::InteractType> FieldMMEProvider::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    // The check entry must stay out of this list because Check throws.
    return {T::move, T::use_device};
}

std::string FieldMMEProvider::GetName() const {
    return Utility::Translate("Item/mme_provider", true);
}

void FieldMMEProvider::Use() {
    // The window takes the object's place on screen: its menu closes.
    if (FieldManager* field = FieldManager::Instance()) {
        field->StopPlayerMove();
        field->DeactivateInteract(&Owner());
    }
    Engine::Object* made = Engine::Templates::Instantiate(MMEProvider::UIPrefabPath);
    if (!made) return;
    if (auto* ui = made->GetComponent<MMEProviderUI>()) ui->Init(*this);
}

std::string FieldMMEProvider::DumpJSON() {
    nlohmann::ordered_json j;
    // These keys must match those in LoadJSON, where an unknown name goes unnoticed and the field
    // falls back to its default.
    j["mme"] = param.mme;
    j["providerType"] = static_cast<int>(param.providerType);
    j["capacityLevel"] = param.capacityLevel;
    j["itemConvertLevel"] = param.itemConvertLevel;
    j["autoChargeLevel"] = param.autoChargeLevel;
    j["lastAutoChargeSec"] = param.lastAutoChargeSec;
    return j.dump();
}

void FieldMMEProvider::LoadJSON(const std::string& json) {
    const auto j = nlohmann::ordered_json::parse(json);
    param.mme = j.value("mme", 0);
    param.providerType = static_cast<ProviderType>(j.value("providerType", 1));
    param.capacityLevel = j.value("capacityLevel", 0);
    param.itemConvertLevel = j.value("itemConvertLevel", 0);
    param.autoChargeLevel = j.value("autoChargeLevel", 0);
    param.lastAutoChargeSec = j.value("lastAutoChargeSec", 0);
}

}  // namespace Quarn::Field::Device
