/*
 * Runs the alchemy table's recipe list: it picks the recipes of its method, splits a chosen one
 * into item rows, an energy cost and a duration, and takes the payment. LoadNeedItems leaves the
 * cost and time that OnCraftButton reads on the next tap. A recipe without time goes through the
 * shared CraftItem, with OnIngredientsTaken paying the energy. A timed one is paid for here and
 * handed to the table's window, after which this list destroys itself.
 */
#include "windows/craft/AlchemyCraftUI.h"

#include <algorithm>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "field/FieldInterfaces.h"
#include "items/ItemGen.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "windows/craft/IAlchemyCraftHost.h"

namespace {

constexpr std::string_view kCostKey = "mme";
constexpr std::string_view kTimeKey = "sec";

std::vector<Quarn::Field::IMMEProvider*> Providers() {
    return Engine::World::Get().FindObjectsOfType<Quarn::Field::IMMEProvider>();
}

}  // namespace

IAlchemyCraftHost* AlchemyCraftUI::AlchemyUI() const {
    return dynamic_cast<IAlchemyCraftHost*>(alchemyUI_.Get());
}

void AlchemyCraftUI::SetAlchemyUI(IAlchemyCraftHost* host) {
    // The cast goes sideways from the interface to the component that implements it, because the
    // handle tracks components; AlchemyUI casts back the same way.
    alchemyUI_ = Engine::Handle<Engine::Component>(dynamic_cast<Engine::Component*>(host));
}

bool AlchemyCraftUI::Lists(const RecipeInfo& recipe) const {
    return std::find(TargetMethods.begin(), TargetMethods.end(), recipe.method) != TargetMethods.end();
}

std::string AlchemyCraftUI::RefusalSound() const {
    return SpeakerPaths::ngSE1;
}

void AlchemyCraftUI::LoadNeedItems(const RequireItems& requireItems, const std::string& targetRecipeName,
                                   TargetType targetType) {
    targetRecipeName_ = targetRecipeName;
    targetType_ = targetType;
    // -1 stands for no cost and no time. Without this reset, a recipe lacking "mme" or "sec" would
    // keep the values of the one chosen before it.
    mmeCost_ = -1;
    craftTime_ = -1;
    DestroyNeedItemNodes();
    const std::string costTerm = Utility::Translate("etc/necessary_mme", true);
    const std::string timeTerm = Utility::Translate("etc/necessary_time", true);
    if (costText) costText->SetText(costTerm + "  0");
    if (timeText) timeText->SetText(timeTerm + "  " + Utility::GenReadableSec(0));
    for (const auto& [name, count] : requireItems) {
        if (name == kCostKey) {
            mmeCost_ = count;
            if (costText) costText->SetText(Engine::FormatText("{0}  {1}", costTerm, count));
        } else if (name == kTimeKey) {
            craftTime_ = count;
            if (timeText) timeText->SetText(timeTerm + "  " + Utility::GenReadableSec(count));
        } else {
            AddNeedItemNode(name, count);
        }
    }
    if (needItemTitle) needItemTitle->SetText(LocalizeRecipeName(targetRecipeName));
}

void AlchemyCraftUI::OnCraftButton() {
    // A timed craft closes the list at the end of the frame; a second tap before then makes nothing.
    if (Owner().IsDestroyQueued()) return;
    // AllReady reads results the rows have stored, so they are counted again first. Energy has no
    // row and is compared separately below.
    RefreshNeedItemCounts();
    if (!AllReady()) {
        Engine::Log::Info("Create NG");
        Refuse("etc/not_enough_item");
        return;
    }
    IAlchemyCraftHost* host = AlchemyUI();
    int available = 0;
    if (host) {
        available = host->UpdateAvailableMME(true);
    } else {
        for (auto* provider : Providers()) available += provider->MME();
    }
    if (mmeCost_ > available) {
        Refuse("etc/not_enough_mme");
        return;
    }
    Engine::Log::Info("Create OK");
    if (craftTime_ <= 0) {
        CraftItem();
        return;
    }
    // Checked before anything is taken, so a timed recipe without a table costs nothing.
    if (!host) {
        Engine::Log::Error("the alchemy of {} has no table to work at", targetRecipeName_);
        return;
    }
    // Items go first: if they can't be taken, the energy and the table stay untouched.
    if (!ConsumeItems()) return;
    ConsumeMMEFromProviders();
    // The table receives the moment of completion, not the duration: started at 1000 with a time
    // of 90, it gets 1090.
    host->StartCrafting(targetRecipeName_, static_cast<std::int32_t>(UnixTime::Now() + craftTime_));
    host->UpdateAlchemyInfoText();
    host->UpdateAvailableMME(true);
    Engine::Object::Destroy(Owner());
}

void AlchemyCraftUI::OnIngredientsTaken() {
    ConsumeMMEFromProviders();
    if (IAlchemyCraftHost* host = AlchemyUI()) {
        host->UpdateAlchemyInfoText();
        host->UpdateAvailableMME(true);
    }
}

// Drains the providers one after another until the cost is met. With a cost of 50 and providers
// holding 30 and 40, it takes 30 from the first and 20 from the second. A cost of -1 takes
// nothing.
void AlchemyCraftUI::ConsumeMMEFromProviders() {
    int remaining = mmeCost_;
    for (auto* provider : Providers()) {
        if (remaining <= 0) return;
        const int taken = std::min(provider->MME(), remaining);
        provider->AddMME(-taken, true);
        remaining -= taken;
    }
    if (IAlchemyCraftHost* host = AlchemyUI()) host->UpdateAvailableMME(true);
}
