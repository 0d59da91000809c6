/*
 * Runs the commands of a dialogue chart and checks their use of variables. A command does its work
 * in OnEnter and then hands control on through Continue: with no argument to the following
 * command, with an index to a chosen one in the same block. Say, Wait and a waiting Call return
 * first and continue later from a callback or routine, which checks that the chart still exists
 * and the command still executes. Values pass between commands only through the chart's variables.
 * Type errors are found twice: beforehand by CheckTypes and CheckAgainst, and while running, where
 * a command logs a warning and the chart goes on.
 */
#include "platform/dialogue/Commands.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/dialogue/Character.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/text/Localization.h"

namespace Engine::Dialogue {

namespace {

// Numbers compare as doubles, so an integer variable may be tested against 0.5; texts and flags only for equality.
std::optional<int> Compare(const Value& a, const Value& b) {
    // Gives nothing for flags and texts, which sends them on to the same-type comparison below.
    auto number = [](const Value& v) -> std::optional<double> {
        if (auto* i = std::get_if<int>(&v)) return *i;
        if (auto* f = std::get_if<float>(&v)) return *f;
        return std::nullopt;
    };
    auto na = number(a), nb = number(b);
    if (na && nb) return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
    // Must follow the numeric test: an integer and a float differ in index too, yet are
    // comparable. What is left here is a real mismatch, such as a text against a flag.
    if (a.index() != b.index()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&a))
        return s->compare(std::get<std::string>(b)) < 0 ? -1 : (*s == std::get<std::string>(b) ? 0 : 1);
    // Unequal flags give 2 rather than -1 or 1: still nonzero, so "!=" holds, but recognisable to
    // Evaluate, which refuses to order them.
    return std::get<bool>(a) == std::get<bool>(b) ? 0 : 2;  // flags have no order
}

bool IsOrdering(std::string_view op) {
    return op == "<" || op == "<=" || op == ">" || op == ">=";
}

// Gives a copy of the value, so later changes to the variable do not reach it. An unknown name is
// logged and gives nothing, leaving the caller to choose what happens.
std::optional<Value> ValueOf(const Flowchart& chart, std::string_view key) {
    if (const Variable* v = chart.FindVariable(key)) return v->value;
    Log::Warning("dialogue '{}' has no variable '{}'", chart.LocalizationId(), key);
    return std::nullopt;
}

// Relies on VariableType listing its types in the same order as the alternatives of Value; a type
// added to one must take the same place in the other.
VariableType TypeOfValue(const Value& v) {
    return static_cast<VariableType>(v.index());
}

}  // namespace

// ---- conditions ----

bool Condition::Evaluate(const Flowchart& chart) const {
    auto left = ValueOf(chart, variable);
    // Both sides are looked up before either is tested, so when both names are unknown both are
    // logged.
    std::optional<Value> right = otherVariable.empty() ? std::optional<Value>(value) : ValueOf(chart, otherVariable);
    if (!left || !right) return false;
    auto c = Compare(*left, *right);
    // Three cases cannot be tested: values of different kinds, unequal flags under an ordering
    // operator, and texts under an ordering operator. Each counts as false, even for "!=": a text
    // tested != 3 does not hold.
    if (!c || (*c == 2 && IsOrdering(op)) || (std::holds_alternative<std::string>(*left) && IsOrdering(op))) {
        Log::Warning("dialogue '{}': cannot test '{}' {} {}", chart.LocalizationId(), variable, op,
                     FormatValue(*right));
        return false;
    }
    bool equal = *c == 0;
    if (op == "==") return equal;
    if (op == "!=") return !equal;
    if (op == "<") return *c < 0;
    if (op == "<=") return *c <= 0;
    if (op == ">") return *c > 0;
    if (op == ">=") return *c >= 0;
    // An operator that matches none of the above makes the condition false, without a warning.
    return false;
}

std::vector<std::string> Condition::Variables() const {
    if (otherVariable.empty()) return {variable};
    return {variable, otherVariable};
}

