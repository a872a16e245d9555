/*
 * Sends requests through Http to a server on this machine and checks what comes back, what the
 * server saw and how each failure is classed. A test first tells the server how to answer a path,
 * then sends, waits in Finish until the call is done, and reads the server's record of requests
 * last.
 */
#include "engine/async/MainThread.h"
#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace huevella {
namespace {

class ThreadedHttp : public EngineTest {
protected:
    HttpResponse Finish(const HttpCall& call) {
        EXPECT_TRUE(RunUntil([&] { return call.response.IsDone(); }));
        return call.response.Result();
    }

    HttpResponse Fetch(HttpRequest request) { return Finish(Http::Send(std::move(request))); }

    void Answer(const std::string& path, LoopbackServer::Reply reply) {
        server.Serve(path, [reply](const LoopbackServer::Request&) { return reply; });
    }

    void Redirect(const std::string& path, const std::string& to) {
        Answer(path, {.status = 302, .headers = {{"Location", to}}});
    }

    LoopbackServer server;
};

TEST_F(ThreadedHttp, UploadsWithHeadersAndAnswersOnTheMainThread) {
    server.Serve("/data", "thanks");
    std::string answer;
    // The answer stays blank when the callback comes on another thread, so the one comparison
    // below checks the thread as well as the body.
    const auto keep = [&](const HttpResponse& response) {
        answer = IsMainThread() ? response.Text() : "";
    };
    Finish(Http::Send({.url = server.Url("/data"),
                       .method = "POST",
                       .headers = {{"p", "1"}, {"secret", ""}},
                       .body = "{}"},
                      {log, keep}));

    EXPECT_EQ(answer, "thanks");
    const auto request = server.Requests("/data").at(0);
    EXPECT_EQ(std::tuple(request.method, request.body, request.Header("p")),
              std::tuple("POST", "{}", "1"));
}

TEST_F(ThreadedHttp, EachFailureHasItsKind) {
    server.Serve("/broken", "sorry", 500);
    Answer("/garbled", {.body = "this is not gzip", .headers = {{"Content-Encoding", "gzip"}}});
    Redirect("/loop", "/loop");
    Redirect("/escape", "file:///etc/passwd");
    server.Serve("/slow", "late");
    server.Hold("/slow");

    // The text marked as gzip cannot be unpacked, and the held answer outlasts its one second. A
    // redirect to a file ends like a direct request for one.
    const std::pair<HttpRequest, HttpResult> cases[] = {
        {{.url = server.Url("/broken")}, HttpResult::ProtocolError},
        {{.url = server.Url("/loop")}, HttpResult::ProtocolError},
        {{.url = server.Url("/garbled")}, HttpResult::DataProcessingError},
        {{.url = server.Url("/slow"), .timeoutSeconds = 1}, HttpResult::ConnectionError},
        {{.url = server.Url("/escape")}, HttpResult::ConnectionError},
        {{.url = "file:///etc/passwd"}, HttpResult::ConnectionError},
        {{.url = server.Url("/broken"), .headers = {{"v", "1\r\nsmuggled: 1"}}},
         HttpResult::ConnectionError},
    };
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(Fetch(request).result, expected) << request.url;

    Application::SetNetworkReachable(false);
    EXPECT_EQ(Fetch({.url = server.Url("/broken")}).result, HttpResult::ConnectionError);
    // The one request is the first case: neither the header with a line break nor the call without
    // a network reached the server.
    EXPECT_EQ(server.Count("/broken"), 1);
}

TEST_F(ThreadedHttp, HeadersFollowARedirectOnlyToTheSamePeer) {
    LoopbackServer stranger;
    stranger.Serve("/end", "arrived");
    // The first hop stays on the server and the second leaves it, so a single call shows the
    // header both kept and dropped.
    Redirect("/first", "/second");
    Redirect("/second", stranger.Url("/end"));

    EXPECT_EQ(Fetch({.url = server.Url("/first"), .headers = {{"secret", "hush"}}}).Text(),
              "arrived");
    EXPECT_EQ(server.Requests("/second").at(0).Header("secret"), "hush");
    EXPECT_FALSE(stranger.Requests("/end").at(0).Header("secret"));
}

TEST_F(ThreadedHttp, CancelledCallEndsAndAGoneOwnerIsNotCalled) {
    server.Serve("/slow", "late");
    server.Hold("/slow");
    auto owner = std::make_unique<Owner>();
    const HttpCall call = Http::Send({.url = server.Url("/slow")}, {*owner, [] { FAIL(); }});
    // Waiting for the request to arrive makes sure that a call under way is cancelled. The owner
    // goes before Cancel, so the end of the call finds nobody to tell and FAIL does not run.
    ASSERT_TRUE(RunUntil([&] { return server.Count("/slow") == 1; }));
    owner.reset();
    call.Cancel();
    EXPECT_EQ(Finish(call).result, HttpResult::ConnectionError);
}

TEST(Http, SecretsMayGoOnlyToHttpsOrThisMachine) {
    for (const char* url :
         {"https://example.com/a", "HTTP://localhost:80", "http://127.8.0.1:5/", "http://[::1]/"}) {
        EXPECT_TRUE(Http::IsPrivateChannel(url)) << url;
    }
    for (const char* url : {"http://example.com", "http://127.0.0.1.example.com/",
                            "http://127.0.0.1@example.com/", "ftp://localhost/", "localhost", ""}) {
        EXPECT_FALSE(Http::IsPrivateChannel(url)) << url;
    }
}

}  // namespace
}  // namespace huevella
