#pragma once

#include <vector>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
class Image;
}  // namespace Ui
}  // namespace Engine
namespace Quarn::Field::Device {
class FieldMMEProvider;
}
class GeneralItemListUI;
class GeneralItemNode;

// The mana provider's window: the energy it holds as a gauge and in figures, its three upgrade levels, charging
// with WP or by converting items, inserting an upgrade and taking the provider down.
class MMEProviderUI : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/MMEProviderCanvas";
    static void RegisterTemplate();

    void Init(Quarn::Field::Device::FieldMMEProvider& provider);
    Quarn::Field::Device::FieldMMEProvider* Provider() const { return provider_.Get(); }

    void UpdateGauge(bool animation);
    void UpdateMMEInfoText();
    void UpdateMMEInfo();
    void UpdateMMEUpgradeText();

    void OnChargeWithWPButton();
    std::string GenInfoText(float value) const;
    void GetInputValue(float value);

    void OnChargeWithItemButton();
    void OnItemNodeTapped(GeneralItemNode& node);
    void UpdateItem2MMEInfo();
    void OnOKPushItemsSelected(const std::vector<GeneralItemNode*>& nodeList);
    static bool ChargeItemFilter(const Quarn::Item::Item::ItemInfo& itemInfo);

    void OnUpgradeButton();
    void OnSelectUpgraderItemNodeTapped(GeneralItemNode& node);
    void OnOKPushUpgraderSelected(const std::vector<GeneralItemNode*>& nodeList);
    static bool UpgradeItemFilter(const Quarn::Item::Item::ItemInfo& itemInfo);

    void OnRemoveButton();
    void OnCloseButton();

    // The energy the selected rows give at the provider's converter level, one item a row.
    int SelectedRowsMME(const std::vector<GeneralItemNode*>& nodeList) const;

    Engine::Handle<Engine::Ui::Image> gauge;
    Engine::Handle<Engine::Ui::Label> mmeText, upgradeText;

  private:
    Engine::Routine GaugeAnimation(float goalValue);
    GeneralItemListUI* OpenItemList(const std::string& headerTerm);
    bool Selectable(const GeneralItemNode& node) const;

    Engine::Handle<Quarn::Field::Device::FieldMMEProvider> provider_;
    Engine::Handle<GeneralItemListUI> itemList_;
    Engine::RoutineId gaugeRoutine_{};
    bool gaugeRunning_ = false;
    bool removed_ = false;
};
