#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine::Ui {
class Label;
}

// The extra-experience shop: experience earned past the level cap is traded here for experience, rare stones or a
// random artifact. It keeps nothing of its own; every balance is the player's status.
class ExEXPShopUI final : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/ExEXPShopCanvas";
    static constexpr int FIVE_EXP_COST = 7;
    static constexpr int UNIT_EXP = 5;
    static constexpr int RS_COST = 20;
    static constexpr int ARTIFACT_COST = 300;

    static int CalcEXPByExEXP(int exexp) { return exexp / FIVE_EXP_COST * UNIT_EXP; }
    static int CalcRSByExEXP(int exexp) { return exexp / RS_COST; }
    // The extra experience a slider share stands for: the float product, truncated.
    static int SharedExEXP(int exexp, float value) { return static_cast<int>(static_cast<float>(exexp) * value); }

    Engine::Handle<Engine::Ui::Label> exEXPText;

    void OnBuyEXPBtn();
    void OnBuyRSBtn();
    void OnArtifactBtn();
    void OnCloseButton();

    std::string GenBuyEXPText(float value) const;
    std::string GenBuyRSText(float value) const;
    void ConfirmEXPValue(float value);
    void ConfirmRSValue(float value);
    void OnBuyArtifact();

    int BuyableEXP() const { return buyableEXP_; }

  protected:
    void OnEnable() override { UpdateExEXPText(); }

  private:
    void UpdateExEXPText();
    int CalcBuyableEXP();
    void ActivateConfirmCanvas();
    void OpenAmountDialog(std::string (ExEXPShopUI::*text)(float) const, void (ExEXPShopUI::*confirm)(float));
    int ExEXP() const;

    int buyableEXP_ = 0;
};

void RegisterExEXPShopWindow();
