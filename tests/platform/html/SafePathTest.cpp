/*
 * Checks the three functions that decide where a help page's path or link may lead. ResolveInside
 * turns a path into a file within a folder or gives nothing, JoinLink works out a link against the
 * page it stands on, and IsWebAddress tells http and https addresses from the rest. Cases that
 * touch the disk use a fresh folder whose secret.txt lies just outside the help folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/html/SafePath.h"

using namespace Engine::Html;

namespace {

// Builds help/en/index.html with secret.txt beside help, so "../secret.txt" from help names a file
// that exists. The caller removes the folder.
std::filesystem::path FreshFolder() {
    auto folder = std::filesystem::temp_directory_path() /
                  ("hm-safepath-" + std::to_string(::getpid()) + "-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "help" / "en");
    std::ofstream(folder / "help" / "en" / "index.html") << "<p>hi</p>";
    std::ofstream(folder / "secret.txt") << "not for pages";
    return folder;
}

}  // namespace

TEST(SafePath, KeepsPagesInsideTheFolder) {
    auto root = FreshFolder();
    auto help = root / "help";
    struct Case {
        const char* path;
        bool allowed;
    };
    for (auto [path, allowed] : {
             // Percent codes count as the characters they stand for: %2e is a dot, %2f a slash and
             // %5c a backslash. A code that is not hexadecimal, as %zz, and a zero byte, as %00,
             // refuse the whole path.
             Case{"en/index.html", true},
             {"en/index.html#top", true},
             {"en/my%20page.html", true},  // need not exist
             {"en/../../secret.txt", false},
             {"../secret.txt", false},
             {"en/%2e%2e/%2E%2E/secret.txt", false},
             {"%2e%2e%2fsecret.txt", false},
             {"en/..%5c..%5csecret.txt", false},
             {"/etc/passwd", false},
             {"%2fetc%2fpasswd", false},
             {"file:///etc/passwd", false},
             {"", false},
             {"en/%zz.html", false},
             {"en/index.html%00.png", false},
         }) {
        auto resolved = ResolveInside(help, path);
        EXPECT_EQ(resolved.has_value(), allowed) << path;
        if (resolved) {
            // Each allowed path lies one folder deep, so two steps up from the file must give the
            // help folder. The folder is made canonical first because the temporary directory may
            // itself be reached through a link.
            EXPECT_EQ(resolved->parent_path().parent_path(), std::filesystem::weakly_canonical(help)) << path;
        }
    }
    std::filesystem::remove_all(root);
}

TEST(SafePath, RefusesALinkInsideThatPointsOut) {
    auto root = FreshFolder();
    // The path's text stays inside the folder, so only following the link on disk shows that it
    // ends outside.
    std::filesystem::create_symlink(root / "secret.txt", root / "help" / "en" / "away.html");
    EXPECT_FALSE(ResolveInside(root / "help", "en/away.html"));
    std::filesystem::remove_all(root);
}

TEST(SafePath, JoinsLinksRelativeToThePage) {
    struct Case {
        const char* page;
        const char* href;
        std::optional<std::string> joined;
    };
    // The page lies two folders deep, so two steps up still land inside and a third gives nothing.
    // A joined path comes back decoded and without its fragment, as "my page.html" shows.
    for (const auto& [page, href, joined] : {
             Case{"en/help/index.html", "map.html", "en/help/map.html"},
             {"en/help/index.html", "../../icons/sword.svg", "icons/sword.svg"},
             {"en/help/index.html", "../../../outside.html", std::nullopt},
             {"en/help/index.html", "/etc/passwd", std::nullopt},
             {"en/help/index.html", "javascript:alert(1)", std::nullopt},
             {"index.html", "my%20page.html#part", "my page.html"},
         })
        EXPECT_EQ(JoinLink(page, href), joined) << page << " + " << href;
}

// The scheme may be in capitals, but a host must follow it, and a blank or line break anywhere
// makes the address invalid.
TEST(SafePath, TellsWebAddresses) {
    for (auto [url, web] : {std::pair{"https://example.org/help", true},
                            {"HTTP://example.org", true},
                            {"http://", false},
                            {"ftp://example.org", false},
                            {"https://example.org/a b", false},
                            {"https://example.org/\n--option", false},
                            {"map.html", false}})
        EXPECT_EQ(IsWebAddress(url), web) << url;
}
