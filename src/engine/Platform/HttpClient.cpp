/*
 * Runs web requests through libcurl's multi interface, a little at each poll, inside the engine's
 * tasks. Send checks the address, makes the shared Session at the first need and keeps a Transfer
 * in its coroutine frame until Poll says that it is over. Any Poll drives the whole Session and
 * may complete other transfers; the pointer stored with each handle leads a result to its owner.
 */
#include "engine/Platform/HttpClient.h"

#include "core/Exception.h"
#include "engine/Tasks/Waits.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace Loom {
namespace {

constexpr long MaxRedirects = 5;

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

// Letters and digits pass; any other byte becomes a percent sign and two hex digits, so a space
// gives %20. The loop variable is unsigned because isalnum is undefined for negative values.
void AppendEscaped(std::string& to, std::string_view text) {
    for (const unsigned char c : text)
        to += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
}

} // namespace

std::string EncodeForm(std::span<const FormField> fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        AppendEscaped(body, name);
        body += '=';
        AppendEscaped(body, value);
    }
    return body;
}

/// The library, started, and the connections that transfers share.
class HttpClient::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Multi = curl_multi_init();
    }
    Session(const Session&) = delete;
    ~Session() {
        curl_multi_cleanup(Multi);
        curl_global_cleanup();
    }

    // Each Transfer copies this pointer and uses it again in its destructor, so the client has to
    // outlive its Send tasks.
    CURLM* Multi;
};

/// One request, under way for as long as the object exists.
class HttpClient::Transfer {
public:
    Transfer(Session& session, const HttpRequest& request) : _multi(session.Multi), _easy(curl_easy_init()) {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that begins with https must not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // Zero would mean no time limit to libcurl, so a shorter timeout than a millisecond, such
        // as 0.0004 seconds, becomes 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.TimeoutSeconds * 1000)));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &_response.Body);
        Set(CURLOPT_NOSIGNAL, 1L);
        // A name look-up that hangs is left to its thread when the transfer ends, not waited for.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // Parsing the bundle of all authorities takes several frames; their folder is read one certificate at a time.
        if (curl_version_info(CURLVERSION_NOW)->capath)
            Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));

        if (request.Method == EHttpMethod::Post || !request.Body.empty())
            SetBody(request);
        // This comes last: if an earlier step throws, the destructor does not run, and nothing
        // would take the handle out again.
        if (const CURLMcode error = curl_multi_add_handle(_multi, _easy.get()))
            throw Core::Exception("cannot start a web request: {}", curl_multi_strerror(error));
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    /// Moves every transfer of the session on, and tells whether this one is over.
    bool Poll() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        // libcurl hands out each message once, so another transfer's result must be delivered
        // here; its own next Poll then finds _isOver set.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            void* finished = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
            static_cast<Transfer*>(finished)->Finish(message->data.result);
        }
        return _isOver;
    }

    HttpResponse TakeResponse() { return std::move(_response); }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        // Refusing the piece ends the transfer with CURLE_WRITE_ERROR, which Finish reports as too
        // long. Exactly MaxBodyBytes still pass.
        if (body.size() + count > MaxBodyBytes)
            return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode error = curl_easy_setopt(_easy.get(), option, value))
            throw Core::Exception("cannot set up a web request: {}", curl_easy_strerror(error));
    }

    void SetBody(const HttpRequest& request) {
        _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.ContentType).c_str()));
        Set(CURLOPT_HTTPHEADER, _headers.get());
        // The size goes first because the next option copies that many bytes; without it the copy
        // would stop at a zero byte.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
        // Setting a body makes the request a POST, so a GET with a body needs its method name put
        // back.
        if (request.Method == EHttpMethod::Get)
            Set(CURLOPT_CUSTOMREQUEST, "GET");
    }

    void Finish(CURLcode result) {
        _isOver = true;
        // The status plays no part here: a 404 is Answered too.
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
            _response.Outcome = EHttpOutcome::Answered;
            _response.Status = static_cast<int>(status);
        } else {
            _response.Outcome = result == CURLE_OPERATION_TIMEDOUT ? EHttpOutcome::TimedOut : EHttpOutcome::Failed;
            _response.Error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
        }
    }

    CURLM* _multi;
    HttpResponse _response;
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> _headers;
    // Declared after _headers and so destroyed before it, as the handle refers to that list.
    std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> _easy;
    bool _isOver = false;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    if (!IsWebAddress(request.Url)) {
        HttpResponse refusal;
        refusal.Error = NoHostError;
        co_return refusal;
    }
    if (!_session)
        _session = std::make_unique<Session>();
    Transfer transfer(*_session, request);
    co_await WaitUntil([&] { return transfer.Poll(); });
    co_return transfer.TakeResponse();
}

} // namespace Loom
