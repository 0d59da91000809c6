/*
 * Runs dialogue blocks and holds their chart's typed variables. Execute marks a block as running
 * and queues it; the runner later calls Advance, which enters commands in a loop until one does
 * not continue at once. Such a command keeps the block waiting until its Continue calls Advance
 * again. Reaching the end and being stopped both pass through Finish, which raises the end signal.
 * A generation number, raised at each start and finish, tells a queued start or a running loop
 * that its run is over.
 */
#include "platform/dialogue/Flowchart.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

namespace Engine::Dialogue {

namespace {

// A chart that loops without ever waiting would hold the frame for good; past this many commands in one go the
// block is stopped instead.
constexpr int kMaxCommandsWithoutWait = 10000;

}  // namespace

// Blocks started during a frame run their first command here, at the start of the next frame after the starts.
struct BlockRunner {
    struct Pending {
        Handle<Flowchart> chart;
        // Raw pointer into the chart's own blocks, so it may be followed only after the chart
        // handle has tested valid.
        Block* block;
        int generation;
        int commandIndex;
    };
    std::vector<Pending> pending;

    static BlockRunner& Get() {
        static BlockRunner runner;
        static bool registered = false;
        // The system is added to the world once per process, on first use; its lambda fetches this
        // same runner.
        if (!registered) {
            registered = true;
            World::Get().AddSystem(FramePhase::BeforeUpdate, [] { Get().Run(); });
        }
        return runner;
    }

