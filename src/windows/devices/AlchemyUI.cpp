/*
 * Builds the alchemy table's window and keeps it in step with the field table it was opened for.
 * The brew itself lives in the table's param; the window changes it through the table and then
 * reads it back into its texts and buttons. A loop waking once a second shows the time left and
 * switches the buttons when the brew ends. Choosing a recipe opens a second window, which starts
 * the brew through the IAlchemyCraftHost interface. Init has to be called on the built window,
 * since it supplies the table.
 */
#include "windows/devices/AlchemyUI.h"

#include <fmt/format.h>

#include <cstdint>

#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "dialogs/ConfirmUI.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/devices/FieldAlchemyTable.h"
#include "field/devices/FieldMMEProvider.h"
#include "items/ItemGen.h"
#include "items/loot/LootManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "ui/UIManager.h"
#include "ui/fields/FieldIcons.h"
#include "windows/craft/AlchemyCraftUI.h"
#include "windows/devices/DeviceWindowParts.h"

namespace Build = Engine::Build;
namespace DW = Quarn::UI::DeviceWindow;
using Engine::Object;
using Quarn::Field::Device::FieldAlchemyTable;
using Quarn::Field::Device::FieldMMEProvider;

void AlchemyUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        DW::Frame("AlchemyTableCanvas", "Item/alchemy_table", &AlchemyUI::OnCloseButton)
            .Children({
                DW::InfoBox("InfoBox",
                            {
                                DW::InfoLine("AvailableMMEText").Color("goldLight"),
                                DW::InfoLine("StatusText"),
                                DW::InfoLine("RemainText").Color("parchment"),
                            }),
                DW::ActionButton("RecipeButton", "alchemy/choose_recipe", "device_recipe")
                    .OnClick(&AlchemyUI::OnRecipeButton),
                DW::ActionButton("GetItemButton", "alchemy/collect", "device_collect")
                    .OnClick(&AlchemyUI::OnGetItemButton)
                    .Active(false),
                Build::Row("Buttons")
                    .Fit(false, true)
                    .StretchChildren(true)
                    .Children({
                        DW::ActionButton("CancelButton", "alchemy/cancel", "device_cancel")
                            .Flexible(1, 0)
                            .PreferredWidth(0)
                            .OnClick(&AlchemyUI::OnCancelButton),
                        DW::ActionButton("UpgradeButton", "alchemy/upgrade", "device_upgrade")
                            .Flexible(1, 0)
                            .PreferredWidth(0)
                            .OnClick(&AlchemyUI::OnUpgradeButton),
                    }),
                Build::SecondaryButton("RemoveButton", "")
                    .Term("alchemy/remove")
                    .Icon(Quarn::UI::Fields::FieldIcon("device_remove", 56))
                    .OnClick(&AlchemyUI::OnRemoveButton),
            })
            .After([](Object& o) {
                // Runs once the children exist, because the handles are found by object name. A
                // name changed above must be changed here too; a part that isn't found leaves its
                // handle empty, and the methods below test for that.
                auto& ui = o.AddComponent<AlchemyUI>();
                ui.availableMMEText = DW::LabelOf(o, "AvailableMMEText");
                ui.statusText = DW::LabelOf(o, "StatusText");
                ui.remainText = DW::LabelOf(o, "RemainText");
                if (Object* b = o.FindDeep("GetItemButton")) ui.getItemButton = Engine::Handle<Object>(*b);
                if (Object* b = o.FindDeep("RecipeButton")) ui.recipeButton = Engine::Handle<Object>(*b);
                if (Object* b = o.FindDeep("CancelButton")) ui.cancelButton = Engine::Handle<Object>(*b);
            })(root);
    });
}

void AlchemyUI::Init(FieldAlchemyTable& table) {
    // Set before the loop starts, since RemainLoop ends for good when it finds no table.
    table_ = Engine::Handle<FieldAlchemyTable>(table);
    StartRoutine(RemainLoop());
    UpdateAvailableMME(true);
    UpdateAlchemyInfoText();
    ShowButtonIfCanGetItem();
}

int AlchemyUI::UpdateAvailableMME(bool updateText) {
    const auto providers = FieldMMEProvider::AllInScene();
    // The total is measured afresh even when no text is wanted. The provider list is needed as
    // well, because a total of 0 can't tell a field without providers from one whose providers are
    // empty.
    availableMME_ = FieldMMEProvider::GetAvailableMMEInField();
    if (!updateText || !availableMMEText) return availableMME_;
    if (providers.empty())
        availableMMEText->SetText(Utility::Translate("UI/no_mme_provider", true));
    else
        availableMMEText->SetText(Engine::FormatText("{0} MME  {1}", std::to_string(availableMME_),
                                                     Utility::Translate("alchemy/available", true)));
    return availableMME_;
}

void AlchemyUI::StartCrafting(const std::string& recipeName, std::int32_t endUnixTime) {
    // The window keeps no copy of the brew. Only the buttons are refreshed here; the status text
    // has its own call on the host interface.
    if (FieldAlchemyTable* table = table_.Get()) table->StartCrafting(recipeName, endUnixTime);
    ShowButtonIfCanGetItem();
}

// Without updateMMEInfo this returns the last measured total, which is 0 before the first
// measurement, and updateText then has no effect.
int AlchemyUI::GetAvailableMME(bool updateMMEInfo, bool updateText) {
    if (updateMMEInfo) UpdateAvailableMME(updateText);
    return availableMME_;
}

