#pragma once

#include <string>
#include <string_view>

namespace Quarn::Net {

// The address of a page of the game server on its secure side: "https://" + host + path for a real host. The
// built-in server, which stands in when no host is set, speaks plain http on its loopback port.
std::string SecureServerUrl(std::string_view path);
// The same on the server's port 55555, plain http: "http://" + host + ":55555" + path for a real host, the built-in
// server's second port otherwise.
std::string SideServerUrl(std::string_view path);

}  // namespace Quarn::Net
