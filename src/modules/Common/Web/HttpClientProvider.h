#pragma once

#include "engine/Platform/HttpClient.h"

namespace PelluxModules {

struct WebProviderResponse {
    /// An answer arrived, with a 2xx status.
    bool IsSuccessful = false;
    /// The body, as far as it was read.
    std::string Message;
};

/// Web requests with one time limit. None fails by exception, and each writes a verbose line about how it went.
/// The tasks need nothing of the provider, and may outlive it.
class HttpClientProvider {
public:
    static constexpr float ShortIntervalSec = 5;
    static constexpr float LongIntervalSec = 30;
    static constexpr float FromShortToLongIntervalSec = 60;

    HttpClientProvider(Loom::HttpClient& client, float requestTimeoutSec)
        : _client(client), _currTimeout(requestTimeoutSec) {}

    /// With `json`, the request carries it as its body.
    Loom::Task<WebProviderResponse> Get(std::string url, std::string json = {}) const;
    /// Posts a form.
    Loom::Task<WebProviderResponse> Post(std::string url, std::span<const Loom::FormField> postData) const;
    Loom::Task<WebProviderResponse> Post(std::string url, std::string postData, std::string mediaType) const;

    /// Posts `content` as JSON, or gets the address when it is empty, until that succeeds: at short intervals for the
    /// first minute of waiting, then at long ones.
    Loom::Task<WebProviderResponse> SendRequestInIntervalsAsync(std::string url, std::string content) const;

    /// Fails a request to an address without a host on the spot, with its log line, and tells whether it did. Every
    /// request begins this way; a caller that asks first spares itself the task, and so any allocation.
    static bool TryRefuse(std::string_view url, std::string_view postData = {});

private:
    Loom::HttpClient& _client;
    float _currTimeout;
};

} // namespace PelluxModules
