#pragma once

#include <string>
#include <vector>

#include "platform/dialogue/Flowchart.h"

// The platform's own commands, as charts write them (ChartLoader.h):
//
//   If / ElseIf: {variable: gold, op: "<", value: 0}   or {variable: heal, is: true}; value may be {variable: x}
//   Else: {}    End: {}
//   SetVariable: {variable: gold, op: "+=", value: 10}  ops = += -= *= /= (numbers), += (texts), toggle (flags)
//   RandomInteger: {variable: roll, min: 1, max: 6}     both ends included
//   RandomFloat: {variable: chance, min: 0, max: 1}
//   Call: {targetBlock: shop, mode: wait}               stop (the default): this block ends; continue: both run;
//                                                        wait: this block goes on once the other has ended
//   Label: {key: again}    Jump: {label: again}         within one block
//   Wait: {duration: 1.5}                               seconds
//   Stop: {}                                            stops every block of the chart
//   Say: {text: ..., character: traveller, portrait: Icons/x, extend: false, waitForClick: true, fadeWhenDone: true}
//   Menu: {text: ..., targetBlock: yes, interactable: true, hideIfVisited: false, hide: false}
namespace Engine::Dialogue {

class CommandFields;

// A test of a variable against a value or another variable.
struct Condition {
    std::string variable;
    std::string op = "==";  // == != < <= > >=
    Value value;
    std::string otherVariable;  // when set, compared with this variable instead of `value`

    static Condition Read(const CommandFields& fields);
    bool Evaluate(const Flowchart& chart) const;
    std::vector<std::string> Variables() const;
    void CheckTypes(const Flowchart& chart, std::vector<std::string>& problems) const;
};

class If : public Command {
  public:
    explicit If(Condition condition) : condition_(std::move(condition)) {}
    std::string_view Name() const override { return "If"; }
    void OnEnter() override;
    bool OpensBlock() const override { return true; }
    std::string Summary() const override;
    std::vector<std::string> ReferencedVariables() const override { return condition_.Variables(); }
    void CheckAgainst(const Flowchart& chart, std::vector<std::string>& problems) const override {
        condition_.CheckTypes(chart, problems);
    }
    const Condition& GetCondition() const { return condition_; }
    // Whether the branch below is taken: the condition, as the chart's variables stand.
    virtual bool Test() const { return condition_.Evaluate(GetFlowchart()); }

  protected:
    // Past a failed test: the first ElseIf that holds, an Else, or the End of this chain.
    void SkipToNextBranch();

  private:
    Condition condition_;
};

class ElseIf : public If {
  public:
    using If::If;
    std::string_view Name() const override { return "ElseIf"; }
    // Reached by walking out of the branch above: the chain is done.
    void OnEnter() override;
    bool ClosesBlock() const override { return true; }
};

class Else : public Command {
  public:
    std::string_view Name() const override { return "Else"; }
    void OnEnter() override;
    bool OpensBlock() const override { return true; }
    bool ClosesBlock() const override { return true; }
};

class End : public Command {
  public:
    std::string_view Name() const override { return "End"; }
    bool ClosesBlock() const override { return true; }
};

// The index of the End that closes the chain the command at `index` belongs to; past the block when it has none.
int FindChainEnd(const Block& block, int index);

class SetVariable : public Command {
  public:
    SetVariable(std::string variable, std::string op, Value value, std::string otherVariable)
        : variable_(std::move(variable)),
          op_(std::move(op)),
          value_(std::move(value)),
          otherVariable_(std::move(otherVariable)) {}
    std::string_view Name() const override { return "SetVariable"; }
    void OnEnter() override;
    std::string Summary() const override;
    std::vector<std::string> ReferencedVariables() const override;
    void CheckAgainst(const Flowchart& chart, std::vector<std::string>& problems) const override;

  private:
    std::string variable_, op_;
    Value value_;
    std::string otherVariable_;
};

class RandomInteger : public Command {
  public:
    RandomInteger(std::string variable, IntegerInput min, IntegerInput max)
        : variable_(std::move(variable)), min_(std::move(min)), max_(std::move(max)) {}
    std::string_view Name() const override { return "RandomInteger"; }
    void OnEnter() override;
    std::vector<std::string> ReferencedVariables() const override;

  private:
    std::string variable_;
    IntegerInput min_, max_;
};

class RandomFloat : public Command {
  public:
    RandomFloat(std::string variable, FloatInput min, FloatInput max)
        : variable_(std::move(variable)), min_(std::move(min)), max_(std::move(max)) {}
    std::string_view Name() const override { return "RandomFloat"; }
    void OnEnter() override;
    std::vector<std::string> ReferencedVariables() const override;

  private:
    std::string variable_;
    FloatInput min_, max_;
};

enum class CallMode { Stop, Continue, Wait };

class Call : public Command {
  public:
    Call(std::string target, CallMode mode) : target_(std::move(target)), mode_(mode) {}
    std::string_view Name() const override { return "Call"; }
    void OnEnter() override;
    std::string Summary() const override;
    std::vector<std::string> ConnectedBlocks() const override { return {target_}; }

  private:
    std::string target_;
    CallMode mode_;
};

class Label : public Command {
  public:
    explicit Label(std::string key) : key_(std::move(key)) {}
    std::string_view Name() const override { return "Label"; }
    const std::string& Key() const { return key_; }

  private:
    std::string key_;
};

class Jump : public Command {
  public:
    explicit Jump(std::string label) : label_(std::move(label)) {}
    std::string_view Name() const override { return "Jump"; }
    void OnEnter() override;
    const std::string& TargetLabel() const { return label_; }

  private:
    std::string label_;
};

class Wait : public Command {
  public:
    explicit Wait(FloatInput seconds) : seconds_(std::move(seconds)) {}
    std::string_view Name() const override { return "Wait"; }
    void OnEnter() override;
    std::vector<std::string> ReferencedVariables() const override;

  private:
    FloatInput seconds_;
};

class Stop : public Command {
  public:
    std::string_view Name() const override { return "Stop"; }
    void OnEnter() override { GetFlowchart().StopAllBlocks(); }
};

class Say : public Command {
  public:
    struct Options {
        std::string text;  // a translation term
        std::string character;
        std::string portrait;
        bool extend = false;
        bool waitForClick = true;
        bool fadeWhenDone = true;
    };
    explicit Say(Options options) : options_(std::move(options)) {}
    std::string_view Name() const override { return "Say"; }
    void OnEnter() override;
    void OnStopExecuting() override;
    std::string Summary() const override { return "\"" + options_.text + "\""; }
    std::vector<std::string> ReferencedTerms() const override { return {options_.text}; }

  private:
    Options options_;
};

class Menu : public Command {
  public:
    struct Options {
        std::string text;  // a translation term
        std::string targetBlock;
        BooleanInput interactable{true, {}};
        bool hideIfVisited = false;
        BooleanInput hide{false, {}};
    };
    explicit Menu(Options options) : options_(std::move(options)) {}
    std::string_view Name() const override { return "Menu"; }
    void OnEnter() override;
    std::string Summary() const override { return options_.text + " : " + options_.targetBlock; }
    std::vector<std::string> ConnectedBlocks() const override { return {options_.targetBlock}; }
    std::vector<std::string> ReferencedVariables() const override;
    std::vector<std::string> ReferencedTerms() const override { return {options_.text}; }

  private:
    Options options_;
};

// A said text as a say dialog shows it: the translation of `term` (the term itself without one), the active custom
// text tags replaced, then the chart's variables.
std::string PrepareSayText(const Flowchart& chart, std::string_view term);

}  // namespace Engine::Dialogue
