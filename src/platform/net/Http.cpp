/*
 * Runs HTTP transfers through one libcurl multi handle and stores each outcome in a state shared
 * with the HttpRequest copies. Http::Get and Http::Post fill a state and pass it to Client::Start,
 * which sets up the easy handle and puts both in the running map. Poll then drives the sockets,
 * the callbacks append body and headers to the state, and Finish and Complete turn libcurl's
 * result into the error, status and ready flag that HttpRequest reads. There is no locking, so all
 * of it has to stay on the main thread.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Engine::Net {

namespace {

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

}  // namespace

namespace Detail {

// Owned jointly by the HttpRequest copies and, during the transfer, by the client's running map.
// libcurl keeps raw pointers into it (error buffer, request body, callback argument), so it must
// neither move nor die while its handle is in the multi handle.
struct HttpState {
    std::string method;
    std::string url;
    std::string logAddress;  // the address as the log shows it
    // libcurl reads this in place without copying it, so it stays untouched until the transfer has
    // ended.
    std::string requestBody;
    Easy easy;
    List headerList;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // From here on are the results. The callbacks fill body and headers while data arrives, so
    // those two are final only once this is true.
    bool ready = false;
    HttpError error = HttpError::None;
    int status = 0;
    std::string body;
    HttpHeaders headers;
    std::string errorText;
};

}  // namespace Detail

namespace {

using State = Detail::HttpState;

// libcurl calls this once per received chunk. Returning any count other than the one given would
// make it abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<State*>(user)->body.append(data, size * count);
    return size * count;
}

// libcurl hands over one header line per call, line ending included. "Content-Type: text/html\r\n"
// becomes the pair "Content-Type" and "text/html"; a name sent twice gives two entries.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<State*>(user);
    std::string_view line(data, size * count);
    // Each answer of a redirect chain starts with its status line; only the last answer's headers are kept.
    if (line.starts_with("HTTP/")) {
        state->headers.clear();
        return line.size();
    }
    // Only the first colon separates, so a value may contain colons itself. The blank line that
    // ends the headers has none and is skipped, but still reported as consumed.
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return line.size();
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
        return s;
    };
    state->headers.emplace_back(std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1))));
    return line.size();
}

// Sorts libcurl's result codes into the few kinds a caller can act on. Whatever is not listed,
// such as too many redirects or a malformed address, counts as Transfer.
HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::Dns;
        case CURLE_COULDNT_CONNECT:
            return HttpError::Refused;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpError::Tls;
        default:
            return HttpError::Transfer;
    }
}

// The one multi handle of the process and the transfers it runs. Lives on the main thread only.
class Client {
  public:
    static Client& Get() {
        static Client client;
        return client;
    }

    ~Client() {
        // Handles have to leave the multi handle before either is cleaned up; clearing the map
        // then drops the client's share of the states.
        for (auto& [easy, state] : running_) curl_multi_remove_handle(multi_, easy);
        running_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Start(const std::shared_ptr<State>& state, const HttpOptions& options);

    // Lets libcurl do what it can without waiting, then collects the transfers that ended. The
    // message queue has to be emptied here, as this is the only place where a transfer's end is
    // noticed.
    void Poll() {
        int still = 0;
        curl_multi_perform(multi_, &still);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = running_.find(msg->easy_handle);
            if (it == running_.end()) continue;
            // This copy keeps the state alive while Finish takes its entry out of the map. The
            // result code is also read beforehand, because a message is no longer valid once its
            // handle leaves the multi handle.
            auto state = it->second;
            CURLcode code = msg->data.result;
            Finish(*state, code);
        }
    }

    // Ends the transfer at once instead of at the next Poll. Body and headers that arrived before
    // the call stay in the state, whereas a failed transfer has them cleared.
    void Cancel(State& state) {
        if (state.ready) return;
        state.error = HttpError::Cancelled;
        Complete(state);
        Log::Info("http: {} {} cancelled", state.method, state.logAddress);
    }

    int InFlight() const { return static_cast<int>(running_.size()); }

    // Alternates Poll with short waits. Polling comes before the time check, so even a wait of 0
    // seconds moves the transfers on once and can return true.
    bool WaitForTransfers(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            Poll();
            if (running_.empty()) return true;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            // Returns early when a socket has something to do, and otherwise after at most 10 ms.
            // With 25 ms left the waits are up to 10, 10 and 5 ms.
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 10)), nullptr);
        }
    }

  private:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    // CURLE_OK only means that a complete answer came. A 404 therefore takes the first branch: it
    // gets the error Status and keeps its body for the caller to read.
    void Finish(State& state, CURLcode code) {
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(state.easy.get(), CURLINFO_RESPONSE_CODE, &status);
            state.status = static_cast<int>(status);
            state.error = status >= 400 ? HttpError::Status : HttpError::None;
            Log::Info("http: {} {} -> {}, {} bytes", state.method, state.logAddress, state.status, state.body.size());
        } else {
            state.error = Classify(code);
            // The buffer holds the more detailed text but may be empty for some failures; the
            // generic text for the code then stands in.
            state.errorText = state.errorBuffer[0] ? state.errorBuffer : curl_easy_strerror(code);
            // A broken transfer may have delivered half an answer, which must not be taken for a
            // whole one. The status stays 0 for the same reason.
            state.body.clear();
            state.headers.clear();
            Log::Warning("http: {} {} failed ({}): {}", state.method, state.logAddress, EnumName(state.error),
                         state.errorText);
        }
        Complete(state);
    }

    // Takes the transfer out of the multi handle and frees it; the request keeps only its results.
    void Complete(State& state) {
        state.ready = true;
        // Order matters: the handle leaves the multi handle first, is then freed, and only after
        // that go the header list and the request body it pointed to.
        CURL* easy = state.easy.get();
        curl_multi_remove_handle(multi_, easy);
        // Kept to the end of this call: the state must outlive its last use here, even if the map held it alone.
        auto entry = running_.extract(easy);
        state.easy.reset();
        state.headerList.reset();
        state.requestBody.clear();
    }

    // Registers the per-frame Poll once, with the first transfer that really starts; a second
    // registration would poll twice per frame.
    void EnsureSystem() {
        if (systemAdded_) return;
        systemAdded_ = true;
        World::Get().AddSystem(FramePhase::BeforeUpdate, [] { Client::Get().Poll(); });
    }

    CURLM* multi_ = nullptr;
    // Keyed by handle, since that is what libcurl's messages carry. The shared pointer keeps a
    // transfer going after the caller has dropped every HttpRequest.
    std::map<CURL*, std::shared_ptr<State>> running_;
    bool systemAdded_ = false;
    int queuedDummy_ = 0;
};

// Whether the address names a host. The transfer library reads "http:///data" as the host "data", so an address
// built around an empty domain would otherwise go out to whatever that name resolves to.
bool HasHost(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return true;  // not ours to judge: the library refuses it
    std::string_view rest = url.substr(scheme + 3);
    // The authority runs to the first slash, question mark or hash, or to the end. Any user part
    // before the last '@' is cut off, so "user@:80" leaves ":80", a port without a host, and is
    // turned down.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return !authority.empty() && authority[0] != ':';
}

// Prepares the handle and hands it to the multi handle. The two early returns leave the request
// ready with an error before it enters the running map, so it is not counted by InFlight and the
// caller gets it already finished.
void Client::Start(const std::shared_ptr<State>& state, const HttpOptions& options) {
    state->logAddress = options.logAddress ? *options.logAddress : LoggableUrl(state->url);
    if (!HasHost(state->url)) {
        state->ready = true;
        state->error = HttpError::Transfer;
        state->errorText = "the address names no host";
        Log::Warning("http: {} {} refused: {}", state->method, state->logAddress, state->errorText);
        return;
    }
    Easy easy(curl_easy_init());
    if (!easy) {
        state->ready = true;
        state->error = HttpError::Transfer;
        state->errorText = "no transfer handle";
        return;
    }
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, state->url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Limits redirect targets as well, so that an answer cannot lead the transfer to a file or
    // another protocol. A sixth redirect ends it with an error.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host asked for; the peer check alone only
    // covers the chain of issuers.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Options are in seconds and libcurl takes whole milliseconds: the default 30 becomes 30000.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, state->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, state.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, state.get());
    if (state->method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes; without it libcurl would measure the
        // data as a C string.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state->requestBody.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, state->requestBody.data());
    }
    curl_slist* list = nullptr;
    // The list copies each string, so the formatted temporary may go. The list itself is not
    // copied by the handle and therefore lives in the state.
    for (auto& [name, value] : options.headers)
        list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
    state->headerList.reset(list);
    if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);

    state->easy = std::move(easy);
    // The map takes its share before libcurl can run a callback on the raw state pointer.
    running_.emplace(e, state);
    curl_multi_add_handle(multi_, e);
    EnsureSystem();
    // The first steps (name look-up, connecting) begin at once rather than a frame later.
    curl_multi_perform(multi_, &queuedDummy_);
}

// Lets the accessors return a reference even for a request without a state; a temporary would
// dangle.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

const HttpHeaders& NoHeaders() {
    static const HttpHeaders none;
    return none;
}

}  // namespace

// A default-constructed request has no transfer to wait for and counts as ready, though not as
// succeeded: its error is None and its status 0.
bool HttpRequest::Ready() const {
    return !state_ || state_->ready;
}
bool HttpRequest::Succeeded() const {
    // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and does not,
    // although its error is None too.
    return state_ && state_->ready && state_->error == HttpError::None && state_->status / 100 == 2;
}
HttpError HttpRequest::Error() const {
    return state_ ? state_->error : HttpError::None;
}
// True for Dns, Refused, Timeout, Tls and Transfer. An error status is an answer, and a
// cancellation was the caller's own choice.
bool HttpRequest::IsConnectionFailure() const {
    auto e = Error();
    return e != HttpError::None && e != HttpError::Status && e != HttpError::Cancelled;
}
int HttpRequest::Status() const {
    return state_ ? state_->status : 0;
}
const std::string& HttpRequest::Body() const {
    return state_ ? state_->body : Empty();
}
const HttpHeaders& HttpRequest::Headers() const {
    return state_ ? state_->headers : NoHeaders();
}
// Returns a copy of the first match. Lengths are compared first because strncasecmp looks at that
// many characters only, and "Content" would otherwise match "Content-Type".
std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    for (auto& [key, value] : Headers())
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    return std::nullopt;
}
const std::string& HttpRequest::ErrorText() const {
    return state_ ? state_->errorText : Empty();
}
void HttpRequest::Cancel() {
    if (state_) Client::Get().Cancel(*state_);
}

HttpRequest Http::Get(std::string url, HttpOptions options) {
    auto state = std::make_shared<State>();
    state->method = "GET";
    state->url = std::move(url);
    Client::Get().Start(state, options);
    return HttpRequest(state);
}

HttpRequest Http::Post(std::string url, std::string body, std::string contentType, HttpOptions options) {
    auto state = std::make_shared<State>();
    state->method = "POST";
    state->url = std::move(url);
    // The body moves into the state before Start, which gives libcurl a pointer to its bytes.
    state->requestBody = std::move(body);
    options.headers.emplace_back("Content-Type", std::move(contentType));
    Client::Get().Start(state, options);
    return HttpRequest(state);
}

int Http::InFlight() {
    return Client::Get().InFlight();
}

void Http::Poll() {
    Client::Get().Poll();
}

bool Http::WaitForTransfers(double seconds) {
    return Client::Get().WaitForTransfers(seconds);
}

// Cuts query and fragment first, so that a slash or '@' inside them cannot mislead the searches
// below. "u:p@host/a?k=1" is cut to "u:p@host/a", its authority "u:p@host" shrinks to "host", and
// the result is "host/a?…".
std::string LoggableUrl(std::string_view url) {
    auto cut = url.find_first_of("?#");
    bool hadQuery = cut != std::string_view::npos && url[cut] == '?';
    url = url.substr(0, cut);
    std::string out;
    auto scheme = url.find("://");
    std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    auto hostEnd = url.find('/', hostStart);
    auto authority =
        url.substr(hostStart, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - hostStart);
    // The last '@' ends the user part, so a password that contains one is dropped whole.
    auto at = authority.rfind('@');
    out.append(url.substr(0, hostStart));
    out.append(at == std::string_view::npos ? authority : authority.substr(at + 1));
    if (hostEnd != std::string_view::npos) out.append(url.substr(hostEnd));
    if (hadQuery) out.append("?…");
    return out;
}

}  // namespace Engine::Net
