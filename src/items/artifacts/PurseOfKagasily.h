#pragma once

namespace Quarn::Item::Artifacts {

// A purse that may keep the gold-picking event from taking the player's gold: a quarter chance per purse owned.
class PurseOfKagasily {
  public:
    static constexpr float Rate = 0.25f;

    static int HowManyHave();
    // One value draw of the shared generator.
    static bool CanProtect();
    static void ShowProtectMSG();
};

}  // namespace Quarn::Item::Artifacts
