/*
 * Fetches the server's version text and compares it with the app's own. The fetched text and the
 * address override live in function-local statics shared by the whole class. GetLatestVersionName
 * stores the body when its request succeeds, and IsLatest parses that text again on each call.
 * Text goes through TryParseVersion before the numeric comparison, so the fetch itself never fails
 * over a malformed page.
 */
#include "online/VersionChecker.h"

#include <charconv>
#include <stdexcept>

#include "app/net/EasyWebRequester.h"
#include "online/ServerAddress.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

#ifndef HM_APP_VERSION
#define HM_APP_VERSION "0.0.0"
#endif

namespace {

std::optional<std::string>& Latest() {
    static std::optional<std::string> latest;
    return latest;
}

std::optional<std::string>& UrlOverride() {
    static std::optional<std::string> url;
    return url;
}

// An all-blank text gives an empty view. The result points into the caller's text and must not
// outlive it.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseNumber(std::string_view part) {
    part = Trim(part);
    if (part.empty()) return std::nullopt;
    int value = 0;
    // from_chars stops at the first character that is no digit, so "3b" is refused by the end
    // test. It takes a leading minus but no plus, and a number too large for int comes back as an
    // error.
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string VersionChecker::Version() {
    return HM_APP_VERSION;
}

std::string VersionChecker::URL() {
    if (UrlOverride()) return *UrlOverride();
    return Quarn::Net::SecureServerUrl("/latest-version.html");
}

void VersionChecker::SetURL(std::optional<std::string> url) {
    UrlOverride() = std::move(url);
}

const std::optional<std::string>& VersionChecker::LatestVersion() {
    return Latest();
}

bool VersionChecker::IsLatest() {
    // The presence test has to come first, because the comparison answers true for an absent
    // latest version.
    return Latest() && CheckIfVersionIsLater(Version(), Latest());
}

void VersionChecker::GetLatestVersionName() {
    auto& object = EasyWebRequester::CreateComponentedObject();
    auto* requester = object.GetComponent<EasyWebRequester>();
    requester->Init(
        URL(), 3,
        [](const std::string& body) {
            // Taken as it came: a page that holds no version still prepares the check, and compares as not the
            // latest.
            Latest() = body;
            Engine::Log::Info("currentVersion={}, latestVersion ={}", Version(), body);
            Engine::Log::Info("IsLatest = {0}", IsLatest());
        },
        nullptr, nullptr, true);
    requester->Request();
}

bool VersionChecker::CheckIfVersionIsLater(std::string_view currentVersion,
                                           const std::optional<std::string>& latestVersion) {
    if (!latestVersion || latestVersion->empty()) return true;
    auto current = TryParseVersion(currentVersion);
    auto latest = TryParseVersion(*latestVersion);
    if (!current || !latest) return false;
    return CheckIfVersionIsLater(*current, *latest);
}

bool VersionChecker::CheckIfVersionIsLater(const VersionInfo& currentVersion, const VersionInfo& latestVersion) {
    // The first differing part decides: 2.0.0 is later than 1.9.9 although its minor is smaller.
    // Equal versions reach the last line, where >= makes them count as later.
    if (currentVersion.majour != latestVersion.majour) return currentVersion.majour > latestVersion.majour;
    if (currentVersion.minor != latestVersion.minor) return currentVersion.minor > latestVersion.minor;
    return currentVersion.revision >= latestVersion.revision;
}

VersionChecker::VersionInfo VersionChecker::ParseVersion(std::string_view text) {
    auto parsed = TryParseVersion(text);
    if (!parsed) throw std::invalid_argument("not a version of the form major.minor.revision");
    return *parsed;
}

std::optional<VersionChecker::VersionInfo> VersionChecker::TryParseVersion(std::string_view text) {
    int numbers[3];
    for (int& number : numbers) {
        auto point = text.find('.');
        auto value = ParseNumber(text.substr(0, point));
        if (!value) return std::nullopt;
        number = *value;
        text = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
        if (point == std::string_view::npos && &number != &numbers[2]) return std::nullopt;
    }
    return VersionInfo{numbers[0], numbers[1], numbers[2]};
}

void VersionChecker::Reset() {
    Latest().reset();
    UrlOverride().reset();
}
