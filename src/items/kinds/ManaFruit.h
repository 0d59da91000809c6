#pragma once

#include <string_view>

class IWPParam;
class IHunger;

namespace Quarn::Item {

// A fruit of mana: a little WP and a bite to eat.
class ManaFruit {
  public:
    static constexpr std::string_view Name = "ManaFruit";
    static constexpr int HealWP = 1;
    static constexpr int HungerValue = 100;

    ManaFruit(IWPParam& wp, IHunger& hunger) : wp_(wp), hunger_(hunger) {}
    void Use();

  private:
    IWPParam& wp_;
    IHunger& hunger_;
};

}  // namespace Quarn::Item
