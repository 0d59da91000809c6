/*
 * Holds the base addresses for a real host or for the loopback ports, and rewrites full addresses
 * onto them. Resolve cuts an address into scheme, authority and tail, picks a base by scheme and
 * port, and puts the tail back untouched.
 */
#include "server/ServerEndpoints.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Server {
namespace {

bool SameText(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

ServerEndpoints ServerEndpoints::ForHost(std::string_view host) {
    // The values must stand in the order of the struct's fields.
    return {std::string(host), fmt::format("https://{}", host), fmt::format("http://{}", host),
            fmt::format("http://{}:55555", host)};
}

ServerEndpoints ServerEndpoints::Loopback(int mainPort, int sidePort) {
    std::string main = fmt::format("http://127.0.0.1:{}", mainPort);
    return {"127.0.0.1", main, main, fmt::format("http://127.0.0.1:{}", sidePort)};
}

std::string ServerEndpoints::Resolve(std::string_view url) const {
    auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(url);
    std::string_view scheme = url.substr(0, schemeEnd);
    std::string_view rest = url.substr(schemeEnd + 3);
    // Without a path, query or fragment the tail is empty and the authority is all that remains.
    auto pathStart = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view tail = rest.substr(pathStart);
    std::string_view name = authority;
    std::string_view port;
    if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        name = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (!SameText(name, host)) return std::string(url);
    const std::string* base = nullptr;
    if (SameText(scheme, "https") && (port.empty() || port == "443"))
        base = &secure;
    else if (SameText(scheme, "http") && (port.empty() || port == "80"))
        base = &web;
    else if (SameText(scheme, "http") && port == "55555")
        base = &port55555;
    if (!base) return std::string(url);
    return *base + std::string(tail);
}

}  // namespace Server
