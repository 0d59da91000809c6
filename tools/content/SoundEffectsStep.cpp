/*
 * Turns the JSON effect files of one folder into WAV files by way of an external renderer. Each
 * file is checked first, and the ones without a problem go to a single renderer run that writes
 * into a scratch folder. The results are copied to the output only if that run exits with 0;
 * otherwise its log is split into problems, matched to the files by path. The scratch folder has
 * to outlive both the run and the copying.
 */
#include "SoundEffectsStep.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/io/Files.h"

// POSIX leaves this declaration to the program; RunProgram passes it on so that the child gets the
// builder's environment.
extern char** environ;

namespace Content {

namespace {

// Relative on purpose: Run joins it to the content folder for reading and uses it as it is for the
// output.
const std::filesystem::path kFolder = std::filesystem::path("Sounds") / "SE";

// The parameters of one sound, grouped as the renderer takes them. Every value is 0 to 1, or -1 to 1 when signed.
struct Parameter {
    const char* name;
    bool isSigned;
};
struct Group {
    const char* name;
    std::vector<Parameter> parameters;
};
const std::array<Group, 8> kGroups{{
    {"envelope", {{"attack", false}, {"sustain", false}, {"punch", false}, {"decay", false}}},
    {"frequency", {{"start", false}, {"min", false}, {"slide", true}, {"deltaSlide", true}}},
    {"vibrato", {{"depth", false}, {"speed", false}}},
    {"arpeggio", {{"change", true}, {"speed", false}}},
    {"duty", {{"start", false}, {"sweep", true}}},
    {"phaser", {{"offset", true}, {"sweep", true}}},
    {"lowPass", {{"cutoff", false}, {"sweep", true}, {"resonance", false}}},
    {"highPass", {{"cutoff", false}, {"sweep", true}}},
}};
constexpr std::array<const char*, 4> kWaves{"square", "sawtooth", "sine", "noise"};
// A jingle's parts start at most this many seconds in.
constexpr double kLatestPart = 10.0;

void CheckRange(Entry& entry, const char* field, double low, double high) {
    auto value = entry.Number(field, false);
    // Written as a negated "inside" test because each comparison with NaN is false, so NaN counts
    // as out of range.
    if (value && !(*value >= low && *value <= high))
        entry.Problem(fmt::format("field '{}' must be from {} to {}, not {}", field, low, high, *value));
}

// The child entry keeps the parent's file but takes the line of its own node, so a problem points
// into the group or part rather than at the start of the effect.
Entry Nested(Report& report, const Entry& parent, const std::string& name, const YAML::Node& node) {
    return Entry(report, {parent.Where().file, node.Mark().line + 1, name}, node);
}

// One parameter set: a whole sound, or one part of a jingle (which may also say when it starts).
void CheckSet(Report& report, Entry& set, bool isPart) {
    if (auto wave = set.Text("wave", true); wave && std::find(kWaves.begin(), kWaves.end(), *wave) == kWaves.end())
        set.Problem(fmt::format("field 'wave' must be square, sawtooth, sine or noise, not '{}'", *wave));
    CheckRange(set, "volume", 0, 1);
    CheckRange(set, "repeat", 0, 1);
    if (isPart) CheckRange(set, "at", 0, kLatestPart);
    for (const auto& group : kGroups) {
        // Groups are optional; one that is left out is not a problem here.
        if (!set.Has(group.name)) continue;
        YAML::Node node = set.Field(group.name);
        if (!node.IsMap()) {
            set.Problem(fmt::format("field '{}' must be a mapping of parameters", group.name));
            continue;
        }
        // The dotted name shows where a value sits: the envelope of the second part of "chime" is
        // reported as "chime.parts[1].envelope".
        Entry values = Nested(report, set, fmt::format("{}.{}", set.Name(), group.name), node);
        for (const auto& parameter : group.parameters)
            CheckRange(values, parameter.name, parameter.isSigned ? -1 : 0, 1);
        values.Finish();
    }
}

// Checks one effect file; false when it has a problem (each one reported).
bool CheckEffect(Report& report, const std::string& shown, const std::string& name, const std::string& text) {
    // The entries write straight into the shared report, so success is judged by its growth: with
    // 3 lines before and 5 after, this file has two problems and is refused, whatever earlier
    // files added.
    std::size_t before = report.Lines().size();
    try {
        // The strict parse comes first because the YAML reader also takes text that is not JSON,
        // such as unquoted keys. The value is thrown away; only the exception matters.
        [[maybe_unused]] auto parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        report.Problem({shown, 0, ""}, e.what());
        return false;
    }
    // Read again for the lines: JSON is YAML too, and the entries report where each field sits.
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& e) {
        report.Problem({shown, e.mark.line + 1, name}, e.msg);
        return false;
    }
    if (!root.IsMap()) {
        report.Problem({shown, root.Mark().line + 1, name}, "must be a parameter set or a mapping with 'parts'");
        return false;
    }
    Entry effect(report, {shown, root.Mark().line + 1, name}, root);
    // With "parts" the file is a jingle and each part is checked as a set of its own; without it
    // the root itself is the one set.
    if (effect.Has("parts")) {
        YAML::Node parts = effect.Field("parts");
        if (!parts.IsSequence() || parts.size() == 0) {
            effect.Problem("field 'parts' must be a list of parameter sets");
        } else {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                std::string partName = fmt::format("{}.parts[{}]", name, i);
                if (!parts[i].IsMap()) {
                    report.Problem({shown, parts[i].Mark().line + 1, partName}, "must be a parameter set");
                    // The remaining parts are still checked, so one run reports the faults of them
                    // all.
                    continue;
                }
                Entry part = Nested(report, effect, partName, parts[i]);
                CheckSet(report, part, true);
                part.Finish();
            }
        }
    } else {
        CheckSet(report, effect, false);
    }
    effect.Finish();
    return report.Lines().size() == before;
}

