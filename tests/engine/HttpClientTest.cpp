/*
 * Sends requests to small local servers and checks the outcome, status, body and error text of
 * each response. Get waits for one response through Finish, while the stalling test starts its
 * requests as tasks so that several are under way at once. An HTTP error status counts as an
 * answer; Failed and TimedOut stand for requests that got none they could use.
 */
#include "engine/Platform/HttpClient.h"

#include "support/RealTime.h"
#include "support/WebServer.h"

#include <gmock/gmock.h>

namespace Loom {
namespace {

using namespace testing;
using namespace Testing;

class Http : public Test {
protected:
    HttpResponse Get(std::string url, float timeout = 10) {
        return Finish(Game, Game->Http().Send({.Url = std::move(url), .TimeoutSeconds = timeout}));
    }

    WebServer Server;
    TestEngine Game;
};

TEST_F(Http, PostsAnEscapedFormAndReturnsAnErrorStatusAsAnAnswer) {
    const FormField fields[] = {{"a b", "x&y=é"}, {"n", "1"}};
    Server.Answer("no such thing", 404);
    const HttpResponse response =
        Finish(Game, Game->Http().Send({EHttpMethod::Post, Server.Host() + "/form", EncodeForm(fields), "text/x"}));
    EXPECT_THAT(response, FieldsAre(EHttpOutcome::Answered, 404, "no such thing", ""));
    // Names and values are escaped, but the "=" and "&" that join them are not. A space becomes
    // %20 and not "+", and é becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_THAT(Server.Requests(), ElementsAre("POST /form text/x a%20b=x%26y%3D%C3%A9&n=1"));
}

TEST_F(Http, FramesAndOtherRequestsGoOnWhileOneStalls) {
    WebServer slow;
    slow.Stall();
    std::optional<HttpResponse> late;
    std::optional<HttpResponse> abandoned;
    Game->Tasks().Start(StoreResult(Game->Http().Send({.Url = slow.Host()}), late));
    const TaskHandle stopped = Game->Tasks().Start(StoreResult(Game->Http().Send({.Url = slow.Host()}), abandoned));

    Server.Answer("quick");
    EXPECT_EQ(Get(Server.Host()).Body, "quick");
    EXPECT_EQ(Get(slow.Host(), 0.05f).Outcome, EHttpOutcome::TimedOut);
    // Two requests still hang on the slow server, yet one to another server has finished and one
    // with a short limit has timed out.
    EXPECT_FALSE(late);

    stopped.Stop();
    slow.Answer("slow");
    SpinUntil(Game, [&] { return late.has_value(); });
    EXPECT_EQ(late->Body, "slow");
    // The server has answered by now, but a stopped task must not write its result any more.
    EXPECT_FALSE(abandoned);
}

TEST_F(Http, RefusesWhatIsUnsafeOrUnreachable) {
    const std::string file = "file://" + Game.Dir.Write("secret", "secret");
    for (const std::string& url : {std::string("/no_host"), file, WebServer::DeadHost()})
        EXPECT_THAT(Get(url), FieldsAre(EHttpOutcome::Failed, 0, "", Not(""))) << url;

    // A file address that is refused when asked for directly must not be reached by way of a
    // redirect either.
    Server.Answer(file, 302);
    EXPECT_THAT(Get(Server.Host()), FieldsAre(EHttpOutcome::Failed, 0, "", HasSubstr("protocol")));

    // One byte over the limit is enough to fail.
    Server.Answer(std::string(HttpClient::MaxBodyBytes + 1, 'x'));
    EXPECT_THAT(Get(Server.Host()), FieldsAre(EHttpOutcome::Failed, 0, _, HasSubstr("too long")));

    const WebServer impostor(WebServer::ESecurity::SelfSigned);
    EXPECT_THAT(Get(impostor.Host()), FieldsAre(EHttpOutcome::Failed, 0, "", HasSubstr("certificate")));
    // The certificate is rejected before the request goes out, so the server has seen nothing of
    // it.
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

} // namespace
} // namespace Loom