    void Run() {
        // The list is taken out first because a command run below may start another block, which
        // appends to pending. That entry then waits for the next run instead of upsetting this
        // loop.
        auto due = std::move(pending);
        pending.clear();
        for (auto& p : due)
            if (p.chart && p.block->executing_ && p.block->generation_ == p.generation)
                p.block->Advance(p.commandIndex);
    }
};

// ---- inputs ----

template <>
bool Input<bool>::Get(const Flowchart& chart) const {
    // A named variable wins even when the chart lacks it: the result is then the type's default,
    // not the value stored here.
    return variable.empty() ? value : chart.GetBooleanVariable(variable);
}
template <>
int Input<int>::Get(const Flowchart& chart) const {
    return variable.empty() ? value : chart.GetIntegerVariable(variable);
}
template <>
float Input<float>::Get(const Flowchart& chart) const {
    return variable.empty() ? value : chart.GetFloatVariable(variable);
}
template <>
std::string Input<std::string>::Get(const Flowchart& chart) const {
    return variable.empty() ? value : chart.GetStringVariable(variable);
}

// ---- commands ----

void Command::Continue() {
    Continue(index_ + 1);
}

void Command::Continue(int commandIndex) {
    // Only the first Continue of an entered command counts. A repeated one, or one arriving after
    // the block ended, finds the flag cleared and does nothing.
    if (!executing_ || !block_) return;
    executing_ = false;
    block_->Advance(commandIndex);
}

void Command::StopParentBlock() {
    if (block_) block_->Stop();
}

Flowchart& Command::GetFlowchart() const {
    return block_->Chart();
}

// ---- blocks ----

Command* Block::ActiveCommand() const {
    // Null also while a started block still waits for its first command, as active_ is then -1.
    if (!executing_ || active_ < 0 || active_ >= static_cast<int>(commands_.size())) return nullptr;
    return commands_[active_].get();
}

bool Block::Execute(int commandIndex, std::function<void()> onComplete) {
    if (executing_) return false;
    executing_ = true;
    stopped_ = false;
    ++executionCount_;
    ++generation_;
    active_ = -1;
    next_ = -1;
    onComplete_ = std::move(onComplete);
    // Queued before the signal, so a listener that stops the block at once also makes this entry
    // stale.
    BlockRunner::Get().pending.push_back({Handle<Flowchart>(chart_), this, generation_, commandIndex});
    Signals::BlockStart()(*this);
    return true;
}

void Block::Advance(int commandIndex) {
    next_ = commandIndex;
    // A Continue from inside OnEnter lands here and returns, so a long run of instant commands
    // does not deepen the call stack.
    if (stepping_) return;  // the loop below picks it up
    stepping_ = true;
    const int generation = generation_;
    int steps = 0;
    while (executing_ && generation_ == generation && next_ >= 0) {
        int index = next_;
        // Cleared before the command runs: if it is still -1 afterwards, the command is waiting
        // and the loop ends.
        next_ = -1;
        if (index >= static_cast<int>(commands_.size())) {
            // Each way out must clear stepping_, or later calls to Advance would only set next_
            // and the block would never move again.
            stepping_ = false;
            Finish(false);
            return;
        }
        // The count is local to this call, so it starts afresh when a waiting command continues
        // later. Command 10000 still runs; the next one stops the block.
        if (++steps > kMaxCommandsWithoutWait) {
            Log::Error("dialogue '{}': block '{}' ran {} commands without waiting; stopped", chart_->LocalizationId(),
                       name_, kMaxCommandsWithoutWait);
            stepping_ = false;
            Stop();
            return;
        }
        active_ = index;
        Command& command = *commands_[index];
        command.executing_ = true;
        try {
            command.OnEnter();
        } catch (const std::exception& e) {
            // A command that fails ends its block, as if it had been stopped, so that the dialogue never hangs.
            Log::Exception(fmt::format("dialogue '{}' block '{}' command {}", chart_->LocalizationId(), name_, index),
                           e);
            stepping_ = false;
            Stop();
            return;
        }
    }
    stepping_ = false;
}

void Block::Finish(bool stopped) {
    if (!executing_) return;
    executing_ = false;
    stopped_ = stopped;
    ++generation_;
    active_ = -1;
    next_ = -1;
    for (auto& c : commands_) c->executing_ = false;
    // Moved out before the signal, since a listener may start the block again and store a new
    // callback. A stopped run drops its callback uncalled.
    auto onComplete = std::move(onComplete_);
    onComplete_ = {};
    Signals::BlockEnd()(*this);
    if (onComplete && !stopped) onComplete();
}

void Block::Stop() {
    if (!executing_) return;
    if (Command* c = ActiveCommand(); c && c->executing_) {
        // Cleared before the hook, so a Continue made from OnStopExecuting has no effect.
        c->executing_ = false;
        c->OnStopExecuting();
    }
    Finish(true);
}

void Block::JumpToCommandIndex(int commandIndex) {
    if (!executing_) return;
    // The command left behind does not get OnStopExecuting; it merely loses its right to continue.
    if (Command* c = ActiveCommand()) c->executing_ = false;
    Advance(commandIndex);
}

// ---- the chart ----

bool Flowchart::HasBlock(std::string_view name) const {
    return FindBlock(name) != nullptr;
}

Block* Flowchart::FindBlock(std::string_view name) const {
    for (auto& b : blocks_)
        if (b->name_ == name) return b.get();
    return nullptr;
}

bool Flowchart::ExecuteBlock(std::string_view name) {
    Block* block = FindBlock(name);
    if (!block) {
        Log::Warning("dialogue '{}' has no block '{}'", localizationId_, name);
        return false;
    }
    return block->Execute();
}

void Flowchart::StopAllBlocks() {
    for (auto& b : blocks_) b->Stop();
}

bool Flowchart::HasExecutingBlocks() const {
    for (auto& b : blocks_)
        if (b->executing_) return true;
    return false;
}

// Running blocks are not stopped, and their commands get OnReset as well.
void Flowchart::Reset() {
    for (auto& b : blocks_) {
        b->executionCount_ = 0;
        for (auto& c : b->commands_) c->OnReset();
    }
}

void Flowchart::OnDestroy() {
    StopAllBlocks();
}

// ---- variables ----

const Variable* Flowchart::FindVariable(std::string_view key) const {
    for (auto& v : variables_)
        if (v.key == key) return &v;
    return nullptr;
}

namespace {

template <class T>
constexpr VariableType TypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return VariableType::Boolean;
    else if constexpr (std::is_same_v<T, int>)
        return VariableType::Integer;
    else if constexpr (std::is_same_v<T, float>)
        return VariableType::Float;
    else
        return VariableType::String;
}

void ReportVariable(const Flowchart& chart, std::string_view key, VariableType wanted, const Variable* found) {
    if (found)
        Log::Warning("dialogue '{}': variable '{}' is {}, not {}", chart.LocalizationId(), key, EnumName(found->type),
                     EnumName(wanted));
    else
        Log::Warning("dialogue '{}' has no variable '{}'", chart.LocalizationId(), key);
    ReportMissing("dialogue variable", fmt::format("{}:{}", chart.LocalizationId(), key));
}

template <class T>
T Read(const Flowchart& chart, std::string_view key) {
    const Variable* v = chart.FindVariable(key);
    // Types must match exactly, with no conversion: reading an Integer variable holding 3 as a
    // float logs a warning and gives 0.
    if (!v || v->type != TypeOf<T>()) {
        ReportVariable(chart, key, TypeOf<T>(), v);
        return T{};
    }
    // Throws if the stored alternative disagrees with the declared type, so whoever adds a
    // variable must keep the two in step.
    return std::get<T>(v->value);
}

template <class T>
void Write(Flowchart& chart, std::vector<Variable>& variables, std::string_view key, T value) {
    for (auto& v : variables)
        if (v.key == key && v.type == TypeOf<T>()) {
            v.value = std::move(value);
            return;
        }
    ReportVariable(chart, key, TypeOf<T>(), chart.FindVariable(key));
}

}  // namespace

