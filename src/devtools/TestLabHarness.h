#pragma once

namespace Quarn::CloudServices {

// The test lab's side of a test run. The game is given its scenario number at launch (`--scenario N`); without
// one it reports -1. Once the running scenario is complete the game ends, with exit status 0 when the scenario
// passed and 1 when it did not.
class TestLabHarness {
  public:
    TestLabHarness();
    int GetScenario() const { return scenario_; }
    void NotifyTestComplete(bool passed);

  private:
    int scenario_ = -1;
};

}  // namespace Quarn::CloudServices
