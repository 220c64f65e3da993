#include "modules/Common/Web/HttpClientProvider.h"

#include "engine/Tasks/Waits.h"
#include "modules/Common/Logs/TaggedLog.h"
#include "modules/Common/Utils/Extensions.h"

namespace PelluxModules {
namespace {

using namespace Loom;

constexpr const char* JsonType = "application/json";

Task<WebProviderResponse> PerformRequest(HttpClient& client, HttpRequest request) {
    HttpResponse response;
    std::string failureType = "TransferError";
    try {
        response = co_await client.Send(request);
    } catch (const std::exception& failure) {
        failureType = GetShortType(failure);
        response.Error = failure.what();
    }

    const bool isSuccessful = response.Outcome == EHttpOutcome::Answered && response.Status / 100 == 2;
    const bool isDataLogged = !isSuccessful && request.Method == EHttpMethod::Post && !request.Body.empty();
    const std::string data = isDataLogged ? ", data: " + request.Body : "";
    const std::string_view endPoint = GetEndPoint(request.Url);
    if (response.Outcome == EHttpOutcome::Answered)
        WebLog.Verbose("[{}] Msg: {}{}, url: {}", response.Status, response.Body, data, endPoint);
    else if (response.Outcome == EHttpOutcome::TimedOut)
        WebLog.Verbose("[Timeout], url: {}, Msg: {}{}", endPoint, response.Error, data);
    else
        WebLog.Verbose("[{}] url: {}, Msg: {}{}", failureType, endPoint, response.Error, data);
    co_return WebProviderResponse{isSuccessful, std::move(response.Body)};
}

Task<WebProviderResponse> RepeatRequest(HttpClient& client, HttpRequest request) {
    for (float elapsed = 0;;) {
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

} // namespace PelluxModules
