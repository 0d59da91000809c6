/*
 * Reads dialogue charts from YAML documents into flowcharts. Parse walks the variables and then
 * the blocks, and for each command looks up a factory by name in a shared registry, which reads
 * the command's fields through CommandFields. Mistakes in form are thrown with their place in the
 * document. RegisterFolder parses each chart once as a trial and registers a template that parses
 * it again for every object built. Check looks separately for names that lead nowhere, and needs a
 * parsed chart.
 */
#include "platform/dialogue/ChartLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/dialogue/Commands.h"
#include "platform/io/YamlDocument.h"
#include "platform/text/Localization.h"

namespace Engine::Dialogue {

using json = nlohmann::ordered_json;

namespace {

std::map<std::string, CommandFactory, std::less<>>& Registry();

}  // namespace

// ---- fields ----

CommandFields::CommandFields(const YamlDocument& doc, std::string pointer, const json& fields, std::string chartId,
                             int itemId)
    : doc_(doc), pointer_(std::move(pointer)), fields_(fields), chartId_(std::move(chartId)), itemId_(itemId) {}

// Does not return, and the readers below count on that: they go on after a failed test as if the
// value were good.
void CommandFields::Fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}: {}", doc_.Where(pointer_), message));
}

// Besides finding a field, this notes its key as read, once, which is what UnreadKeys goes by. A
// field written as null is found and handed on as a null value; only an absent one gives a null
// pointer and so the caller's fallback.
const json* CommandFields::Field(std::string_view key) const {
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(std::string(key));
    if (it == fields_.end()) return nullptr;
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
    return &*it;
}

// Only means something once the factory has run, since until then nothing has been read.
std::vector<std::string> CommandFields::UnreadKeys() const {
    std::vector<std::string> out;
    if (fields_.is_object())
        for (auto& [key, value] : fields_.items())
            if (std::find(read_.begin(), read_.end(), key) == read_.end()) out.push_back(key);
    return out;
}

// Does not count as reading: a field that a factory merely tests for is still reported as unknown.
bool CommandFields::Has(std::string_view key) const {
    return fields_.is_object() && fields_.contains(std::string(key));
}