// The check made ahead of running, on declared types instead of current values. It accepts the
// same pairs as Compare: equal types, or any mix of integer and float.
void Condition::CheckTypes(const Flowchart& chart, std::vector<std::string>& problems) const {
    const Variable* left = chart.FindVariable(variable);
    if (!left) return;  // reported as unknown already
    VariableType right = TypeOfValue(value);
    if (!otherVariable.empty()) {
        const Variable* other = chart.FindVariable(otherVariable);
        // An unknown second variable is passed over as well, since without its type there is
        // nothing to compare.
        if (!other) return;
        right = other->type;
    }
    auto numeric = [](VariableType t) { return t == VariableType::Integer || t == VariableType::Float; };
    bool comparable = left->type == right || (numeric(left->type) && numeric(right));
    if (!comparable)
        problems.push_back(
            fmt::format("'{}' is {} and cannot be compared with {}", variable, EnumName(left->type), EnumName(right)));
    else if (IsOrdering(op) && !numeric(left->type))
        problems.push_back(fmt::format("'{}' is {} and has no order for '{}'", variable, EnumName(left->type), op));
}

// ---- If, ElseIf, Else, End ----

int FindChainEnd(const Block& block, int index) {
    // The first End at the same indent closes the chain; Ends of nested chains sit deeper and are
    // passed over. Without one, the result is the number of commands, one past the last valid
    // index.
    const auto& commands = block.Commands();
    int indent = commands[index]->IndentLevel();
    for (int i = index + 1; i < static_cast<int>(commands.size()); ++i)
        if (commands[i]->IndentLevel() == indent && commands[i]->Name() == "End") return i;
    return static_cast<int>(commands.size());
}

void If::OnEnter() {
    if (Test())
        Continue();
    else
        SkipToNextBranch();
}

// Looks for the branch to run once the If has failed. Take If at 1, its body at 2, Else at 3, its
// body at 4 and End at 5: a failed If continues at 4. Entering the body directly matters, because
// running Else itself would leave the chain.
void If::SkipToNextBranch() {
    const auto& commands = ParentBlock().Commands();
    for (int i = CommandIndex() + 1; i < static_cast<int>(commands.size()); ++i) {
        Command& c = *commands[i];
        // Commands at another indent belong to branch bodies or nested chains, so their Else and
        // End must not be taken for this chain's.
        if (c.IndentLevel() != IndentLevel()) continue;
        if (auto* elseIf = dynamic_cast<ElseIf*>(&c)) {
            // The condition is tested here and not in ElseIf::OnEnter, which does no test. A
            // failed one lets the search go on to the next branch.
            if (elseIf->Test()) return Continue(i + 1);
            continue;
        }
        if (c.Name() == "Else" || c.Name() == "End") return Continue(i + 1);
    }
    // No further branch and no End: the rest of the block is skipped.
    Continue(static_cast<int>(commands.size()));
}

std::string If::Summary() const {
    return condition_.variable + " " + condition_.op + " " +
           (condition_.otherVariable.empty() ? FormatValue(condition_.value) : condition_.otherVariable);
}

// Reached in sequence after an earlier branch has run its body, so the remaining branches are
// skipped without testing this condition. A chosen ElseIf is never entered, as the search
// continues one past it.
void ElseIf::OnEnter() {
    Continue(FindChainEnd(ParentBlock(), CommandIndex()) + 1);
}

// As with ElseIf, arriving here means the branch above has finished. With Else at 3 and End at 5,
// control goes on at 6.
void Else::OnEnter() {
    Continue(FindChainEnd(ParentBlock(), CommandIndex()) + 1);
}

// ---- variables ----

