/*
 * Performs a GET as a routine that loops over attempts until one of them settles the outcome. Init
 * stores the address, the attempt limit and the reactions, Request starts Run, and Run calls End
 * once the matching reaction has returned. The outcome is also kept in the component's fields, so
 * it can be polled instead of received. Init has to come before Request, since Run reads the
 * address and the limit from those fields at each attempt.
 */
#include "app/net/EasyWebRequester.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/net/Http.h"

namespace {

// Seconds to wait before the next attempt, drawn from the shared generator as the pauses always were.
double RetryPause() {
    return Engine::Random::Global().Range(2.0f, 8.0f);
}

}  // namespace

Engine::Object& EasyWebRequester::CreateComponentedObject() {
    auto& object = Engine::Object::Create("EasyWebRequester");
    object.AddComponent<EasyWebRequester>();
    Engine::Object::DontDestroyOnLoad(object);
    return object;
}

void EasyWebRequester::Init(std::string url, int retryCount, TextCallBack onSuccess, FailedCallBack onConnectionFailed,
                            StatusCallBack onErrorResponse, bool destroyOnEnd) {
    url_ = std::move(url);
    retryCount_ = retryCount;
    onSuccess_ = std::move(onSuccess);
    onConnectionFailed_ = std::move(onConnectionFailed);
    onErrorResponse_ = std::move(onErrorResponse);
    destroyOnEnd_ = destroyOnEnd;
}

void EasyWebRequester::Request() {
    StartRoutine(Run());
}

Engine::Routine EasyWebRequester::Run() {
    for (;;) {
        ++loopCount_;
        Engine::Net::HttpOptions options;
        options.timeoutSeconds = timeoutSeconds_;
        Engine::Net::HttpRequest request = Engine::Net::Http::Get(url_, options);
        co_await request;

        // The attempt just made is already counted: on a fresh component a limit of 5 allows a
        // retry after attempts 1 to 4 and makes the fifth final.
        bool retriesLeft = loopCount_ < retryCount_;
        if (request.Status() == 200) {
            // The result fields are set before the reaction runs, so a reaction that reads them
            // through the component sees the finished state.
            done_ = true;
            success_ = true;
            responseText_ = request.Body();
            if (onSuccess_) onSuccess_(responseText_);
            break;
        }
        if (request.Status() == 0) {
            // No answer at all: no name, no connection, a broken transfer or a time-out.
            if (retriesLeft) {
                co_await Engine::Seconds{RetryPause()};
                continue;
            }
            done_ = true;
            success_ = false;
            Engine::Log::Info("request to {} got no answer: {}", Engine::Net::LoggableUrl(url_), request.ErrorText());
            if (onConnectionFailed_) onConnectionFailed_();
            break;
        }
        // Statuses other than 200 and 0 arrive here, so a 404 is retried just like a 503 unless
        // retryIfErrorCode_ is off.
        if (retryIfErrorCode_ && retriesLeft) {
            co_await Engine::Seconds{RetryPause()};
            continue;
        }
        done_ = true;
        success_ = false;
        if (onErrorResponse_) onErrorResponse_(request.Status());
        break;
    }
    End();
}

void EasyWebRequester::End() {
    if (destroyOnEnd_) Engine::Object::Destroy(Owner());
}
