#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace Engine {
class Object;
}

class GeneralItemNode;

// An amount stepper placed under a list row: minus and plus buttons around the amount, within its bounds.
class ItemNodeNumInput final : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/IVItemNumNode";

    void AddNum(int v);
    void SubNum(int v);
    void SetMinNum(int num) { minNum_ = num; }
    void SetMaxNum(int num) { maxNum_ = num; }
    int Num() const { return num_; }
    Engine::Signal<int> NotifyOnValueChanged;

  protected:
    void OnEnable() override { ShowNum(); }

  private:
    void ShowNum();
    int num_ = 1;
    int minNum_ = 0;
    int maxNum_ = 2147483647;
};

// One row of the item-list dialog: a stored stack that the player may select and give an amount.
class GeneralItemNode final : public Engine::Component {
  public:
    using OnClickAction = std::function<void(GeneralItemNode&)>;
    static constexpr const char* PrefabPath = "Prefabs/UI/GeneralItemNode";

    void OnClick();
    void SetSelectedAndChangeColor(bool b, bool withSound);
    void ToggleAndChangeColor(bool withSound) { SetSelectedAndChangeColor(!selected_, withSound); }
    // The stepper goes directly under the row.
    ItemNodeNumInput& MakeItemNodeNumInput();
    void DestoyItemNodeNumInput();
    // The stepper's amount, or 1 without a stepper.
    int GetSpecifiedNum() const;
    void SetText(std::string txt);
    void AppendText(const std::string& txt);
    std::string Text() const;

    int ID() const { return id_; }
    void SetID(int id) { id_ = id; }
    bool Selected() const { return selected_; }
    const glm::vec4& SelectedColor() const { return selectedColor_; }
    void SetSelectedColor(const glm::vec4& c) { selectedColor_ = c; }
    ItemNodeNumInput* GetItemNodeNumInput() const { return numInput_.Get(); }
    OnClickAction pOnClickAction;
    // With the row, when its selection is set or its amount changes.
    Engine::Signal<GeneralItemNode&> NotifyOnSelectedNumChagned;

  protected:
    void OnDestroy() override { DestoyItemNodeNumInput(); }

  private:
    int id_ = 0;
    bool selected_ = false;
    glm::vec4 selectedColor_{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Handle<ItemNodeNumInput> numInput_;
};

// A dialog that lists the stored stacks of one or more places, one row each, built a row a frame. Which stacks show
// is the caller's filters'; what a tap on a row or the OK button does is the caller's action. Storage windows, the
// sell list and the device windows use it.
class GeneralItemListUI final : public Engine::Component {
  public:
    using OnOKFunc = std::function<void(const std::vector<GeneralItemNode*>&)>;
    using Filter = std::function<bool(const Quarn::Item::Item::ItemInfo&)>;
    static constexpr const char* PrefabPath = "Prefabs/UI/GeneralItemListCanvas";
    static constexpr glm::vec4 ORANGE{1.0f, 0.5f, 0.0f, 1.0f};
    static void RegisterTemplates();

    void Init(std::vector<std::string> tStoragePlaceList, const std::string& header, const std::string& okBtnText,
              GeneralItemNode::OnClickAction func1, OnOKFunc func2);
    void Init(const std::string& tStoragePlace, const std::string& header, const std::string& okBtnText,
              GeneralItemNode::OnClickAction func1, OnOKFunc func2);
    void Init(const std::string& tStoragePlace, const std::string& dbFullPath, const std::string& header,
              const std::string& okBtnText, GeneralItemNode::OnClickAction func1, OnOKFunc func2);
    // The row builder, started by the caller on a component of its own after Init. It ends with the dialog too.
    Engine::Routine GenGeneralNodes(G::ItemType incItemType, Filter inFilter = {}, Filter exFilter = {});
    void SetInfoText(const std::string& txt);
    // Takes one row out of the list and destroys it.
    void RemoveNode(GeneralItemNode& node);
    void OnOKButton();
    void OnClose();

    const std::vector<Engine::Handle<GeneralItemNode>>& GeneralNodeList() const { return generalNodeList_; }
    Engine::Object* OKButton() const;
    std::optional<std::string> targetDBFullPath;
    Engine::Signal<GeneralItemNode&> NotifyInitilizedNode;
    Engine::Signal<> NotifyOnDestroy;

    static std::string GenNodeItemName(const std::string& originName, int num);
    static std::string GenNodeItemNameByItemInfo(const Quarn::Item::Item::ItemInfo& itemInfo, int num);
    static std::string GenWeaponExtraStr(const std::string& json);
    static glm::vec4 ChooseColorByRarity(int rarity);
    static void ChangeItemSprite(GeneralItemNode& node, const std::string& iconPath);

  protected:
    void OnDisable() override { ClearNodes(); }
    void OnDestroy() override;

  private:
    void ClearNodes();
    Engine::Object* Grid() const;

    std::vector<std::string> targetStoragePlaceList_;
    GeneralItemNode::OnClickAction onNodeClickAction_;
    OnOKFunc okFunc_;
    std::vector<Engine::Handle<GeneralItemNode>> generalNodeList_;
};
