#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quarn::Start {

// A one-time step of the start, such as a migration that an update brings. Its flag remembers the version of the step
// last run, so each version of a step runs exactly once; the flag is never lowered.
class AbstractStartUp {
  public:
    static constexpr std::string_view FlagPrefix = "_startup_";

    virtual ~AbstractStartUp() = default;

    // True while the flag (absent reads as -1) is below the step's version.
    bool NeedRun() const;
    void UpdateFlag() const;
    virtual void DoStartUp() = 0;

    const std::string& FullFlagName() const { return fullFlagName_; }
    int ReqVersion() const { return reqVersion_; }

  protected:
    AbstractStartUp(std::string_view name, int reqVersion)
        : fullFlagName_(std::string(FlagPrefix) + std::string(name)), reqVersion_(reqVersion) {}

  private:
    std::string fullFlagName_;
    int reqVersion_;
};

// Runs every step that needs it, in order; a step's flag is set only once its work is done, so a step that throws
// runs again at the next start (and the exception ends the start here).
void RunStartUps(const std::vector<AbstractStartUp*>& steps);
// The game's steps, today the one of the features.
void DoStartUps();

}  // namespace Quarn::Start