void AlchemyUI::UpdateAlchemyInfoText() {
    FieldAlchemyTable* table = table_.Get();
    if (!table || !statusText) return;
    const auto& param = table->param;
    // An empty recipe name is what marks a table as free.
    if (param.craftRecipeName.empty()) {
        statusText->SetText(Utility::Translate("etc/can_craft", true));
        return;
    }
    // The end second itself counts as finished: with craftEndSec 1000 the table is brewing at 999
    // and done at 1000. RemainLoop draws the line at the same point, where the remaining time
    // reaches 0.
    const bool brewing = UnixTime::Now() < param.craftEndSec;
    statusText->SetText(Utility::Translate(brewing ? "UI/now_crafting" : "UI/crafted", true) + "\n(" +
                        Utility::Translate("Item/" + param.craftRecipeName, true) + ")");
}

void AlchemyUI::ShowButtonIfCanGetItem() {
    FieldAlchemyTable* table = table_.Get();
    // Each of the three conditions starts with the table, so all three buttons are hidden without
    // one. A finished brew still carries its recipe name, which keeps the recipe button hidden
    // until that name is cleared.
    if (getItemButton) getItemButton->SetActive(table && table->CanGetCraftedItem());
    // A free table offers its recipes; a working one its cancel.
    const bool idle = table && table->param.craftRecipeName.empty();
    if (recipeButton) recipeButton->SetActive(idle);
    if (cancelButton) cancelButton->SetActive(table && table->IsCrafting());
}

Engine::Routine AlchemyUI::RemainLoop() {
    // Makes the refresh at the end of a brew happen once and not every second. With 2, 1, 0
    // seconds left, texts and buttons are refreshed at 0 and then left alone until a new brew sets
    // this back to false. A table that is idle when the window opens gets one refresh on the first
    // pass.
    bool finishedBefore = false;
    for (;;) {
        FieldAlchemyTable* table = table_.Get();
        if (!table) co_return;
        const std::int32_t remaining = table->param.craftEndSec - static_cast<std::int32_t>(UnixTime::Now());
        if (remaining <= 0) {
            if (!finishedBefore) {
                UpdateAlchemyInfoText();
                ShowButtonIfCanGetItem();
            }
            if (remainText) remainText->SetText("");
            finishedBefore = true;
        } else {
            if (remainText) remainText->SetText(Utility::GenReadableSec(static_cast<std::int64_t>(remaining)));
            finishedBefore = false;
        }
        co_await Engine::Seconds(1.0f);
    }
}

void AlchemyUI::OnRecipeButton() {
    FieldAlchemyTable* table = table_.Get();
    if (!table) return;
    // An uncollected product blocks the choice as well, since the table has room for only one
    // recipe name.
    if (table->IsCrafting() || table->CanGetCraftedItem()) {
        Utility::TransToast("etc/cannot_use_now", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    Object* made = Engine::Templates::Instantiate(CraftPrefabPath, Engine::World::Get().Find("Canvases"));
    if (auto* craft = made ? made->GetComponent<AlchemyCraftUI>() : nullptr) craft->SetAlchemyUI(this);
}

void AlchemyUI::OnGetItemButton() {
    FieldAlchemyTable* table = table_.Get();
    if (!table || !table->CanGetCraftedItem()) return;
    // The recipe is cleared only after the item has been handed over; if that fails, the product
    // stays on the table and can be collected later.
    if (!AlchemyTable::GetItemByRecipeName(table->param.craftRecipeName)) return;
    table->ResetRecipe();
    UpdateAlchemyInfoText();
    ShowButtonIfCanGetItem();
}

void AlchemyUI::OnCancelButton() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The question can still be open when this window is gone, so the callback holds a handle and
    // tests it instead of keeping a bare pointer.
    Engine::Handle<AlchemyUI> self(*this);
    ui->ConfirmCanvas().Init(
        Utility::Translate("etc/do_you_want_cancel_alchemy", true),
        [self] {
            if (self) self->CancelCrafting();
        },
        nullptr);
}

void AlchemyUI::CancelCrafting() {
    // Looked up again here, because the table may have gone while the question was open.
    FieldAlchemyTable* table = table_.Get();
    if (!table) return;
    table->ResetRecipe();
    UpdateAlchemyInfoText();
    ShowButtonIfCanGetItem();
}

void AlchemyUI::OnRemoveButton() {
    FieldAlchemyTable* table = table_.Get();
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    // removed_ stops a second tap from handing out a second table before this window is destroyed.
    if (!table || removed_ || !loot) return;
    // The table goes only once its item is on its way back.
    if (!loot->GetSpecificItem(ItemGen::GenItemDictByName(AlchemyTable::ItemName), Quarn::Item::Loot::HowGot::buy))
        return;
    // Set only after the item was granted, so a refused attempt can be repeated.
    removed_ = true;
    // A table that is a field object goes through that component's own Delete; otherwise its
    // object is destroyed directly. The window follows last, as it has nothing left to show.
    if (auto* fieldObject = table->Owner().GetComponent<Quarn::Field::FieldObject>())
        fieldObject->Delete(true);
    else
        Object::Destroy(table->Owner());
    Object::Destroy(Owner());
}

void AlchemyUI::OnUpgradeButton() {
    Utility::TransToast("etc/wait4update", true);
}

void AlchemyUI::OnCloseButton() {
    Object::Destroy(Owner());
}