std::string CommandFields::String(std::string_view key, std::string fallback) const {
    const json* v = Field(key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(fmt::format("'{}' must be a text", key));
    return v->get<std::string>();
}

// A plain string is taken as the name of a term. A mapping of languages is stored in the
// localization under a name made from its place, and that name is returned: field "text" of item 3
// in chart "intro" becomes "intro/3/text". Both "en" and "ja" must be given.
std::string CommandFields::Term(std::string_view key, std::string fallback) const {
    const json* v = Field(key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    if (!v->is_object()) Fail(fmt::format("'{}' must be a term or a text in each language", key));
    // Written in place: the chart's own term, "<chart>/<item>/<field>".
    std::string term = fmt::format("{}/{}/{}", chartId_, itemId_, key);
    for (auto& [lang, text] : v->items()) {
        auto language = lang == "en" ? std::optional(Language::English)
                                     : (lang == "ja" ? std::optional(Language::Japanese) : std::nullopt);
        if (!language) Fail(fmt::format("'{}': unknown language '{}'", key, lang));
        if (!text.is_string()) Fail(fmt::format("'{}': the {} text must be a text", key, lang));
        Localization::Set(*language, term, text.get<std::string>());
    }
    for (const char* lang : {"en", "ja"})
        if (!v->contains(lang)) Fail(fmt::format("'{}' has no {} text", key, lang));
    return term;
}

int CommandFields::Integer(std::string_view key, int fallback) const {
    const json* v = Field(key);
    if (!v) return fallback;
    if (!v->is_number_integer()) Fail(fmt::format("'{}' must be a whole number", key));
    // Read in 64 bits first, so that 3000000000 is refused as out of range instead of being cut
    // down to another number.
    auto n = v->get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        Fail(fmt::format("'{}' is out of range", key));
    return static_cast<int>(n);
}

float CommandFields::Float(std::string_view key, float fallback) const {
    const json* v = Field(key);
    if (!v) return fallback;
    // Whole numbers pass too, so "duration: 2" needs no decimal point.
    if (!v->is_number()) Fail(fmt::format("'{}' must be a number", key));
    return v->get<float>();
}

bool CommandFields::Boolean(std::string_view key, bool fallback) const {
    const json* v = Field(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(fmt::format("'{}' must be true or false", key));
    return v->get<bool>();
}

namespace {

// {variable: name} in place of a value.
std::optional<std::string> VariableRef(const CommandFields& f, std::string_view key, const json& v) {
    // No result means that the field holds a plain value, which the caller then reads itself.
    if (!v.is_object()) return std::nullopt;
    // The mapping must have exactly this one key, or a misspelt or extra one would go unnoticed:
    // these inner keys are not covered by UnreadKeys.
    if (v.size() != 1 || !v.contains("variable") || !v["variable"].is_string())
        f.Fail(fmt::format("'{}' must be a value or {{variable: name}}", key));
    return v["variable"].get<std::string>();
}

// Reads a field that is given as a value or as a variable's name. An absent field gives the
// fallback and no name, "{variable: gold}" gives an empty T and "gold", and anything else goes to
// the read function, which does the type check.
template <class T, class Read>
Input<T> ReadInput(const CommandFields& f, std::string_view key, T fallback, Read read) {
    const json* v = f.Field(key);
    if (!v) return {fallback, {}};
    if (auto var = VariableRef(f, key, *v)) return {T{}, *var};
    return {read(*v), {}};
}

}  // namespace

BooleanInput CommandFields::BooleanOrVariable(std::string_view key, bool fallback) const {
    return ReadInput<bool>(*this, key, fallback, [&](const json& v) {
        if (!v.is_boolean()) Fail(fmt::format("'{}' must be true or false", key));
        return v.get<bool>();
    });
}

IntegerInput CommandFields::IntegerOrVariable(std::string_view key, int fallback) const {
    // Goes back through Integer by key to share its type and range checks. The second lookup does
    // no harm, as Field notes a key only once. The float and string forms work the same way.
    return ReadInput<int>(*this, key, fallback, [&](const json&) { return Integer(key); });
}

FloatInput CommandFields::FloatOrVariable(std::string_view key, float fallback) const {
    return ReadInput<float>(*this, key, fallback, [&](const json&) { return Float(key); });
}

StringInput CommandFields::StringOrVariable(std::string_view key, std::string fallback) const {
    return ReadInput<std::string>(*this, key, std::move(fallback), [&](const json&) { return String(key); });
}

std::vector<std::string> CommandFields::StringList(std::string_view key) const {
    const json* v = Field(key);
    // A key with nothing after it counts as an empty list.
    if (!v || v->is_null()) return {};
    if (!v->is_array()) Fail(fmt::format("'{}' must be a list of texts", key));
    std::vector<std::string> out;
    for (auto& e : *v) {
        if (!e.is_string()) Fail(fmt::format("'{}' must be a list of texts", key));
        out.push_back(e.get<std::string>());
    }
    return out;
}

// ---- the platform's commands ----

namespace {

// The value must be the one under the key, because whole numbers are read again by key for the
// range check.
Value ReadValue(const CommandFields& f, std::string_view key, const json& v) {
    if (v.is_boolean()) return v.get<bool>();
    // Has to come before the general number test, which whole numbers pass too and which would
    // turn them into floats.
    if (v.is_number_integer()) return f.Integer(key);
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    f.Fail(fmt::format("'{}' must be a flag, a number, a text or {{variable: name}}", key));
}

// The value or the other variable of a test or an assignment.
void ReadOperand(const CommandFields& f, std::string_view key, Value& value, std::string& other) {
    // Sets either the value or the other variable's name and leaves the second one as the caller
    // had it. Unlike most readers it has no fallback: the field must be there.
    const json* v = f.Field(key);
    if (!v) f.Fail(fmt::format("'{}' is missing", key));
    if (auto var = VariableRef(f, key, *v))
        other = *var;
    else
        value = ReadValue(f, key, *v);
}

std::string Required(const CommandFields& f, std::string_view key) {
    // Tested apart from the read so that a missing field and an empty one get different messages.
    if (!f.Has(key)) f.Fail(fmt::format("'{}' is missing", key));
    std::string s = f.String(key);
    if (s.empty()) f.Fail(fmt::format("'{}' is empty", key));
    return s;
}

}  // namespace

// Accepts two spellings: "is: 5" alone, or "op" with "value". The short form leaves op at the
// default of Condition, and mixing the two is refused. In the long form op may be left out and is
// then "==", but the value may not.
Condition Condition::Read(const CommandFields& f) {
    Condition c;
    c.variable = Required(f, "variable");
    if (f.Has("is")) {
        if (f.Has("op") || f.Has("value")) f.Fail("give either 'is' or 'op' and 'value'");
        ReadOperand(f, "is", c.value, c.otherVariable);
        return c;
    }
    c.op = f.String("op", "==");
    static constexpr std::string_view kOps[] = {"==", "!=", "<", "<=", ">", ">="};
    if (std::find(std::begin(kOps), std::end(kOps), c.op) == std::end(kOps))
        f.Fail(fmt::format("unknown comparison '{}'", c.op));
    ReadOperand(f, "value", c.value, c.otherVariable);
    return c;
}

namespace {

// Ties each command name to a factory that reads its fields. A field that a factory does not read
// is refused by Parse as unknown, so a new option of a command has to be read here before charts
// can use it.
void RegisterBuiltins(std::map<std::string, CommandFactory, std::less<>>& r) {
    r["If"] = [](const CommandFields& f) { return std::make_unique<If>(Condition::Read(f)); };
    r["ElseIf"] = [](const CommandFields& f) { return std::make_unique<ElseIf>(Condition::Read(f)); };
    r["Else"] = [](const CommandFields&) { return std::make_unique<Else>(); };
    r["End"] = [](const CommandFields&) { return std::make_unique<End>(); };
    r["SetVariable"] = [](const CommandFields& f) -> std::unique_ptr<Command> {
        std::string variable = Required(f, "variable");
        std::string op = f.String("op", "=");
        static constexpr std::string_view kOps[] = {"=", "+=", "-=", "*=", "/=", "toggle"};
        if (std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps))
            f.Fail(fmt::format("unknown operation '{}'", op));
        Value value = false;
        std::string other;
        // The value is not read for "toggle", so a chart that gives one all the same fails with an
        // unknown field.
        if (op != "toggle") ReadOperand(f, "value", value, other);
        return std::make_unique<SetVariable>(std::move(variable), std::move(op), std::move(value), std::move(other));
    };
    r["RandomInteger"] = [](const CommandFields& f) {
        std::string variable = Required(f, "variable");
        auto min = f.IntegerOrVariable("min", 0);
        auto max = f.IntegerOrVariable("max", 1);
        return std::make_unique<RandomInteger>(std::move(variable), std::move(min), std::move(max));
    };
    r["RandomFloat"] = [](const CommandFields& f) {
        std::string variable = Required(f, "variable");
        auto min = f.FloatOrVariable("min", 0);
        auto max = f.FloatOrVariable("max", 1);
        return std::make_unique<RandomFloat>(std::move(variable), std::move(min), std::move(max));
    };
    r["Call"] = [](const CommandFields& f) {
        std::string target = Required(f, "targetBlock");
        std::string mode = f.String("mode", "stop");
        // Fail throws, so the CallMode::Stop after the comma is never used; it only gives the last
        // branch the type that the expression needs.
        CallMode m = mode == "stop"       ? CallMode::Stop
                     : mode == "continue" ? CallMode::Continue
                     : mode == "wait"
                         ? CallMode::Wait
                         : (f.Fail(fmt::format("unknown mode '{}' (stop, continue, wait)", mode)), CallMode::Stop);
        return std::make_unique<Call>(std::move(target), m);
    };
    r["Label"] = [](const CommandFields& f) { return std::make_unique<Label>(Required(f, "key")); };
    r["Jump"] = [](const CommandFields& f) { return std::make_unique<Jump>(Required(f, "label")); };
    r["Wait"] = [](const CommandFields& f) { return std::make_unique<Wait>(f.FloatOrVariable("duration", 1)); };
    r["Stop"] = [](const CommandFields&) { return std::make_unique<Stop>(); };
    r["Say"] = [](const CommandFields& f) {
        Say::Options o;
        o.text = f.Term("text");
        // Also catches a text that is present but written as an empty string.
        if (o.text.empty()) f.Fail("'text' is missing");
        o.character = f.String("character");
        o.portrait = f.String("portrait");
        o.extend = f.Boolean("extend", false);
        o.waitForClick = f.Boolean("waitForClick", true);
        o.fadeWhenDone = f.Boolean("fadeWhenDone", true);
        return std::make_unique<Say>(std::move(o));
    };
    r["Menu"] = [](const CommandFields& f) {
        Menu::Options o;
        o.text = f.Term("text");
        if (o.text.empty()) f.Fail("'text' is missing");
        o.targetBlock = Required(f, "targetBlock");
        o.interactable = f.BooleanOrVariable("interactable", true);
        o.hideIfVisited = f.Boolean("hideIfVisited", false);
        o.hide = f.BooleanOrVariable("hide", false);
        return std::make_unique<Menu>(std::move(o));
    };
}

// The built-in commands are put in at the first call, whoever makes it. RegisterCommand therefore
// always finds them in place, and its entries come on top of them.
std::map<std::string, CommandFactory, std::less<>>& Registry() {
    static std::map<std::string, CommandFactory, std::less<>> registry = [] {
        std::map<std::string, CommandFactory, std::less<>> r;
        RegisterBuiltins(r);
        return r;
    }();
    return registry;
}

// Marked as not returning so that functions with a result, such as ReadInitial, can end in it.
[[noreturn]] void FailAt(const YamlDocument& doc, std::string_view pointer, std::string_view message) {
    throw std::runtime_error(fmt::format("{}: {}", doc.Where(pointer), message));
}

std::optional<VariableType> ParseType(std::string_view name) {
    return ParseEnum<VariableType>(name, true);
}

// Each case returns when the value suits the type and otherwise breaks out to the one failure at
// the end. A float variable takes 5 as well as 2.5; an integer variable refuses 2.5, and also
// whole numbers that do not fit an int.
Value ReadInitial(const YamlDocument& doc, const std::string& pointer, VariableType type, const json& v) {
    switch (type) {
        case VariableType::Boolean:
            if (v.is_boolean()) return v.get<bool>();
            break;
        case VariableType::Integer:
            if (v.is_number_integer()) {
                auto n = v.get<std::int64_t>();
                if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                    return static_cast<int>(n);
            }
            break;
        case VariableType::Float:
            if (v.is_number()) return v.get<float>();
            break;
        case VariableType::String:
            if (v.is_string()) return v.get<std::string>();
            break;
    }
    FailAt(doc, pointer, fmt::format("the value does not suit the variable's type ({})", EnumName(type)));
}

// The start value of a variable declared by its type alone.
Value DefaultOf(VariableType type) {
    switch (type) {
        case VariableType::Boolean:
            return false;
        case VariableType::Integer:
            return 0;
        case VariableType::Float:
            return 0.0f;
        case VariableType::String:
            return std::string();
    }
    return false;
}

}  // namespace

// An existing name is replaced, the built-in ones included. Commands are looked up while a chart
// is parsed, so this must be called before any chart that uses the name is read.
void ChartLoader::RegisterCommand(std::string name, CommandFactory factory) {
    Registry()[std::move(name)] = std::move(factory);
}

bool ChartLoader::HasCommand(std::string_view name) {
    return Registry().contains(name);
}

// Fills the given chart and stops at the first mistake by throwing, which leaves the chart partly
// filled. The localization id goes into the names of texts written in place, so parsing the same
// document again under the same id sets the same terms.
void ChartLoader::Parse(const YamlDocument& doc, std::string localizationId, Flowchart& chart) {
    const json& root = doc.Root();
    if (!root.is_object()) FailAt(doc, "", "a chart is a mapping with 'variables' and 'blocks'");
    // Unknown keys are refused so that a slip such as "variable" for "variables" is named, not
    // silently passed over.
    for (auto& [key, value] : root.items())
        if (key != "variables" && key != "blocks")
            FailAt(doc, "/" + YamlDocument::PointerStep(key), fmt::format("unknown field '{}'", key));
    chart.SetLocalizationId(localizationId);

    // The section may be left out or be empty; "blocks" below may not be left out.
    if (root.contains("variables") && !root["variables"].is_null()) {
        const json& vars = root["variables"];
        if (!vars.is_object()) FailAt(doc, "/variables", "'variables' maps names to types");
        for (auto& [name, decl] : vars.items()) {
            std::string pointer = "/variables/" + YamlDocument::PointerStep(name);
            std::string typeName;
            // Points into the document and stays null without a "value". So "gold: integer" starts
            // at 0, and "gold: {type: integer, value: 5}" at 5.
            const json* initial = nullptr;
            if (decl.is_string()) {
                typeName = decl.get<std::string>();
            } else if (decl.is_object()) {
                for (auto& [k, v] : decl.items())
                    if (k != "type" && k != "value")
                        FailAt(doc, pointer + "/" + YamlDocument::PointerStep(k), fmt::format("unknown field '{}'", k));
                if (!decl.contains("type") || !decl["type"].is_string()) FailAt(doc, pointer, "'type' is missing");
                typeName = decl["type"].get<std::string>();
                if (decl.contains("value")) initial = &decl["value"];
            } else {
                FailAt(doc, pointer, "a variable is a type (boolean, integer, float, string) or {type, value}");
            }
            auto type = ParseType(typeName);
            if (!type) FailAt(doc, pointer, fmt::format("unknown variable type '{}'", typeName));
            Value value = initial ? ReadInitial(doc, pointer + "/value", *type, *initial) : DefaultOf(*type);
            chart.AddVariable({name, *type, std::move(value)});
        }
    }

    if (!root.contains("blocks") || !root["blocks"].is_object()) FailAt(doc, "", "'blocks' is missing");
    // Runs on through all blocks: after a first block of three commands, the next block begins
    // with item 4. This keeps the in-place terms of a chart apart. Adding a command in the middle
    // shifts the ids after it, and with them those terms' names.
    int itemId = 0;
    for (auto& [name, list] : root["blocks"].items()) {
        std::string blockPointer = "/blocks/" + YamlDocument::PointerStep(name);
        if (chart.HasBlock(name)) FailAt(doc, blockPointer, fmt::format("block '{}' is given twice", name));
        if (!list.is_null() && !list.is_array()) FailAt(doc, blockPointer, "a block is a list of commands");
        Block& block = chart.AddBlock(name);
        // A name with nothing after it makes an empty block, which other blocks can still call.
        if (list.is_null()) continue;
        // The number of blocks open at this point, such as an If whose End has not come yet.
        int indent = 0;
        // Kept for one block only: two blocks may use the same label, and a jump cannot leave its
        // own block.
        std::vector<std::string> labels;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string pointer = blockPointer + "/" + std::to_string(i);
            const json& entry = list[i];
            if (!entry.is_object() || entry.size() != 1)
                FailAt(doc, pointer, "a command is a mapping of one command name to its fields");
            const std::string& commandName = entry.begin().key();
            auto factory = Registry().find(commandName);
            if (factory == Registry().end()) FailAt(doc, pointer, fmt::format("unknown command '{}'", commandName));
            const json& fieldsJson = entry.begin().value();
            if (!fieldsJson.is_null() && !fieldsJson.is_object())
                FailAt(doc, pointer, fmt::format("the fields of '{}' are a mapping", commandName));
            // Used for a command written without fields, as in "- End:", so that its factory sees
            // an empty mapping and takes its fallbacks. It is static and thus outlives the
            // CommandFields that is given it.
            static const json kEmpty = json::object();
            ++itemId;
            std::string fieldsPointer = pointer + "/" + YamlDocument::PointerStep(commandName);
            CommandFields fields(doc, fieldsPointer, fieldsJson.is_null() ? kEmpty : fieldsJson, localizationId,
                                 itemId);
            std::unique_ptr<Command> command = factory->second(fields);
            if (!command) FailAt(doc, pointer, fmt::format("'{}' could not be made", commandName));
            // Has to follow the factory call, which is what marks keys as read. The body throws,
            // so only the first unread key is named.
            for (auto& key : fields.UnreadKeys())
                FailAt(doc, fieldsPointer + "/" + YamlDocument::PointerStep(key),
                       fmt::format("'{}': unknown field '{}'", commandName, key));
            // The depth drops before the command takes its indent and rises after it, so both ends
            // of a block stand at the same depth: If 0, Say 1, End 0. A command that closes one
            // branch and opens the next lines up with them too.
            if (command->ClosesBlock()) {
                if (indent == 0) FailAt(doc, pointer, fmt::format("'{}' without an If before it", commandName));
                --indent;
            }
            // The command keeps the block's address, so the block must stay where it is for as
            // long as its commands are used.
            command->block_ = &block;
            // The size before the push below, and so the command's position in the block, from 0.
            command->index_ = static_cast<int>(block.commands_.size());
            command->indent_ = indent;
            command->itemId_ = itemId;
            if (command->OpensBlock()) ++indent;
            if (auto* label = dynamic_cast<Label*>(command.get())) {
                if (std::find(labels.begin(), labels.end(), label->Key()) != labels.end())
                    FailAt(doc, pointer, fmt::format("label '{}' is given twice", label->Key()));
                labels.push_back(label->Key());
            }
            block.commands_.push_back(std::move(command));
        }
        if (indent != 0) FailAt(doc, blockPointer, fmt::format("block '{}' has an If without its End", name));
        // A pass of its own after the block is complete, because a jump may lead forward to a
        // label further down. Every list entry has added exactly one command, so i also gives the
        // entry's place in the document.
        for (std::size_t i = 0; i < block.commands_.size(); ++i)
            if (auto* jump = dynamic_cast<Jump*>(block.commands_[i].get()))
                if (std::find(labels.begin(), labels.end(), jump->TargetLabel()) == labels.end())
                    FailAt(doc, blockPointer + "/" + std::to_string(i),
                           fmt::format("block '{}' has no label '{}'", name, jump->TargetLabel()));
    }
}

// Registers a template for each chart below the folder, subfolders included, and returns those
// registered. A folder that does not exist gives an empty list. If any chart is broken, the good
// ones are still registered, but the call ends in a throw and the list is lost to the caller.
std::vector<ChartLoader::ChartFile> ChartLoader::RegisterFolder(const std::filesystem::path& folder,
                                                                const std::string& prefix) {
    std::vector<ChartFile> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return files;
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        // The name is the prefix and the path without its ending: with prefix "Charts/", the file
        // "town/inn.yaml" becomes "Charts/town/inn".
        std::filesystem::path rel = std::filesystem::relative(entry.path(), folder);
        rel.replace_extension();
        files.push_back({prefix + rel.generic_string(), entry.path()});
    }
    // Directories are walked in no set order; sorting makes the registrations and the list of
    // problems come out the same each time.
    std::sort(files.begin(), files.end(), [](const ChartFile& a, const ChartFile& b) { return a.path < b.path; });
    // A broken chart is left out and named; the others are registered all the same.
    std::vector<ChartFile> registered;
    std::string problems;
    for (const ChartFile& f : files) {
        // Shared because the template's function below keeps the document for as long as it is
        // registered, long after this loop has ended.
        std::shared_ptr<YamlDocument> doc;
        try {
            doc = std::make_shared<YamlDocument>(YamlDocument::ReadFile(f.file));
            // Read once now, so that a broken chart fails at once and its in-place texts become terms.
            Flowchart probe;
            Parse(*doc, f.path, probe);
        } catch (const std::exception& e) {
            // Gathers one line per broken chart and goes on, so that a single run names them all.
            problems += (problems.empty() ? "" : "\n") + std::string(e.what());
            continue;
        }
        std::string stem = f.file.stem().string();
        // Runs for each object built from the template and parses the kept document anew, so each
        // gets commands of its own. The path is captured by copy, as f is gone by then. It is also
        // the localization id, just as in the trial parse.
        Templates::Register(f.path, [doc, path = f.path, stem](Object& root) {
            root.SetName(stem);
            Parse(*doc, path, root.AddComponent<Flowchart>());
        });
        registered.push_back(f);
    }
    // Thrown only after the loop, when the good charts are already in place.
    if (!problems.empty()) throw std::runtime_error(problems);
    files = std::move(registered);
    return files;
}

