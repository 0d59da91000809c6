#pragma once

#include "story/minievents/MiniEventDB.h"

class MiniEventFlowChartController;

namespace MiniEvent {

// A scenario's script: it joins the scenario's chart to the game. Before the chart starts, Run writes what the chart
// needs to know into its variables and registers the outcome with the controller; the outcome reads the player's
// choices back from the chart when the chart's object goes away.
class IRunable {
  public:
    virtual ~IRunable() = default;
    virtual void Init(const MiniEventDB::EventParam& eventParam, MiniEventFlowChartController& controller) = 0;
    virtual void Run() = 0;
};

// The common part of the game's scripts: they keep the controller and ignore the record.
class RunableBase : public IRunable {
  public:
    void Init(const MiniEventDB::EventParam&, MiniEventFlowChartController& controller) override {
        controller_ = &controller;
    }

  protected:
    MiniEventFlowChartController& Controller() const { return *controller_; }

  private:
    MiniEventFlowChartController* controller_ = nullptr;
};

}  // namespace MiniEvent
