#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Signal.h"

// Dialogue charts: a chart is a set of named blocks, each a list of commands run one after the other, and a set of
// typed variables that the game reads and writes by name. Charts are content (readable text files, see
// ChartLoader.h) and become the template of a scene object that carries one `Flowchart`. The platform supplies the
// control commands (conditions, arithmetic on variables, a random roll, calls and jumps, waits, stop), plain say
// and menu commands, and a base from which the game writes commands of its own.
namespace Engine::Dialogue {

ENGINE_ENUM(VariableType, int, Boolean, Integer, Float, String)

using Value = std::variant<bool, int, float, std::string>;

// A value as a said text shows it: booleans "true"/"false", numbers in their shortest form, in every locale alike.
std::string FormatValue(const Value& value);

struct Variable {
    std::string key;
    VariableType type = VariableType::Boolean;
    Value value;
};

class Block;
class Flowchart;

// A boolean, integer, float or text that a chart gives either as a value or as the name of one of its variables
// of that type (read when the command runs).
template <class T>
struct Input {
    T value{};
    std::string variable;  // empty: the value stands

    T Get(const Flowchart& chart) const;
};
using BooleanInput = Input<bool>;
using IntegerInput = Input<int>;
using FloatInput = Input<float>;
using StringInput = Input<std::string>;

// One step of a block. The block calls OnEnter when it reaches the command; the command goes on by calling
// Continue, at once or later (after a tap, a wait, a closed window). Commands are owned by their block.
class Command {
  public:
    virtual ~Command() = default;

    // The command's registered name ("Say", "If", "TransSay").
    virtual std::string_view Name() const = 0;
    virtual void OnEnter() { Continue(); }
    // The block was stopped while this command ran.
    virtual void OnStopExecuting() {}
    // The chart was reset (counters, remembered state).
    virtual void OnReset() {}
    // One line that says what the command does, for logs, the chart dump and the content check.
    virtual std::string Summary() const { return {}; }
    virtual glm::vec4 ButtonColor() const { return {1, 1, 1, 1}; }

    // What the content check verifies: blocks the command may start or jump to, variables it reads or writes and
    // translation terms it shows. A name that the chart lacks fails the check.
    virtual std::vector<std::string> ConnectedBlocks() const { return {}; }
    virtual std::vector<std::string> ReferencedVariables() const { return {}; }
    virtual std::vector<std::string> ReferencedTerms() const { return {}; }
    // Further checks against the chart (a variable of the wrong type for what the command does it).
    virtual void CheckAgainst(const Flowchart& /*chart*/, std::vector<std::string>& /*problems*/) const {}

    // Control commands (If, ElseIf, Else, End, While) open and close nesting by indent level; the block uses these
    // to find where a condition's branch ends.
    virtual bool OpensBlock() const { return false; }
    virtual bool ClosesBlock() const { return false; }

    void Continue();                  // the next command
    void Continue(int commandIndex);  // the command at this index of the block; past the end ends the block
    void StopParentBlock();

    Block& ParentBlock() const { return *block_; }
    Flowchart& GetFlowchart() const;
    bool IsExecuting() const { return executing_; }
    int CommandIndex() const { return index_; }
    int IndentLevel() const { return indent_; }
    // Number of the command within its chart, stable across loads of the same file (the localisation ids use it).
    int ItemId() const { return itemId_; }

  private:
    friend class Block;
    friend class ChartLoader;
    Block* block_ = nullptr;
    int index_ = 0;
    int indent_ = 0;
    int itemId_ = 0;
    bool executing_ = false;
};

class Block {
  public:
    const std::string& Name() const { return name_; }
    Flowchart& Chart() const { return *chart_; }
    const std::vector<std::unique_ptr<Command>>& Commands() const { return commands_; }
    bool IsExecuting() const { return executing_; }
    // How many times the block has started since the chart was made or reset.
    int ExecutionCount() const { return executionCount_; }
    // Whether the last run was stopped (by Stop, a call that stops its caller, the chart's stop or its end) rather
    // than reaching its last command.
    bool WasStopped() const { return stopped_; }
    Command* ActiveCommand() const;

