/*
 * Runs an HTTP or HTTPS server on a free loopback port, on a thread of its own, and gives each
 * request whatever answer is set at the time. The server's handlers and the test's calls meet in
 * State, whose mutex guards the answer, the stall flag and the request log. A request is logged
 * before it waits out a stall, so a test can see one that has had no answer yet.
 */
#include "support/WebServer.h"

#include "core/Exception.h"

#include <httplib.h>

namespace Testing {
namespace {

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject itself and the signature comes from the certificate's own key, so
    // a client that checks for a known authority rejects it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the name, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct WebServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        Requests.push_back(request.method + ' ' + request.path);
        if (!request.body.empty())
            Requests.back() += ' ' + request.get_header_value("Content-Type") + ' ' + request.body;
        // The wait gives up the mutex, so Answer, Stall and Requests still get in while requests
        // hang here. Status and Body are read after it, so a stalled request gets the new answer.
        Answered.wait(lock, [this] { return !IsStalled; });
        if (Status / 100 == 3)
            response.set_header("Location", Body);
        response.status = Status;
        response.set_content(Body, "text/plain");
    }

    std::mutex Mutex;
    std::condition_variable Answered;
    bool IsStalled = false;
    int Status = 200;
    std::string Body;
    std::vector<std::string> Requests;
    std::unique_ptr<httplib::Server> Server;
    std::jthread Listener;
};

WebServer::WebServer(ESecurity security) : _state(std::make_unique<State>()) {
    const bool isPlain = security == ESecurity::Plain;
    _state->Server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *_state->Server;
    const auto serve = [this](const auto& request, auto& response) { _state->Serve(request, response); };
    server.Get(".*", serve).Post(".*", serve);
    // A connection that is kept open would hold up the server's stop.
    server.set_keep_alive_max_count(1);

    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw Core::Exception("cannot listen on loopback");
    _host = fmt::format("{}://127.0.0.1:{}", isPlain ? "http" : "https", port);
    _state->Listener = std::jthread([&server] { server.listen_after_bind(); });
    // The stop in httplib does nothing to a server that isn't running yet, so returning earlier
    // could leave the destructor joining a thread that still listens.
    while (!server.is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    // Lets stalled handlers go first: the listening thread ends only after they have returned, and
    // the join would hang on them.
    Answer("");
    _state->Server->stop();
    _state->Listener.join();
}

void WebServer::Answer(std::string body, int status) {
    const std::scoped_lock lock(_state->Mutex);
    _state->Body = std::move(body);
    _state->Status = status;
    _state->IsStalled = false;
    _state->Answered.notify_all();
}

void WebServer::Stall() {
    const std::scoped_lock lock(_state->Mutex);
    _state->IsStalled = true;
}

std::vector<std::string> WebServer::Requests() const {
    const std::scoped_lock lock(_state->Mutex);
    return _state->Requests;
}

} // namespace Testing
