#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Enum.h"

namespace Engine::Net {

// Why a request brought no usable answer. Status means the server answered with an error status (4xx, 5xx); the
// connection failures (Dns to Transfer) mean no complete answer came at all, so a retry may help.
ENGINE_ENUM(HttpError, int,
            None,       // a 1xx to 3xx answer
            Status,     // an error status from the server
            Dns,        // the host name could not be resolved
            Refused,    // the connection was refused or the host unreachable
            Timeout,    // the connection or the whole transfer took longer than allowed
            Tls,        // no secure connection: handshake failed or the certificate did not verify
            Transfer,   // the connection broke, or the answer was not HTTP
            Cancelled)  // Cancel was called

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    HttpHeaders headers;
    // Seconds for the whole transfer, and for setting up the connection (name look-up and handshakes included).
    double timeoutSeconds = 30;
    double connectTimeoutSeconds = 10;
    // What the log shows in place of the address, for an address that carries a secret in its path (the query is
    // left out of the log anyway). Shown as given: the caller writes it without the secret.
    std::optional<std::string> logAddress;
};

namespace Detail {
struct HttpState;
}

// A request under way or finished. Copies share one transfer. It can be awaited in a routine (`co_await request;`)
// and completes on the main loop, between frames, never in the middle of one. Dropping every copy does not stop the
// transfer: a report sent on the way out of a scene still arrives.
class HttpRequest {
  public:
    HttpRequest() = default;

    bool Ready() const;
    // Ready with a 2xx status.
    bool Succeeded() const;
    HttpError Error() const;
    bool IsConnectionFailure() const;
    // The status of the final answer after redirects; 0 when none came.
    int Status() const;
    // The body as bytes, whatever its type.
    const std::string& Body() const;
    // The final answer's headers, in the order received.
    const HttpHeaders& Headers() const;
    // A header by name, ignoring case.
    std::optional<std::string> Header(std::string_view name) const;
    // The transfer library's own words for a connection failure, for the log.
    const std::string& ErrorText() const;

    // Stops the transfer; the request is then ready with the error Cancelled. Does nothing once it is ready.
    void Cancel();

  private:
    friend class Http;
    explicit HttpRequest(std::shared_ptr<Detail::HttpState> state) : state_(std::move(state)) {}
    std::shared_ptr<Detail::HttpState> state_;
};

// Sends requests without blocking the main loop. Transfers are moved on once a frame by a system of the world that
// the first request adds (or by Poll, for a loop without a world). HTTPS certificates are verified against the
// system's authorities; redirects are followed over http and https only. The log shows method, address without its
// query (or the options' logAddress), status and length, never a body.
class Http {
  public:
    static HttpRequest Get(std::string url, HttpOptions options = {});
    static HttpRequest Post(std::string url, std::string body, std::string contentType, HttpOptions options = {});

    // Requests not yet ready. The driver holds virtual time still while there are any.
    static int InFlight();

    // Moves every transfer on as far as it goes without waiting and completes those that are done.
    static void Poll();
    // Moves the transfers on until none is left (or the time is up: false). The driver waits here rather than run
    // empty frames meanwhile, so that a script takes the same frames however long an answer takes.
    static bool WaitForTransfers(double seconds);
};

// The address as the log may show it: without user name, password, query or fragment.
std::string LoggableUrl(std::string_view url);

}  // namespace Engine::Net