// Runs a program without a shell, its output and errors going to a file; returns its exit status.
int RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open above: standard error becomes a duplicate of whatever standard output
    // is at that moment, which by then is the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    // The pointers borrow the strings' own storage, so the arguments must stay unchanged until the
    // spawn call returns.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The first argument is used as a path, with no search through PATH. A failure comes back as
    // the return value, not through errno.
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;
    int status = 0;
    // A signal can interrupt the wait before the child has ended, in which case it is simply
    // repeated.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // An exit with 3 gives 3; a child ended by a signal gives -1, the same as one that could not
    // be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fresh folder for the renderer's files, removed when the step ends.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hollowmere-sfx-XXXXXX").string();
        // mkdtemp replaces the six X's in the buffer itself, so the string must be writable and
        // afterwards holds the real folder name.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the renderer");
        path_ = pattern;
    }
    ~ScratchFolder() {
        // The overload with an error code is used because a destructor must not throw; a folder
        // that cannot be removed stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

SoundEffectsStep::SoundEffectsStep() : SoundEffectsStep(HM_NODE_PROGRAM, HM_SFX_RENDERER) {}

SoundEffectsStep::SoundEffectsStep(std::filesystem::path node, std::filesystem::path renderer)
    : node_(std::move(node)), renderer_(std::move(renderer)) {}

void SoundEffectsStep::Run(BuildContext& context) {
    auto folder = context.ContentDir() / kFolder;
    if (!std::filesystem::is_directory(folder)) return;
    std::vector<std::filesystem::path> files;
    for (auto& item : std::filesystem::directory_iterator(folder))
        if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
    std::sort(files.begin(), files.end());

    std::vector<std::filesystem::path> good;
    for (const auto& file : files) {
        // Marked before the check, so a faulty effect is not picked up again by the step that
        // copies the remaining files.
        context.Consume(file);
        if (CheckEffect(context.Problems(), context.Shown(file), file.stem().string(), Engine::Files::Read(file)))
            good.push_back(file);
    }
    // Without a good file the renderer is not started at all.
    if (good.empty()) return;

    ScratchFolder scratch;
    std::vector<std::string> arguments{node_.string(), renderer_.string(), "--packages", context.PackagesDir().string(),
                                       scratch.Path().string()};
    for (const auto& file : good) arguments.push_back(file.string());
    auto log = scratch.Path() / "renderer.log";
    // Any nonzero status discards the whole run: even effects that were rendered are not written.
    if (RunProgram(arguments, log) != 0) {
        // The renderer names each file it could not render, by the path it was given.
        std::string output = Engine::Files::Exists(log) ? Engine::Files::Read(log) : "";
        // Walks the log line by line. For "a\nb" the first line ends at 1 and the next starts at
        // 2; the last one has no newline, so its end is clamped to the size, 3.
        for (std::size_t start = 0, end = 0; start < output.size(); start = end + 1) {
            end = std::min(output.find('\n', start), output.size());
            std::string line = output.substr(start, end - start);
            if (line.empty()) continue;
            // A line that starts with none of the file paths is reported under the step's name.
            Place where{std::string(Name()), 0, ""};
            for (const auto& file : good) {
                std::string prefix = file.string() + ": ";
                if (!line.starts_with(prefix)) continue;
                where = {context.Shown(file), 0, file.stem().string()};
                line.erase(0, prefix.size());
            }
            context.Problems().Problem(where, line);
        }
        // A run that failed without a word left no lines to report, so it gets a problem of its
        // own.
        if (output.empty())
            context.Problems().Problem({std::string(Name()), 0, ""},
                                       fmt::format("{} could not be run", node_.string()));
        return;
    }
    for (const auto& file : good) {
        auto name = file.stem().string() + ".wav";
        context.Write(kFolder / name, Engine::Files::Read(scratch.Path() / name));
    }
}

}  // namespace Content
