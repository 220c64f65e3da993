#pragma once

#include "engine/Tasks/Task.h"

#include <memory>
#include <span>
#include <string>

namespace Loom {

enum class EHttpMethod { Get, Post };

struct HttpRequest {
    EHttpMethod Method = EHttpMethod::Get;
    std::string Url;
    std::string Body;
    /// The media type of the body.
    std::string ContentType;
    /// Real seconds for the whole exchange.
    float TimeoutSeconds = 30;
};

enum class EHttpOutcome { Answered, TimedOut, Failed };

struct HttpResponse {
    EHttpOutcome Outcome = EHttpOutcome::Failed;
    /// The status code of an answer.
    int Status = 0;
    /// As much as arrived.
    std::string Body;
    /// Why there is no answer.
    std::string Error;
};

/// Whether `address` begins with the scheme http or https.
inline bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

/// A name and a value of a web form.
using FormField = std::pair<std::string, std::string>;

/// A body of the type "application/x-www-form-urlencoded".
std::string EncodeForm(std::span<const FormField> fields);

/// Web requests that never hold up a frame. It speaks http and https only, verifies certificates, and costs nothing
/// until it is first used.
class HttpClient {
public:
    /// A longer answer is a failure.
    static constexpr std::size_t MaxBodyBytes = 1 << 20;
    /// The error of an address that is not a web address.
    static constexpr std::string_view NoHostError = "The address names no http or https host";

    HttpClient();
    ~HttpClient();

    /// A failure is an outcome, not an exception; an address without a host fails without waiting. Stopping the task
    /// abandons the request.
    Task<HttpResponse> Send(HttpRequest request);

private:
    class Session;
    class Transfer;

    std::unique_ptr<Session> _session;
};

} // namespace Loom