// Finds references that Parse lets through: unknown blocks, variables and terms, and whatever a
// command checks for itself. It collects them all and does not throw; an empty result means that
// nothing was found. The caller decides through hasTerm which terms count as known.
std::vector<std::string> ChartLoader::Check(const Flowchart& chart,
                                            const std::function<bool(std::string_view)>& hasTerm) {
    std::vector<std::string> problems;
    for (auto& block : chart.Blocks())
        for (auto& command : block->Commands()) {
            // Commands are counted from 1 here, so the one with index 0 is reported as "command
            // 1".
            std::string where = fmt::format("{}: block '{}' command {} ({})", chart.LocalizationId(), block->Name(),
                                            command->CommandIndex() + 1, command->Name());
            for (auto& b : command->ConnectedBlocks())
                if (!chart.HasBlock(b)) problems.push_back(fmt::format("{}: unknown block '{}'", where, b));
            for (auto& v : command->ReferencedVariables())
                if (!chart.FindVariable(v)) problems.push_back(fmt::format("{}: unknown variable '{}'", where, v));
            // An empty term means that the command has no text there, which is no mistake.
            for (auto& t : command->ReferencedTerms())
                if (!t.empty() && !hasTerm(t)) problems.push_back(fmt::format("{}: unknown term '{}'", where, t));
            std::vector<std::string> more;
            // The command's own messages are gathered apart so that each can be given its place in
            // front.
            command->CheckAgainst(chart, more);
            for (auto& m : more) problems.push_back(fmt::format("{}: {}", where, m));
        }
    return problems;
}

}  // namespace Engine::Dialogue
