#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Engine {
class Object;
}

// The game's small GET client for server texts. It fetches one address, retries a failed attempt after a random
// pause of 2 to 8 seconds, and ends in exactly one of three reactions: the body, a connection failure, or an error
// status. Each request has an object of its own that outlives scene changes, so a request started in one scene
// still completes in the next; the object serves one request.
class EasyWebRequester final : public Engine::Component {
  public:
    using TextCallBack = std::function<void(const std::string&)>;
    using FailedCallBack = std::function<void()>;
    using StatusCallBack = std::function<void(std::int64_t)>;

    // A request that never answers gives up after this long and counts as a connection failure.
    static constexpr double kDefaultTimeoutSeconds = 30.0;

    // A new scene-independent object carrying a requester; take the component from it.
    static Engine::Object& CreateComponentedObject();

    // Any reaction may be empty. With `destroyOnEnd` the object removes itself once the reaction has run.
    void Init(std::string url, int retryCount, TextCallBack onSuccess, FailedCallBack onConnectionFailed,
              StatusCallBack onErrorResponse, bool destroyOnEnd);
    // Starts the request as a routine of this component and returns at once.
    void Request();

    const std::string& Url() const { return url_; }
    // Attempts allowed, the first included; 1 or less makes one.
    int RetryCount() const { return retryCount_; }
    // Attempts started so far; never reset, so a second Request goes on counting.
    int LoopCount() const { return loopCount_; }

    bool RetryIfErrorCode() const { return retryIfErrorCode_; }
    void SetRetryIfErrorCode(bool on) { retryIfErrorCode_ = on; }
    const TextCallBack& ResponseTextCallBack() const { return onSuccess_; }
    void SetResponseTextCallBack(TextCallBack f) { onSuccess_ = std::move(f); }
    const FailedCallBack& ConnectionFailedCallBack() const { return onConnectionFailed_; }
    void SetConnectionFailedCallBack(FailedCallBack f) { onConnectionFailed_ = std::move(f); }
    const StatusCallBack& ErrorResponseCallBack() const { return onErrorResponse_; }
    void SetErrorResponseCallBack(StatusCallBack f) { onErrorResponse_ = std::move(f); }
    bool Done() const { return done_; }
    void SetDone(bool on) { done_ = on; }
    // Ended with status 200.
    bool Success() const { return success_; }
    void SetSuccess(bool on) { success_ = on; }
    const std::string& ResponseText() const { return responseText_; }
    void SetResponseText(std::string text) { responseText_ = std::move(text); }
    bool DestroyOnEnd() const { return destroyOnEnd_; }
    void SetDestroyOnEnd(bool on) { destroyOnEnd_ = on; }
    // Seconds one attempt may take in all, in real time.
    double TimeoutSeconds() const { return timeoutSeconds_; }
    void SetTimeoutSeconds(double seconds) { timeoutSeconds_ = seconds; }

  private:
    Engine::Routine Run();
    void End();

    std::string url_;
    int retryCount_ = 5;
    int loopCount_ = 0;
    bool retryIfErrorCode_ = true;
    TextCallBack onSuccess_;
    FailedCallBack onConnectionFailed_;
    StatusCallBack onErrorResponse_;
    bool done_ = false;
    bool success_ = false;
    std::string responseText_;
    bool destroyOnEnd_ = false;
    double timeoutSeconds_ = kDefaultTimeoutSeconds;
};