void SetVariable::OnEnter() {
    Flowchart& chart = GetFlowchart();
    const Variable* target = chart.FindVariable(variable_);
    std::optional<Value> operand =
        otherVariable_.empty() ? std::optional<Value>(value_) : ValueOf(chart, otherVariable_);
    if (!target || !operand) {
        // Called only for the report; the value it returns is dropped.
        if (!target) chart.GetBooleanVariable(variable_);  // reports the missing variable
        return Continue();
    }
    auto number = [](const Value& v) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<double>(*i);
        if (auto* f = std::get_if<float>(&v)) return static_cast<double>(*f);
        return std::numeric_limits<double>::quiet_NaN();
    };
    auto fail = [&] {
        Log::Warning("dialogue '{}': cannot do '{}' {} {}", chart.LocalizationId(), variable_, op_,
                     FormatValue(*operand));
    };
    switch (target->type) {
        case VariableType::Boolean:
            // Toggling ignores the operand, whatever its type.
            if (op_ == "toggle")
                chart.SetBooleanVariable(variable_, !std::get<bool>(target->value));
            else if (op_ == "=" && std::holds_alternative<bool>(*operand))
                chart.SetBooleanVariable(variable_, std::get<bool>(*operand));
            else
                fail();
            break;
        case VariableType::String:
            if (!std::holds_alternative<std::string>(*operand))
                fail();
            else if (op_ == "=")
                chart.SetStringVariable(variable_, std::get<std::string>(*operand));
            else if (op_ == "+=")
                chart.SetStringVariable(variable_,
                                        std::get<std::string>(target->value) + std::get<std::string>(*operand));
            else
                fail();
            break;
        case VariableType::Integer:
        case VariableType::Float: {
            double a = number(target->value), b = number(*operand), r;
            // Not-a-number marks a flag or text operand, so the variable keeps its value.
            if (std::isnan(b)) {
                fail();
                break;
            }
            if (op_ == "=")
                r = b;
            else if (op_ == "+=")
                r = a + b;
            else if (op_ == "-=")
                r = a - b;
            else if (op_ == "*=")
                r = a * b;
            else if (op_ == "/=" && b != 0)
                r = a / b;
            else {
                fail();  // an unknown operation, or a division by zero, leaves the variable as it was
                break;
            }
            if (target->type == VariableType::Float) {
                chart.SetFloatVariable(variable_, static_cast<float>(r));
            } else {
                // Whole numbers: truncated toward zero and held to the 32-bit range.
                r = std::trunc(r);
                // Clamping must come before the cast, since converting an out-of-range double to
                // int is undefined. A double holds each 32-bit integer exactly: 2147483647 += 1
                // gives 2147483648 and is stored as 2147483647. For the truncation, -7 /= 2 gives
                // -3.5 and is stored as -3.
                r = std::clamp(r, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
                chart.SetIntegerVariable(variable_, static_cast<int>(r));
            }
            break;
        }
    }
    Continue();
}

std::string SetVariable::Summary() const {
    return variable_ + " " + op_ + " " + (otherVariable_.empty() ? FormatValue(value_) : otherVariable_);
}

std::vector<std::string> SetVariable::ReferencedVariables() const {
    if (otherVariable_.empty()) return {variable_};
    return {variable_, otherVariable_};
}

// Mirrors the type rules of OnEnter and has to change along with them. Only types are looked at,
// so a division by zero shows up when the command runs.
void SetVariable::CheckAgainst(const Flowchart& chart, std::vector<std::string>& problems) const {
    const Variable* target = chart.FindVariable(variable_);
    if (!target) return;
    VariableType operand = TypeOfValue(value_);
    if (!otherVariable_.empty()) {
        const Variable* other = chart.FindVariable(otherVariable_);
        if (!other) return;
        operand = other->type;
    }
    bool numeric = target->type == VariableType::Integer || target->type == VariableType::Float;
    bool numericOperand = operand == VariableType::Integer || operand == VariableType::Float;
    bool ok = false;
    if (target->type == VariableType::Boolean)
        ok = op_ == "toggle" || (op_ == "=" && operand == VariableType::Boolean);
    else if (target->type == VariableType::String)
        ok = (op_ == "=" || op_ == "+=") && operand == VariableType::String;
    else if (numeric)
        ok = numericOperand && (op_ == "=" || op_ == "+=" || op_ == "-=" || op_ == "*=" || op_ == "/=");
    if (!ok)
        problems.push_back(fmt::format("'{}' is {}: '{}' with {} does not apply", variable_, EnumName(target->type),
                                       op_, EnumName(operand)));
}