    // Starts at `commandIndex`. A block that already runs is not started again; gives whether it started. The block
    // counts as running and raises the start signal at once, but its first command runs at the start of the next
    // frame, after the components made meanwhile have started: whoever starts a chart may still set its variables.
    bool Execute(int commandIndex = 0, std::function<void()> onComplete = {});
    void Stop();
    void JumpToCommandIndex(int commandIndex);

  private:
    friend class Command;
    friend class Flowchart;
    friend class ChartLoader;
    friend struct BlockRunner;
    void Advance(int commandIndex);
    void Finish(bool stopped);

    Flowchart* chart_ = nullptr;
    std::string name_;
    std::vector<std::unique_ptr<Command>> commands_;
    std::function<void()> onComplete_;
    int active_ = -1;
    int executionCount_ = 0;
    bool executing_ = false;
    bool stopped_ = false;
    bool stepping_ = false;  // Advance is running commands; a continuation meanwhile only sets next_
    int next_ = -1;
    int generation_ = 0;  // a stopped or restarted run ignores continuations of the old one
};

// A custom text tag: every `start` in a said text becomes `replaceStart`, every `end` becomes `replaceEnd` (both
// replacements non-empty for the end to change).
struct TextTag {
    std::string start, end, replaceStart, replaceEnd;
};

// The chart of one dialogue object.
class Flowchart : public Component {
  public:
    const std::string& LocalizationId() const { return localizationId_; }

    bool HasBlock(std::string_view name) const;
    Block* FindBlock(std::string_view name) const;
    const std::vector<std::unique_ptr<Block>>& Blocks() const { return blocks_; }
    // Starts the named block unless it runs already; a missing block is logged. Gives whether it started.
    bool ExecuteBlock(std::string_view name);
    void StopAllBlocks();
    bool HasExecutingBlocks() const;
    // Clears the blocks' counters and the commands' remembered state; variables keep their values.
    void Reset();

    const std::vector<Variable>& Variables() const { return variables_; }
    const Variable* FindVariable(std::string_view key) const;
    // Typed access by name. A missing variable, or one of another type, is logged and reported missing; a read
    // then gives the type's default and a write does nothing.
    bool GetBooleanVariable(std::string_view key) const;
    int GetIntegerVariable(std::string_view key) const;
    float GetFloatVariable(std::string_view key) const;
    std::string GetStringVariable(std::string_view key) const;
    void SetBooleanVariable(std::string_view key, bool value);
    void SetIntegerVariable(std::string_view key, int value);
    void SetFloatVariable(std::string_view key, float value);
    void SetStringVariable(std::string_view key, std::string value);

    // "{$name}" becomes the variable's value as text (booleans "true"/"false", floats as written by the chart's
    // numbers); unknown names stay as they are.
    std::string SubstituteVariables(std::string_view text) const;

    // Built by the chart loader.
    void AddVariable(Variable variable);
    Block& AddBlock(std::string name);
    void SetLocalizationId(std::string id) { localizationId_ = std::move(id); }

  protected:
    // A chart that goes away stops its blocks, so that whoever follows their signals sees them end.
    void OnDestroy() override;

  private:
    std::string localizationId_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<Variable> variables_;
};

class MenuDialog;

// Raised for every chart in every scene; listeners tell charts apart by the block's chart.
struct Signals {
    static Signal<Block&>& BlockStart();
    static Signal<Block&>& BlockEnd();
    static Signal<MenuDialog&>& MenuStart();
    static Signal<MenuDialog&>& MenuEnd();
    // The active custom text tags.
    static std::vector<TextTag>& TextTags();
};

}  // namespace Engine::Dialogue
