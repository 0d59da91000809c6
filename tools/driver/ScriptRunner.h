#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/App.h"
#include "tools/driver/Command.h"
#include "tools/driver/FrameStats.h"

namespace Driver {

// Plays the game from commands, one at a time, in virtual time. Everything it does to the game goes through the
// input queue, the clock or the position override, as a person's play would.
class ScriptRunner {
  public:
    ScriptRunner(Engine::LaunchOptions launch, Engine::Game game);
    ~ScriptRunner();

    // Runs one line of a script; the answer, or nothing for a blank line or a comment.
    std::optional<std::string> Execute(std::string_view line);
    // Non-zero when a command failed, an exception was logged, or a resource or term was missing that no
    // `expect missing` expected.
    int ExitStatus() const;
    // Reports of missing resources and terms since the runner was made, less those the script expected.
    int UnexpectedMissingCount() const;
    // The frames run without game time while the game waited on an answer, a map tile or a path build longer than
    // the driver waits for one; their number follows the machine's speed, not the script.
    long long WaitingFrames() const { return waitingFrames_; }
    void Finish();

  private:
    std::string Run(const Command& c);
    bool EnsureStarted(std::string& error);
    bool StartGame(std::string& error);
    // Runs frames until `frames` frames of game time have passed (frames of waiting for a request do not count).
    void Advance(int frames);
    void Tap(glm::vec2 picturePoint);
    void Drag(glm::vec2 from, glm::vec2 to);
    void Walk(double north, double east);
    std::string TapText(const std::string& text);
    std::string TapName(const std::string& name);
    std::string Expect(const Command& c);
    // Waits up to 10 s for a missing-report of that name that no earlier `expect missing` took, and takes it.
    std::string ExpectMissing(const std::string& name);
    std::string Look();
    std::string Shot(const std::string& file);
    std::string Stats();
    // The player's status, learned skills and inventory, checked against the command's KEY=VALUE pairs.
    std::string Player(const Command& c);
    std::string World(const Command& c);
    std::string SetStatus(const Command& c);
    std::string SetBattle(const Command& c);
    std::string PlaceBoss(const std::string& name);
    std::string PlaceMerchant(std::int32_t seed);
    std::string Give(const Command& c);
    std::string Chest(const Command& c);
    std::string Symbol(const Command& c);
    std::string Dungeon(const Command& c);
    std::string Solve();
    std::string Open(const std::string& window);
    std::string Monkey(int count, int seed);
    // Checks every database of the data folder whole and counts the items that its storages hold together.
    std::string Stored();
    // The way out of whatever is on screen: up to `tries` times a close button, a "Close" or back, until the screen
    // shows the main buttons of a scene; otherwise fails with the screen's widgets.
    std::string Leave(int tries);
    // The start as a person taps through it: English, a nickname, start, closing help pages, until the world map.
    std::string Begin();
    std::string LoadScene(const std::string& name);
    // Enters a field by its name (a fixed field's scene name, or a stored record's field name) and waits for its
    // load to end.
    std::string EnterField(const std::string& name);
    std::string StartDialogue(const std::string& templatePath);
    std::string PlaceFieldObject(const Command& c);
    // Forces the world map's weather, or gives it back to the land.
    std::string Weather(const std::string& climate);
    // Waits up to `seconds` of game time for the active scene to be the named one.
    bool WaitForScene(std::string_view name, double seconds);

    Engine::LaunchOptions launch_;
    Engine::Game game_;
    std::unique_ptr<Engine::App> app_;
    bool startFailed_ = false;
    bool drawEveryFrame_ = false;
    int failures_ = 0;
    FrameStats stats_;
    long long waitingFrames_ = 0;
    // The map's rows as "world keep" saw them; it outlives a restart.
    std::optional<std::vector<std::vector<std::string>>> keptRows_;
    // The exceptions logged before the runner was, which are not the script's.
    int firstExceptions_ = 0;
    // The reports of missing resources made since the runner was, and which of them the script expected.
    std::size_t firstMissing_ = 0;
    std::vector<bool> expectedMissing_;
};

}  // namespace Driver