void RandomInteger::OnEnter() {
    Flowchart& chart = GetFlowchart();
    int lo = min_.Get(chart), hi = max_.Get(chart);
    // Bounds given the wrong way round are accepted: 6 and 1 draw from 1 to 6, both included.
    if (hi < lo) std::swap(lo, hi);
    // Drawn over a range one wider than [lo, hi]; the top of the int range is folded back in.
    int drawn = hi == std::numeric_limits<int>::max() ? Random::Global().Range(lo - 1, hi) + 1
                                                      : Random::Global().Range(lo, hi + 1);
    chart.SetIntegerVariable(variable_, drawn);
    Continue();
}

std::vector<std::string> RandomInteger::ReferencedVariables() const {
    std::vector<std::string> out{variable_};
    // Only bounds taken from a variable are listed; a literal has an empty variable name.
    for (auto* in : {&min_, &max_})
        if (!in->variable.empty()) out.push_back(in->variable);
    return out;
}

void RandomFloat::OnEnter() {
    Flowchart& chart = GetFlowchart();
    float lo = min_.Get(chart), hi = max_.Get(chart);
    chart.SetFloatVariable(variable_, Random::Global().Range(lo, hi));
    Continue();
}

std::vector<std::string> RandomFloat::ReferencedVariables() const {
    std::vector<std::string> out{variable_};
    for (auto* in : {&min_, &max_})
        if (!in->variable.empty()) out.push_back(in->variable);
    return out;
}

// ---- flow ----

void Call::OnEnter() {
    Flowchart& chart = GetFlowchart();
    Block* target = chart.FindBlock(target_);
    if (!target) {
        Log::Warning("dialogue '{}' has no block '{}'", chart.LocalizationId(), target_);
        // An unknown target does not halt the dialogue: the call is skipped, whatever its mode.
        return Continue();
    }
    switch (mode_) {
        case CallMode::Stop: {
            // This block ends before the other starts, so that those who follow the signals see the other last.
            Block& self = ParentBlock();
            if (target == &self) {
                self.Stop();
                target->Execute();
                return;
            }
            self.Stop();
            target->Execute();
            return;
        }
        case CallMode::Continue:
            // The target is started before this block moves on, and its end is not waited for.
            target->Execute();
            return Continue();
        case CallMode::Wait: {
            Handle<Flowchart> alive(chart);
            // The callback may come after the chart is gone or this block was stopped. The handle
            // is tested first, because IsExecuting reads this command, which must not be touched
            // once the chart no longer exists.
            bool started = target->Execute(0, [this, alive] {
                if (alive && IsExecuting()) Continue();
            });
            if (!started) Continue();  // it runs already: waiting on it would never end
            return;
        }
    }
}

std::string Call::Summary() const {
    // Indexed by the value of CallMode, so the names must keep the order of its enumerators.
    static constexpr const char* kModes[] = {"stop", "continue", "wait"};
    return target_ + " (" + kModes[static_cast<int>(mode_)] + ")";
}

void Jump::OnEnter() {
    const auto& commands = ParentBlock().Commands();
    // Searches the whole block from its start, at every indent, so a jump may go backwards and
    // form a loop. With a repeated key the first label wins.
    for (int i = 0; i < static_cast<int>(commands.size()); ++i)
        if (auto* label = dynamic_cast<const Label*>(commands[i].get()); label && label->Key() == label_)
            return Continue(i + 1);
    Log::Warning("dialogue '{}' block '{}' has no label '{}'", GetFlowchart().LocalizationId(), ParentBlock().Name(),
                 label_);
    Continue();
}

namespace {
// The handle is taken by value so that it lives in the coroutine across the wait. It guards the
// plain command pointer, hence its place first in the test; a command stopped in the meantime is
// left alone.
Routine WaitThenContinue(Handle<Flowchart> chart, Command* command, double seconds) {
    co_await Seconds{seconds};
    if (chart && command->IsExecuting()) command->Continue();
}
}  // namespace

