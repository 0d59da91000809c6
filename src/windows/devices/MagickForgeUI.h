#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

// The magic forge's window: raises the equipped weapon one level, up to the player's own, for mana energy from the
// field's providers and fragments of the weapon's kind from the forge's own store.
class MagickForgeUI : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/MagickForgeCanvas";
    static constexpr int MMECostPerLevel = 100;
    static void RegisterTemplate();

    // What raising a weapon of that level costs: energy, and fragments of its kind.
    static int MMECostAt(int level) { return level * MMECostPerLevel + MMECostPerLevel; }
    static int FragmentsAt(int level) { return level + 1; }
    // The new attack: the roll when it beats the old one, else one more than before.
    static int RaisedAttack(int oldAttack, int rolled) { return rolled > oldAttack ? rolled : oldAttack + 1; }

    void Init(const std::string& placeName, const std::string& dbFullPath);
    void SetCostByEquipedItem(bool setExplainText);
    bool IsLevelLimit(int currentLevel) const;
    std::string GenExplainText() const;
    bool HasEnoughCost() const;
    void OnLevelUPButton();
    void ConsumeCost();
    void LevelUP();
    void OnCloseButton();

    int ReqMME() const { return reqMME_; }
    const std::map<std::string, int>& ReqItems() const { return reqItemNameDict_; }

    Engine::Handle<Engine::Ui::Label> explainText;
    Engine::Handle<Engine::Object> levelUPButton;

  protected:
    void Start() override { SetCostByEquipedItem(true); }

  private:
    void SetExplain(const std::string& text);
    void ShowButton(bool on);

    std::string placeName_;
    std::string dbFullPath_;
    std::string targetItemName_;
    int targetItemID_ = -1;
    int currentLevel_ = 0;
    int reqMME_ = 2147483647;
    std::map<std::string, int> reqItemNameDict_;
    bool raised_ = false;
};