bool Flowchart::GetBooleanVariable(std::string_view key) const {
    return Read<bool>(*this, key);
}
int Flowchart::GetIntegerVariable(std::string_view key) const {
    return Read<int>(*this, key);
}
float Flowchart::GetFloatVariable(std::string_view key) const {
    return Read<float>(*this, key);
}
std::string Flowchart::GetStringVariable(std::string_view key) const {
    return Read<std::string>(*this, key);
}
void Flowchart::SetBooleanVariable(std::string_view key, bool value) {
    Write(*this, variables_, key, value);
}
void Flowchart::SetIntegerVariable(std::string_view key, int value) {
    Write(*this, variables_, key, value);
}
void Flowchart::SetFloatVariable(std::string_view key, float value) {
    Write(*this, variables_, key, value);
}
void Flowchart::SetStringVariable(std::string_view key, std::string value) {
    Write(*this, variables_, key, std::move(value));
}

std::string FormatValue(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return fmt::format("{}", v);  // shortest form that reads back, the same in every locale
        },
        value);
}

// In "{$gold}" at position 0 the brace closes at 6, so the name is the 4 characters from 2.
// Inserted values are not scanned again. An unknown name or a missing brace copies just one
// character and goes on, so a later "{$" is still found.
std::string Flowchart::SubstituteVariables(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "{$") == 0) {
            std::size_t close = text.find('}', i + 2);
            if (close != std::string_view::npos) {
                if (const Variable* v = FindVariable(text.substr(i + 2, close - i - 2))) {
                    out += FormatValue(v->value);
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

void Flowchart::AddVariable(Variable variable) {
    for (auto& v : variables_)
        if (v.key == variable.key) {
            // A repeated key replaces the earlier variable in place, type included, so keys stay
            // unique.
            v = std::move(variable);
            return;
        }
    variables_.push_back(std::move(variable));
}

Block& Flowchart::AddBlock(std::string name) {
    // Blocks are allocated singly, so pointers to them survive growth of the list. Names are not
    // checked for duplicates; FindBlock gives the first.
    auto block = std::make_unique<Block>();
    block->chart_ = this;
    block->name_ = std::move(name);
    blocks_.push_back(std::move(block));
    return *blocks_.back();
}

// ---- signals ----

Signal<Block&>& Signals::BlockStart() {
    // Built on first use, so code running during static initialisation can already connect.
    static Signal<Block&> s;
    return s;
}
Signal<Block&>& Signals::BlockEnd() {
    static Signal<Block&> s;
    return s;
}
Signal<MenuDialog&>& Signals::MenuStart() {
    static Signal<MenuDialog&> s;
    return s;
}
Signal<MenuDialog&>& Signals::MenuEnd() {
    static Signal<MenuDialog&> s;
    return s;
}
std::vector<TextTag>& Signals::TextTags() {
    static std::vector<TextTag> tags;
    return tags;
}

}  // namespace Engine::Dialogue