void Wait::OnEnter() {
    Flowchart& chart = GetFlowchart();
    double seconds = seconds_.Get(chart);
    // A zero or negative time, or a chart that is not active and enabled, goes on at once without
    // starting a routine.
    if (seconds <= 0 || !chart.IsActiveAndEnabled()) return Continue();
    chart.StartRoutine(WaitThenContinue(Handle<Flowchart>(chart), this, seconds));
}

std::vector<std::string> Wait::ReferencedVariables() const {
    if (seconds_.variable.empty()) return {};
    return {seconds_.variable};
}

// ---- say and menu ----

std::string PrepareSayText(const Flowchart& chart, std::string_view term) {
    std::string text = Localization::Translate(term, Localization::Fallback::Term);
    auto replaceAll = [&text](const std::string& from, const std::string& to) {
        if (from.empty()) return;
        // The search resumes behind the inserted text, so a replacement that contains its own tag,
        // such as "a" to "aa", cannot loop forever.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    // Tags are replaced before variables are filled in, so tag-like text inside a variable's value
    // is not replaced here. Tags apply in turn, and a later one also sees what an earlier one
    // inserted.
    for (const TextTag& tag : Signals::TextTags()) {
        replaceAll(tag.start, tag.replaceStart);
        // An end tag without a replacement stays in the text, whereas a start tag without one is
        // removed.
        if (!tag.end.empty() && !tag.replaceEnd.empty()) replaceAll(tag.end, tag.replaceEnd);
    }
    return chart.SubstituteVariables(text);
}

void Say::OnEnter() {
    SayDialog* dialog = SayDialog::Active();
    // With no dialog to show the line, the chart goes on rather than waiting for a click that
    // cannot come.
    if (!dialog) return Continue();
    Flowchart& chart = GetFlowchart();
    dialog->Show(true);
    const Character* character = options_.character.empty() ? nullptr : Character::Find(options_.character);
    if (!options_.character.empty() && !character)
        Log::Warning("dialogue '{}': unknown character '{}'", chart.LocalizationId(), options_.character);
    // Also called with null, when no character is named or the name is unknown, so the line does
    // not keep the previous speaker.
    dialog->SetCharacter(character);
    if (!options_.portrait.empty()) dialog->SetCharacterImage(options_.portrait);
    Handle<Flowchart> alive(chart);
    // Nothing continues the block here; that is left to the callback. The text is prepared now, so
    // it shows the variables as they stand on entering the command.
    dialog->Say(PrepareSayText(chart, options_.text), !options_.extend, options_.waitForClick, options_.fadeWhenDone,
                true, false, nullptr, [this, alive] {
                    if (alive && IsExecuting()) Continue();
                });
}

void Say::OnStopExecuting() {
    // A stopped dialogue leaves nothing on screen to cover what comes next (a battle).
    if (SayDialog* dialog = SayDialog::Active()) {
        dialog->Stop();
        dialog->Show(false);
    }
}

void Menu::OnEnter() {
    MenuDialog* dialog = MenuDialog::Active();
    if (!dialog) return Continue();
    Flowchart& chart = GetFlowchart();
    Block* target = chart.FindBlock(options_.targetBlock);
    // Hidden when the target has already run at least once and the option asks for that, or when
    // the hide input is true. With an unknown target, only the hide input counts.
    bool hidden = (options_.hideIfVisited && target && target->ExecutionCount() > 0) || options_.hide.Get(chart);
    dialog->Show(true);
    dialog->AddOption(PrepareSayText(chart, options_.text), options_.interactable.Get(chart), hidden, target);
    // Does not wait for a choice, so Menu commands in a row each add their option to the same
    // dialog.
    Continue();
}

std::vector<std::string> Menu::ReferencedVariables() const {
    std::vector<std::string> out;
    for (auto* in : {&options_.interactable, &options_.hide})
        if (!in->variable.empty()) out.push_back(in->variable);
    return out;
}

}  // namespace Engine::Dialogue
