/*
 * Sends web requests and turns each outcome into a WebProviderResponse and a log line. The public
 * methods only assemble a request and hand it to PerformRequest, or to RepeatRequest, which calls
 * PerformRequest until it succeeds. These two are free coroutines that take the client by
 * reference and the request by value, so they depend on the client's lifetime but not on the
 * provider's.
 */
#include "modules/Common/Web/HttpClientProvider.h"

#include "engine/Tasks/Waits.h"
#include "modules/Common/Logs/TaggedLog.h"
#include "modules/Common/Utils/Extensions.h"

namespace PelluxModules {
namespace {

using namespace Loom;

constexpr const char* JsonType = "application/json";
constexpr std::string_view TransferError = "TransferError";

/// What a log line puts before the data that was posted.
std::string_view DataLabel(std::string_view postData) {
    return postData.empty() ? "" : ", data: ";
}

void LogFailure(std::string_view type, std::string_view url, std::string_view message, std::string_view postData) {
    WebLog.Verbose("[{}] url: {}, Msg: {}{}{}", type, GetEndPoint(url), message, DataLabel(postData), postData);
}

Task<WebProviderResponse> PerformRequest(HttpClient& client, HttpRequest request) {
    // A view into the request held by this coroutine, so it stays valid across the co_await. A
    // body sent with Get is left out of the log.
    const std::string_view postData = request.Method == EHttpMethod::Post ? request.Body : std::string_view();
    if (HttpClientProvider::TryRefuse(request.Url, postData))
        co_return WebProviderResponse();

    HttpResponse response;
    try {
        response = co_await client.Send(request);
    } catch (const std::exception& failure) {
        LogFailure(GetShortType(failure), request.Url, failure.what(), postData);
        co_return WebProviderResponse();
    }

    // Integer division accepts 200 to 299: 204 / 100 is 2, while 304 / 100 is 3.
    const bool isSuccessful = response.Outcome == EHttpOutcome::Answered && response.Status / 100 == 2;
    // Posted data is logged only when the request failed.
    const std::string_view data = isSuccessful ? std::string_view() : postData;
    const std::string_view endPoint = GetEndPoint(request.Url);
    if (response.Outcome == EHttpOutcome::Answered)
        WebLog.Verbose("[{}] Msg: {}{}{}, url: {}", response.Status, Excerpt{response.Body}, DataLabel(data), data,
                       endPoint);
    else if (response.Outcome == EHttpOutcome::TimedOut)
        WebLog.Verbose("[Timeout], url: {}, Msg: {}{}{}", endPoint, response.Error, DataLabel(data), data);
    else
        LogFailure(TransferError, request.Url, response.Error, data);
    // The body is moved out last, after the log line has read it. An answer with another status
    // still hands its body to the caller, with IsSuccessful false.
    co_return WebProviderResponse{isSuccessful, std::move(response.Body)};
}

Task<WebProviderResponse> RepeatRequest(HttpClient& client, HttpRequest request) {
    // Counts only the waits, not the time the requests take. The waits that begin at 0, 5, and so
    // on up to 60 last 5 s, which makes 13 of them; from 65 on they last 30 s. Only a success ends
    // the loop.
    for (float elapsed = 0;;) {
        // The request is copied for each attempt, so the next one starts from the same data.
        WebProviderResponse response = co_await PerformRequest(client, request);
        if (response.IsSuccessful)
            co_return response;
        const float wait = elapsed > HttpClientProvider::FromShortToLongIntervalSec
                               ? HttpClientProvider::LongIntervalSec
                               : HttpClientProvider::ShortIntervalSec;
        co_await Delay(wait);
        elapsed += wait;
    }
}

} // namespace

Task<WebProviderResponse> HttpClientProvider::Get(std::string url, std::string json) const {
    return PerformRequest(_client, {EHttpMethod::Get, std::move(url), std::move(json), JsonType, _currTimeout});
}

Task<WebProviderResponse> HttpClientProvider::Post(std::string url, std::span<const FormField> postData) const {
    // The form is encoded before the task is made, so the span need not outlive this call.
    return Post(std::move(url), EncodeForm(postData), "application/x-www-form-urlencoded");
}

Task<WebProviderResponse> HttpClientProvider::Post(std::string url, std::string postData, std::string mediaType) const {
    return PerformRequest(_client,
                          {EHttpMethod::Post, std::move(url), std::move(postData), std::move(mediaType), _currTimeout});
}

Task<WebProviderResponse> HttpClientProvider::SendRequestInIntervalsAsync(std::string url, std::string content) const {
    const EHttpMethod method = content.empty() ? EHttpMethod::Get : EHttpMethod::Post;
    return RepeatRequest(_client, {method, std::move(url), std::move(content), JsonType, _currTimeout});
}

bool HttpClientProvider::TryRefuse(std::string_view url, std::string_view postData) {
    // Returning false means that the request may go ahead.
    if (IsWebAddress(url))
        return false;
    LogFailure(TransferError, url, HttpClient::NoHostError, postData);
    return true;
}

} // namespace PelluxModules
