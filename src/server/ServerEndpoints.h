#pragma once

#include <string>
#include <string_view>

namespace Server {

// Where the game's server addresses lead. The game names its server by one host and reaches it in three ways: https
// on the default port (seeds, schedule, notices, achievements, latest version), plain http on the default port (the
// privacy page and help pages opened in the browser) and plain http on port 55555 (mail, the dragon raid). A real
// host serves them as they stand. The built-in server listens on two free loopback ports and speaks plain http on
// both: the https side and the default-port http side go to the first port, the 55555 side to the second.
//
// Clients build their addresses from these bases, or build them from the host in the game's own way and pass them
// through Resolve, which sends an address of that host to the base its scheme and port stand for.
struct ServerEndpoints {
    std::string host;       // the host the game's addresses name
    std::string secure;     // "https://host", or the built-in server's first port
    std::string web;        // "http://host", or the built-in server's first port
    std::string port55555;  // "http://host:55555", or the built-in server's second port

    static ServerEndpoints ForHost(std::string_view host);
    // The built-in server on 127.0.0.1: both default-port sides on mainPort, the 55555 side on sidePort.
    static ServerEndpoints Loopback(int mainPort, int sidePort);

    // "https://host/p" (or :443) to secure + "/p", "http://host/p" (or :80) to web + "/p", "http://host:55555/p" to
    // port55555 + "/p"; scheme and host compare without case. Any other address comes back unchanged.
    std::string Resolve(std::string_view url) const;
};

}  // namespace Server
