#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real web server on loopback that gives every request the same answer: at first, an empty one.
class WebServer {
public:
    enum class ESecurity { Plain, SelfSigned };

    explicit WebServer(ESecurity security = ESecurity::Plain);
    ~WebServer();

    /// "http://127.0.0.1:port".
    const std::string& Host() const { return _host; }
    /// A host that refuses connections.
    static std::string DeadHost() { return "http://127.0.0.1:1"; }

    /// Sets the answer, also for requests that are stalled. The body of a redirection is where it leads.
    void Answer(std::string body, int status = 200);
    /// Accepts requests, but says nothing until the next Answer.
    void Stall();

    /// Each as "GET /path", or "POST /path content-type body".
    std::vector<std::string> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
    std::string _host;
};

} // namespace Testing
