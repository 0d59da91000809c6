#pragma once

#include <optional>
#include <string>
#include <string_view>

// The app's own version, the latest version the game server publishes (fetched once per run), and the comparison of
// major.minor.revision texts. The post box opens only on the latest version, and seasonal events compare their
// required version with the app's.
class VersionChecker {
  public:
    struct VersionInfo {
        int majour = 0;
        int minor = 0;
        int revision = 0;
        bool operator==(const VersionInfo&) const = default;
    };

    // The app's version text, as the build names it.
    static std::string Version();
    // The game server's "/latest-version.html" on its secure side, unless another address was set.
    static std::string URL();
    static void SetURL(std::optional<std::string> url);

    // Nothing until a fetch succeeded, then its body unchanged; never cleared after.
    static const std::optional<std::string>& LatestVersion();
    static bool Prepared() { return LatestVersion().has_value(); }
    // False while the latest version is unknown, and when it holds no version (an error page sent with status 200).
    static bool IsLatest();

    // Starts the fetch on a requester of its own: three attempts, error statuses retried too.
    static void GetLatestVersionName();

    // Whether `currentVersion` is the same as or newer than `latestVersion`; true when the latest is empty or absent.
    // A text that holds no version cannot be compared and gives false.
    static bool CheckIfVersionIsLater(std::string_view currentVersion, const std::optional<std::string>& latestVersion);
    static bool CheckIfVersionIsLater(const VersionInfo& currentVersion, const VersionInfo& latestVersion);

    // Three decimal integers separated by points, blanks around each allowed, parts after the third ignored.
    // ParseVersion throws std::invalid_argument for anything else; TryParseVersion gives nothing.
    static VersionInfo ParseVersion(std::string_view text);
    static std::optional<VersionInfo> TryParseVersion(std::string_view text);

    // Forgets the fetched version and the address set (tests).
    static void Reset();
};
