/*
 * Checks how the game's addresses are mapped by two sets of endpoints. The loopback set sends
 * https and plain default-port addresses to one local port and those on port 55555 to a second,
 * while the set for a real host leaves the game's own addresses as they are. Both are asked
 * through Resolve, which hands back its input when nothing matches.
 */
#include <gtest/gtest.h>

#include "server/ServerEndpoints.h"

using namespace Server;

TEST(ServerEndpoints, ResolvesEachSchemeAndPortToItsSide) {
    auto builtIn = ServerEndpoints::Loopback(40001, 40002);
    struct Case {
        const char* url;
        const char* resolved;
    };
    for (auto c : {
             // An explicit 443 counts the same as no port under https, and the scheme matches in
             // upper or lower case. Path and query are carried over unchanged; what differs is the
             // part before them.
             Case{"https://127.0.0.1/data/seed", "http://127.0.0.1:40001/data/seed"},
             Case{"https://127.0.0.1:443/en/info/releasenote.html", "http://127.0.0.1:40001/en/info/releasenote.html"},
             Case{"HTTPS://127.0.0.1/achieve/abc-Start", "http://127.0.0.1:40001/achieve/abc-Start"},
             Case{"http://127.0.0.1/privacy-policy.html", "http://127.0.0.1:40001/privacy-policy.html"},
             Case{"http://127.0.0.1:55555/post/", "http://127.0.0.1:40002/post/"},
             Case{"http://127.0.0.1:55555/dragon_hunter2020/remain-hp?x=1",
                  "http://127.0.0.1:40002/dragon_hunter2020/remain-hp?x=1"},
             // Other hosts, ports and schemes are none of the server's business.
             Case{"https://example.org/data/seed", "https://example.org/data/seed"},
             Case{"http://127.0.0.1:8080/post/", "http://127.0.0.1:8080/post/"},
             Case{"ftp://127.0.0.1/x", "ftp://127.0.0.1/x"},
             Case{"not an address", "not an address"},
         })
        EXPECT_EQ(builtIn.Resolve(c.url), c.resolved) << c.url;
}

TEST(ServerEndpoints, RealHostKeepsTheGamesAddresses) {
    auto real = ServerEndpoints::ForHost("game.example");
    EXPECT_EQ(real.secure, "https://game.example");
    EXPECT_EQ(real.web, "http://game.example");
    EXPECT_EQ(real.port55555, "http://game.example:55555");
    for (const char* url : {"https://game.example/event/v2.html", "http://game.example:55555/post/",
                            "http://game.example/ingamehelp/en/help/index.html"})
        EXPECT_EQ(real.Resolve(url), url);
}
