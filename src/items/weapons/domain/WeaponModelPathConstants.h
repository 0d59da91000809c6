#pragma once

#include <string>
#include <vector>

namespace Quarn::Item::Weapons::domain {

// The model paths a new weapon may get, by weapon type and model rarity 1 to 5. Each list holds the weapon type's
// own models ("ItemModels/sword/3_2") first, then the shared weapon models. Another rarity is an out-of-range error.
class SwordModelPathConstants {
  public:
    static const std::vector<std::string>& GetModelPathList(int modelRarity);
};

class AxeModelPathConstants {
  public:
    static const std::vector<std::string>& GetModelPathList(int modelRarity);
};

class WandModelPathConstants {
  public:
    static const std::vector<std::string>& GetModelPathList(int modelRarity);
};

}  // namespace Quarn::Item::Weapons::domain
